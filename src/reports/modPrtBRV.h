#pragma once
// The bridge-river-valley report: title and site line, the "STATIONING",
// "DATUMS" and elevation-difference blocks, the underlined bridge skew, and
// the printed skew sketch in the space left under them.
#include <string>

#include "model/modSiteID.h"
#include "plots/input/SkewSketch.h"

class Surface;

namespace modPrtBRV {

inline constexpr const char* kTitle = "BRIDGE - RIVER - VALLEY";

// The window's texts as it shows them.
struct BRVTexts {
  std::string bridgeStation, valleyStation;  // the aligned channel stations
  std::string bridgeDatum, valleyDatum;
  std::string channelSlope, valleyToBridgeDistance, elevationDifference;
  std::string skew;
};

// Prints the page and ends the document. An unusable skew shows the sketch's
// message and leaves the sketch out; the blocks are printed all the same.
void PrintBRVData(Surface& p, const BRVTexts& texts, const modSiteID::SiteIDValues& site);

// The area the last report gave the sketch.
SkewSketch::Box SketchBox();

}  // namespace modPrtBRV
