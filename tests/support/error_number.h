// The error number an action raises, for tests of failures.
#pragma once

#include <functional>

#include "core/errors.h"

namespace talact::testing {

// The number of the `ServiceError` that `action` throws, or 0 when it throws none.
inline int ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ServiceError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace talact::testing
