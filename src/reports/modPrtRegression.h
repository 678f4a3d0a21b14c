#pragma once
// The one-page regional flood-frequency report of both regression windows:
// the title and site line, the drainage-area table, the watershed
// characteristics (Eash only) and the results table. The two methods differ
// only in the texts handed over.
#include <optional>
#include <string>
#include <vector>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtRegression {

struct Characteristics {
  std::string mainChannelSlope, dmlArea, dmlFraction;  // boxes and label as shown
};

struct RegressionTexts {
  std::string title;
  std::vector<std::string> drainageAreas;  // regions 1, 2, ... as typed
  std::string totalArea;                   // the total label
  const rt::TextGrid* results = nullptr;   // the return period and discharge grid
  std::optional<Characteristics> characteristics;
};

// Prints the page and ends the document. A failure abandons the document and
// shows "Error Number: <n>, <description>" titled "ERROR"; the report returns normally.
void PrintRegressionReport(Surface& p, const RegressionTexts& texts, const modSiteID::SiteIDValues& site);

}  // namespace modPrtRegression
