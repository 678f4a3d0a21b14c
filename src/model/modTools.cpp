#include "model/modTools.h"

#include <cmath>

#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace modTools {

namespace {
constexpr int kMajor = 2, kMinor = 0, kRevision = 0;

// Stepping to a limit far from zero compared with the interval would take
// millions of iterations; beyond this many we start next to the limit instead.
constexpr double kMaxSteps = 1e6;
}  // namespace

std::string GetVersionString() {
  return "v" + std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRevision);
}

void MultiplyTextValues(const std::string& first, const std::string& second, std::string& productText,
                        double& product, bool& success) {
  success = false;
  auto a = rt::ParseNumber(first);
  auto b = rt::ParseNumber(second);
  if (!a || !b) return;
  const double p = *a * *b;
  productText = rt::FormatGeneral(p);  // raises Overflow for a product beyond a Double
  product = p;
  success = true;
}

void GetAxisScale(double dataMin, double dataMax, double& axisMin, double& axisMax, long& intervals,
                  long& decimals) {
  if (!std::isfinite(dataMin) || !std::isfinite(dataMax)) {
    dataMin = 0;
    dataMax = 1;
  }
  if (dataMax < dataMin) std::swap(dataMin, dataMax);
  double R = dataMax - dataMin;
  // A range too small to divide (equal values, or a difference lost below the
  // magnitude of the data) becomes value - 1 .. value + 1, or 0 .. 1 at zero.
  const double magnitude = std::max(std::fabs(dataMin), std::fabs(dataMax));
  if (R <= magnitude * 1e-12 || R < 1e-9) {
    const double v = (dataMin + dataMax) / 2;
    if (std::fabs(v) < 1e-9) {
      dataMin = 0;
      dataMax = 1;
    } else {
      dataMin = v - 1;
      dataMax = v + 1;
    }
    R = dataMax - dataMin;
  }

  intervals = 0;
  double u = 10;
  while (4 * u > R) u = u / 10;
  double I = 0;
  while (true) {
    if (4 * u <= R && R <= 10 * u) { I = u; break; }
    if (8 * u <= R && R <= 20 * u) { I = 2 * u; break; }
    if (20 * u <= R && R <= 50 * u) { I = 5 * u; break; }
    u = u * 10;
  }

  double A = I;
  if (std::fabs(dataMax) / I > kMaxSteps) A = std::floor(dataMax / I) * I;
  while (A > dataMax) A = A - I;
  while (A < dataMax) A = A + I;

  double B = A - I;
  long count = 1;
  if ((B - dataMin) / I > kMaxSteps) {
    const double jump = std::floor((B - dataMin) / I) - 1;
    B = B - jump * I;
    count += static_cast<long>(jump);
  }
  while (B > dataMin) {
    B = B - I;
    count = count + 1;
  }
  axisMax = A;
  axisMin = B;
  intervals = count;

  if (I >= 1) {
    decimals = 0;
  } else {
    decimals = 1;
    double h = 0.1;
    while (h > I) {
      h = h / 10;
      decimals = decimals + 1;
    }
  }
}

void GetSiteIDHeaderTexts(const modSiteID::SiteIDValues& v, std::vector<std::string>& texts) {
  using namespace modSiteID;
  texts = {
      "Date: " + DateText(v),
      "  County: " + v.county,
      "  Design No.: " + rt::Trim(v.texts[kDesignNumber]),
      "  Project: " + rt::Trim(v.texts[kProjectNumber]),
      "  By: " + rt::Trim(v.texts[kDesigner]),
      "  Over: " + rt::Trim(v.texts[kOver]),
  };
}

void GetSiteIDHeaderTexts(std::vector<std::string>& texts) { GetSiteIDHeaderTexts(modSiteID::Current(), texts); }

}  // namespace modTools
