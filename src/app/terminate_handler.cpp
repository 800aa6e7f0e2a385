// The C++ run-time's own end for an exception that nobody catches names the exception's type,
// demangled: a demangler and its tables that the loader maps and relocates at every start of a
// program that catches everything. This end says so in one line and aborts, as that one does.
// Linked only where the run-time is linked in, whose default it then replaces.
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void EndOnUncaughtException() noexcept {
  static constexpr char kLine[] = "talact: internal error: an exception was not caught\n";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  std::abort();
}

}  // namespace

// The run-time's variable for the handler std::terminate calls, defined here with this value.
namespace __cxxabiv1 {  // NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cppcoreguidelines-avoid-non-const-global-variables)
std::terminate_handler __terminate_handler = EndOnUncaughtException;
}  // namespace __cxxabiv1
