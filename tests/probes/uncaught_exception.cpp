// A program whose exception nobody catches, ended as the program's own handler ends it.
#include <stdexcept>

int main() { throw std::runtime_error("nobody catches this"); }
