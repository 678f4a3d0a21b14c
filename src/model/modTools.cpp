#include "model/modTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

std::string ReplaceDoubleQuotes(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return {};
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '"')
      out += "''";
    else
      out += c;
  }
  return out;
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

namespace {

void HugeAxisScale(double dataMin, double dataMax, double& axisMin, double& axisMax, long& intervals,
                   long& decimals) {
  GetAxisScale(dataMin / 2, dataMax / 2, axisMin, axisMax, intervals, decimals);
  const double top = std::numeric_limits<double>::max();
  // Halving loses the last bit of a tiny value (5e-324 / 2 is 0): the limits
  // still take in the data.
  axisMin = std::min(std::max(2 * axisMin, -top), dataMin);
  axisMax = std::max(std::min(2 * axisMax, top), dataMax);
}

}  // namespace

void GetAxisScale(double dataMin, double dataMax, double& axisMin, double& axisMax, long& intervals,
                  long& decimals) {
  if (!std::isfinite(dataMin) || !std::isfinite(dataMax)) {
    dataMin = 0;
    dataMax = 1;
  }
  if (dataMax < dataMin) std::swap(dataMin, dataMax);
  double R = dataMax - dataMin;
  if (!std::isfinite(R)) {
    // Data spread over more than the largest double: scale the axis of half
    // the data, which is exact, and keep its limits within the doubles.
    HugeAxisScale(dataMin, dataMax, axisMin, axisMax, intervals, decimals);
    return;
  }
  // A range too small to divide (equal values, or a difference lost below the
  // magnitude of the data) is widened about its middle to value - w .. value + w,
  // or 0 .. 1 at zero, with w = 1 or, for data so large that a step of 1 would
  // be lost in their last digits, a part in 10^12 of the data. The widened
  // range always covers the data.
  const double magnitude = std::max(std::fabs(dataMin), std::fabs(dataMax));
  if (R <= magnitude * 1e-12 || R < 1e-9) {
    const double v = dataMin + R / 2;
    if (std::fabs(v) < 1e-9) {
      dataMin = std::min(dataMin, 0.0);
      dataMax = std::max(dataMax, 1.0);
    } else {
      const double w = std::max(1.0, magnitude * 1e-12);
      const double top = std::numeric_limits<double>::max();
      dataMin = std::min(dataMin, std::max(v - w, -top));
      dataMax = std::max(dataMax, std::min(v + w, top));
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
  if (!std::isfinite(A)) {
    // The multiple of the interval above the data lies beyond the largest double.
    HugeAxisScale(dataMin, dataMax, axisMin, axisMax, intervals, decimals);
    return;
  }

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
  if (!std::isfinite(B)) {
    // The multiple of the interval below the data lies beyond the largest double.
    HugeAxisScale(dataMin, dataMax, axisMin, axisMax, intervals, decimals);
    return;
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
