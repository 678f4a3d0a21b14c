#pragma once
// The one failure type of the program's core: a run-time error number and its
// description. Model objects and engines raise it where plain C++ would give
// inf, NaN or an out-of-bounds read; every command handler catches it and
// shows "Error Number: <n>, <description>".
#include <stdexcept>
#include <string>

namespace rt {

enum FailureNumber : int {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kObjectNotSet = 91,
};

struct RuntimeFailure : std::runtime_error {
  int number;
  std::string description;
  RuntimeFailure(int num, std::string desc)
      : std::runtime_error(desc), number(num), description(std::move(desc)) {}
};

// The standard description of a failure number ("Division by zero", ...).
std::string FailureDescription(int number);

// Raises the failure with its standard description.
[[noreturn]] void Fail(int number);

// a / b, raising Division by zero (11) when b is 0 and Overflow (6) when the
// quotient is not finite.
double Divide(double a, double b);

// Returns x, raising Overflow (6) when it is inf or NaN.
double Finite(double x);

}  // namespace rt
