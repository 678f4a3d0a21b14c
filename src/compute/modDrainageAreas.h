#pragma once
// The drainage areas typed per hydrologic region, shared by both regional
// regression methods: each region's text, its parsed area and its share of the
// total.
#include <string>

#include "runtime/List1.h"

namespace modDrainageAreas {

struct RegionArea {
  std::string text;
  double area = 0;
  double weight = 0;
};

// Parses every region's text (blank means 0). A text that is not a number or
// is negative stops with that region's message and stores nothing; otherwise
// the areas and their total are stored, and a total that is not above 0 is
// refused. Returns true on an error.
bool CheckRegionAreas(rt::List1<RegionArea>& regions, double& totalArea, std::string& sErrMsg);

}  // namespace modDrainageAreas
