/*
 * Maps the failure numbers of RuntimeFailure.h and FileFailures.h to their descriptions and throws
 * RuntimeFailure with them. Divide and Finite turn a zero divisor or a non-finite result into
 * failures, so no infinity or NaN flows on.
 */
#include "runtime/RuntimeFailure.h"

#include <cmath>

#include "runtime/FileFailures.h"

namespace rt {

std::string FailureDescription(int number) {
  switch (number) {
    case kInvalidProcedureCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kInputPastEndOfFile: return "Input past end of file";
    case kPathFileAccessError: return "Path/File access error";
    case kInvalidPropertyValue: return "Invalid property value";
    case kObjectNotSet: return "Object variable or With block variable not set";
    // A number not listed here gets this generic text, so Fail still throws for it.
    default: return "Application-defined or object-defined error";
  }
}

void Fail(int number) { throw RuntimeFailure(number, FailureDescription(number)); }

double Divide(double a, double b) {
  if (b == 0.0) Fail(kDivisionByZero);
  return Finite(a / b);
}

double Finite(double x) {
  if (!std::isfinite(x)) Fail(kOverflow);
  return x;
}

}  // namespace rt
