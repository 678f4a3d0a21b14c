#pragma once
// The bridge cross-section report: title, the six site items, the bottom of
// the deck at both abutments, the low structure elevation, the abutment type
// and the ruled table of the ground points as typed.
#include <array>
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtBridgeXSec {

inline constexpr const char* kTitle = "BRIDGE CROSS-SECTION";

struct BridgeDeck {
  std::array<std::string, 2> abutStation, abutElev;  // (0) left, (1) right abutment
  std::string lowStructureElevation;
  std::string abutmentType;  // the chosen type's name, or empty
};

// grid: the bridge point grid (row numbers, station, elevation).
void PrintBridgeXSectionData(Surface& p, const rt::TextGrid& grid, const BridgeDeck& deck,
                             const modSiteID::SiteIDValues& site);

}  // namespace modPrtBridgeXSec
