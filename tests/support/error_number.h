// The error a failing action raises, for tests of failures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/errors.h"

namespace talact::testing {

// The `ServiceError` that `action` throws, or nothing when it throws none.
inline std::optional<ServiceError> ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ServiceError& error) {
    return error;
  }
  return std::nullopt;
}

// The number of the `ServiceError` that `action` throws, or 0 when it throws none.
inline int ErrorNumberOf(const std::function<void()>& action) {
  const auto error = ErrorOf(action);
  return error ? error->number() : 0;
}

}  // namespace talact::testing

// Expects `statement` to throw a `ServiceError` numbered `number` (0: to throw none).
#define EXPECT_ERROR_NUMBER(statement, number) \
  EXPECT_EQ(::talact::testing::ErrorNumberOf([&] { statement; }), (number)) << #statement
