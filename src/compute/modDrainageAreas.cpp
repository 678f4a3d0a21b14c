/*
 * Checks the typed drainage area of every region and, only when all of them parse, stores each
 * parsed area and their sum in one pass.
 */
#include "compute/modDrainageAreas.h"

#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modDrainageAreas {

bool CheckRegionAreas(rt::List1<RegionArea>& regions, double& totalArea, std::string& sErrMsg) {
  const long n = regions.Count();
  // The areas go into a scratch list first, so that a bad region stops the check before any
  // region's stored area changes.
  rt::List1<double> areas;
  areas.Resize(n);
  for (long i = 1; i <= n; ++i) {
    const std::string& text = regions[i].text;
    // A blank region keeps 0 in the scratch list, which is why an all-blank entry ends in the
    // total-is-zero message.
    if (text.empty()) continue;
    const auto value = rt::ParseNumber(text);
    if (!value) {
      sErrMsg = "Drainage area for Region " + rt::FormatInt(i) + " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    if (*value < 0) {
      sErrMsg = "Drainage area for Region " + rt::FormatInt(i) + " is < 0. Drainage area must be >= 0.0";
      return true;
    }
    areas[i] = *value;
  }

  double total = 0;
  for (long i = 1; i <= n; ++i) {
    regions[i].area = areas[i];
    total = total + areas[i];
  }
  // The sum must be finite; a total that overflows fails here rather than being stored.
  totalArea = rt::Finite(total);
  if (totalArea > 0) return false;
  sErrMsg = "Total drainage area is = 0. Can not compute Q's.";
  return true;
}

}  // namespace modDrainageAreas
