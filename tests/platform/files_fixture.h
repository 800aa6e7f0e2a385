// The real file layer over a fresh directory, with the warnings it writes kept.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/posix_files.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace talact::testing {

class PosixFilesTest : public ::testing::Test {
 protected:
  // Writes the bytes of `from` through a new output file that replaces `to`.
  void CopyThrough(const std::string& from, const std::string& to) {
    const auto input = files.OpenRead(from);
    const auto output = files.OpenWrite(to);
    char buffer[4096];
    for (std::size_t got = input->Read(buffer, sizeof buffer); got > 0;
         got = input->Read(buffer, sizeof buffer)) {
      output->Write(std::string_view(buffer, got));
    }
    output->Commit();
  }

  TempDir dir;
  FakeEnvironment environment;
  RecordingDiagnostics diagnostics;
  PosixFileSystem files{environment, diagnostics, dir.path()};
};

}  // namespace talact::testing
