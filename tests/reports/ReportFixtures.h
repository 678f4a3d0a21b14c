#pragma once
// Small helpers of the report tests: Letter paper on the recording surface
// (11520 x 15120 twips; 110 twips a character and 264 a line at 11 points),
// a site, and finders over the recorded calls.
#include <algorithm>
#include <string>
#include <vector>

#include "model/modSiteID.h"
#include "platform/RecordingSurface.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace reports_test {

inline RecordingSurface Paper() { return RecordingSurface(11520, 15120, true); }

inline modSiteID::SiteIDValues Site() {
  modSiteID::SiteIDValues v;
  v.date = rt::Date{2024, 6, 15};
  v.county = "STORY";
  v.texts = {"D-7", " 12 ", "J. Doe", "Squaw Creek", "", "", "", "", ""};
  return v;
}

inline const RecordingSurface::Call* FindText(const RecordingSurface& s, const std::string& text, int page = 0) {
  for (const auto& c : s.calls)
    if (c.op == "Text" && c.text == text && (page == 0 || c.page == page)) return &c;
  return nullptr;
}

// The number of pages printed (the surface counts from 1 again after EndDoc).
inline int Pages(const RecordingSurface& s) {
  int n = 1;
  for (const auto& c : s.calls) n = std::max(n, c.page);
  return n;
}

// The texts of one page; an empty text draws nothing and is not among them.
inline std::vector<std::string> TextsOnPage(const RecordingSurface& s, int page) {
  std::vector<std::string> out;
  for (const auto& c : s.calls)
    if (c.op == "Text" && c.page == page) out.push_back(c.text);
  return out;
}

// Lines that are vertical (x1 == x2), their x, in drawing order.
inline std::vector<double> VerticalXs(const RecordingSurface& s) {
  std::vector<double> xs;
  for (const auto& c : s.CallsOf("Line"))
    if (c.x1 == c.x2) xs.push_back(c.x1);
  return xs;
}

// A point grid of `rows` grid rows (row numbers in column 0) with the given
// points from row 1 on.
inline rt::MemoryGrid PointGrid(long rows, long cols, const std::vector<std::vector<std::string>>& points) {
  rt::MemoryGrid g(rows, cols);
  for (long r = 1; r < rows; ++r) g.setTextMatrix(r, 0, rt::FormatInt(r));
  for (size_t i = 0; i < points.size(); ++i) g.SetRow(static_cast<long>(i) + 1, points[i], 1);
  return g;
}

}  // namespace reports_test
