// A file read back in pieces of a chosen size: the faults at buffer edges show with small ones.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/runtime.h"

namespace talact::testing {

class PieceInput final : public InputFile {
 public:
  PieceInput(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, piece_, bytes_.size() - pos_});
    std::copy_n(bytes_.data() + pos_, n, buffer);
    pos_ += n;
    reads += n > 0 ? 1 : 0;
    return n;
  }
  int reads = 0;  // the reads that gave at least one byte

 private:
  std::string bytes_;
  std::size_t piece_;
  std::size_t pos_ = 0;
};

}  // namespace talact::testing
