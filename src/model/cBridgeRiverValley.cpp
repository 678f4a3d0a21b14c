/*
 * Checks the typed skew, stations, datums, slope and distance in a fixed order and stops at the
 * first broken rule. Each value passed is stored as it is parsed, so a failure leaves the earlier
 * fields updated. AdjustedX relies on the skew and stations that DataCheck stored.
 */
#include "model/cBridgeRiverValley.h"

#include <cmath>

#include "runtime/Angles.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

bool cBridgeRiverValley::DataCheck(std::string& sErrMsg) {
  auto fail = [&sErrMsg](const char* msg) {
    sErrMsg = msg;
    return true;
  };

  if (sSkew_.empty()) return fail("Please enter a value for the Bridge Skew Angle.");
  const auto skew = rt::ParseNumber(sSkew_);
  if (!skew) return fail("The Bridge Skew angle cannot be evaluated as a number. Please re-enter.");
  skewDeg_ = *skew;
  // Both limits are strict, so a skew of 90 or -90 degrees is refused.
  if (!(skewDeg_ > -90 && skewDeg_ < 90)) return fail("The Bridge Skew Angle must be between -90 and 90 degrees.");
  skewRad_ = rt::DegToRad(skewDeg_);

  if (sAlignBridge_.empty()) return fail("Please enter a value for the Bridge Channel Station.");
  const auto bridgeStation = rt::ParseNumber(sAlignBridge_);
  if (!bridgeStation) return fail("The Bridge Channel Station cannot be evaluated as a number. Please re-enter.");
  alignBridge_ = *bridgeStation;

  if (sAlignValley_.empty()) return fail("Please enter a value for the Valley Channel Station.");
  const auto valleyStation = rt::ParseNumber(sAlignValley_);
  if (!valleyStation) return fail("The Valley Channel Station cannot be evaluated as a number. Please re-enter.");
  alignValley_ = *valleyStation;

  datumAdjustment_ = 0;
  // The datums are optional as a pair. With both blank the adjustment stays 0; if either is typed,
  // each must parse, and then both must be present. Bridge 105 and valley 100 give an adjustment
  // of 5.
  if (!sValleyDatum_.empty() || !sBridgeDatum_.empty()) {
    const auto bridge = rt::ParseNumber(sBridgeDatum_);
    const auto valley = rt::ParseNumber(sValleyDatum_);
    // The number checks come before the missing-value checks, so a bad entry is reported ahead of
    // a blank partner.
    if (!sBridgeDatum_.empty() && !bridge)
      return fail("The Bridge ELEVATION for DATUM can not be evaluated as a number. Please re-enter.");
    if (!sValleyDatum_.empty() && !valley)
      return fail("The Valley ELEVATION for DATUM can not be evaluated as a number. Please re-enter.");
    if (sBridgeDatum_.empty()) return fail("You need to enter a Bridge ELEVATION for DATUM.");
    if (sValleyDatum_.empty()) return fail("You need to enter a Valley ELEVATION for DATUM.");
    bridgeDatum_ = *bridge;
    valleyDatum_ = *valley;
    datumAdjustment_ = bridgeDatum_ - valleyDatum_;
  }

  if (sSlope_.empty())
    return fail("You must enter a value for the \"Channel Slope from Valley Section to the Bridge\".");
  const auto slope = rt::ParseNumber(sSlope_);
  if (!slope)
    return fail(
        "The \"Channel Slope from Valley Section to the Bridge\" cannot be evaluated as a number. Please re-enter.");
  slope_ = *slope;

  if (sDistance_.empty())
    return fail("You must enter a value for the \"Distance from Valley Section to the Bridge\".");
  const auto distance = rt::ParseNumber(sDistance_);
  if (!distance)
    return fail("The \"Distance from Valley Section to the Bridge\" cannot be evaluated as a number. Please re-enter.");
  distance_ = *distance;

  // Two huge inputs can overflow together: that fails (Overflow) rather than
  // writing an infinite offset into the window.
  elevOffSet_ = rt::Finite(slope_ * distance_);
  // The offset is kept as text as well as a number, e.g. a slope of 0.002 over 500 gives 1.
  sElevOffSet_ = rt::FormatGeneral(elevOffSet_);
  return false;
}

double cBridgeRiverValley::AdjustedX(double dCurX) const {
  // Moves a bridge station to the valley section. The skew's sign does not matter, since only its
  // size enters the cosine. A skew of 60 degrees, x = 150, bridge station 100 and valley station
  // 20 give 50 x 0.5 + 20 = 45.
  return (dCurX - alignBridge_) * std::cos(std::fabs(skewRad_)) + alignValley_;
}
