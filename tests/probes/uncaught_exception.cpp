// A program whose exception nobody catches, ended as the program's own handler ends it.
#include <stdexcept>

#include "platform/standard_output.h"

int main() {
  talact::EndUncaughtExceptionsInOneLine();
  throw std::runtime_error("nobody catches this");
}
