/*
 * Keeps the bridge-river angle as trimmed text; DataCheck turns that text into degrees and radians
 * once it passes every rule.
 */
#include "model/cBridgeRiverParameters.h"

#include "runtime/Angles.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

void cBridgeRiverParameters::setBridgeRiverAngleDeg(const std::string& vNewValue) { sAngle_ = rt::Trim(vNewValue); }

bool cBridgeRiverParameters::DataCheck(std::string& ErrMsg) {
  ErrMsg.clear();
  if (sAngle_.empty()) {
    ErrMsg = "Missing value for the angle between the bridge and river.";
    return true;
  }
  const auto angle = rt::ParseNumber(sAngle_);
  if (!angle) {
    ErrMsg = "Value for the angle between the bridge and river cannot be evaluated as a number. Please re-enter.";
    return true;
  }
  angleDeg_ = *angle;
  // Both limits are strict, so 90 and -90 are refused; the degrees are stored even when refused,
  // but the radians only on success.
  if (!(angleDeg_ > -90 && angleDeg_ < 90)) {
    ErrMsg = "The angle between the bridge and river must be between -90 and 90 degrees.";
    return true;
  }
  angleRad_ = rt::DegToRad(angleDeg_);
  return false;
}
