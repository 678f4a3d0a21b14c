#pragma once
// Small processed valley sections for the engine tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace testvalley {

struct Point {
  double x;
  double y;
  std::string n;  // Manning n as typed; "" continues the n on the left
};

// A section read from a grid like the valley window's, checked and processed.
inline std::unique_ptr<cXSectionData> Make(const std::vector<Point>& pts, double lob, double rob,
                                           const std::string& slope = "0.001") {
  rt::MemoryGrid grid(static_cast<long>(pts.size()) + 1, 4);
  long row = 1;
  for (const auto& p : pts) grid.SetRow(row++, {rt::FormatGeneral(p.x), rt::FormatGeneral(p.y), p.n});
  auto xs = std::make_unique<cXSectionData>();
  xs->GetDataFromGrid(grid, slope, rt::FormatGeneral(lob), rt::FormatGeneral(rob));
  std::string msg;
  if (xs->CheckData(msg)) throw std::runtime_error("bad test section: " + msg);
  xs->ProcessRawData();
  return xs;
}

// A compound valley: a 40-ft channel 5 ft deep between flat overbanks at
// elevation 5, the left one 100 ft wide and the right one 150 ft wide,
// bounded by valley walls rising to 12 ft. Channel n 0.035, overbanks 0.06.
// LOB 100, ROB 140.
inline std::unique_ptr<cXSectionData> Compound() {
  return Make({{0, 12, "0.06"},
               {10, 5, ""},
               {100, 5, "0.035"},
               {105, 0, ""},
               {135, 0, ""},
               {140, 5, "0.06"},
               {290, 5, ""},
               {300, 12, ""}},
              100, 140);
}

}  // namespace testvalley
