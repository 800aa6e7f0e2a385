#include "swap/kept_run.h"

#include <bit>
#include <cstring>

// The C library's header of processor features is C, which only GCC also reads as C++.
#if defined(__x86_64__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

namespace talact {
namespace {

constexpr char kEndOfText = 26;

// Byte `k` of `bytes`, looked at on its own.
bool Kept(std::string_view bytes, std::size_t from, std::size_t k) {
  switch (bytes[k]) {
    case '\r':
      return k + 1 < bytes.size() && bytes[k + 1] == '\n';
    case '\n':
      return k > from && bytes[k - 1] == '\r';
    case kEndOfText:
      return false;
    default:
      return true;
  }
}

template <std::size_t kWidth>
using Lane [[gnu::vector_size(kWidth)]] = unsigned char;

// Lanes go by reference and everything is inlined, so that the wide lanes never pass through a
// function built without the instructions for them.
template <typename L>
[[gnu::always_inline]] inline bool Any(const L& lane) {
  std::uint64_t words[sizeof lane / 8];
  std::memcpy(words, &lane, sizeof words);
  std::uint64_t any = 0;
  for (const std::uint64_t word : words) any |= word;
  return any != 0;
}

// The place of the first marked byte of a lane that has one.
template <typename L>
[[gnu::always_inline]] inline std::size_t First(const L& lane) {
  std::uint64_t words[sizeof lane / 8];
  std::memcpy(words, &lane, sizeof words);
  std::size_t w = 0;
  while (words[w] == 0) ++w;
  const int bits = std::endian::native == std::endian::little ? std::countr_zero(words[w])
                                                              : std::countl_zero(words[w]);
  return w * sizeof words[0] + static_cast<std::size_t>(bits) / 8;
}

template <std::size_t kWidth>
[[gnu::always_inline]] inline std::size_t KeptRunEndBy(std::string_view bytes, std::size_t from) {
  using L = Lane<kWidth>;
  constexpr std::size_t kLanes = 4;  // one test for all four
  std::size_t k = from;
  if (k >= bytes.size() || !Kept(bytes, from, k)) return k;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (++k; k + kLanes * kWidth <= bytes.size(); k += kLanes * kWidth) {
    // 0xff in place of each byte that is 26 or breaks a CR LF pair: an LF that does not follow
    // a CR, or the byte after a CR (data[k - 1] included) that is not an LF.
    L marks[kLanes];
    L any{};
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      L here;
      L before;
      std::memcpy(&here, data + k + lane * kWidth, sizeof here);
      std::memcpy(&before, data + k + lane * kWidth - 1, sizeof before);
      marks[lane] = reinterpret_cast<L>(((here == '\n') ^ (before == '\r')) | (here == kEndOfText));
      any |= marks[lane];
    }
    if (!Any(any)) continue;
    std::size_t lane = 0;
    while (!Any(marks[lane])) ++lane;
    k += lane * kWidth + First(marks[lane]);
    // Marked after a CR: the CR is the byte that changes.
    return data[k - 1] == '\r' ? k - 1 : k;
  }
  // A CR last in the lanes passed over is kept only with an LF after it.
  --k;
  while (k < bytes.size() && Kept(bytes, from, k)) ++k;
  return k;
}

#if defined(__x86_64__)
bool HasAvx2() {
#if !defined(__clang__) && __has_include(<sys/platform/x86.h>)
  // The C library's finding, made as it loaded. Asking the processor (what
  // __builtin_cpu_supports does, in a constructor at every start) traps to the hypervisor on a
  // virtual machine: tens of microseconds, at every start.
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return __builtin_cpu_supports("avx2") != 0;
#endif
}

[[gnu::target("avx2")]] std::size_t KeptRunEndBy32(std::string_view bytes, std::size_t from) {
  return KeptRunEndBy<32>(bytes, from);
}
#endif

}  // namespace

const std::vector<LaneWidth>& LaneWidths() {
  static const std::vector<LaneWidth> widths = [] {
    std::vector<LaneWidth> found{LaneWidth::k16};
#if defined(__x86_64__)
    if (HasAvx2()) found.push_back(LaneWidth::k32);
#endif
    return found;
  }();
  return widths;
}

std::size_t KeptRunEnd(std::string_view bytes, std::size_t from, LaneWidth width) {
#if defined(__x86_64__)
  if (width == LaneWidth::k32) return KeptRunEndBy32(bytes, from);
#endif
  return KeptRunEndBy<16>(bytes, from);
}

std::size_t KeptRunEnd(std::string_view bytes, std::size_t from) {
  static const LaneWidth widest = LaneWidths().back();
  return KeptRunEnd(bytes, from, widest);
}

}  // namespace talact
