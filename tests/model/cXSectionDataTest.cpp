#include "model/cXSectionData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/cWSLine.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

struct Pt {
  std::string x, y, n;
};

rt::MemoryGrid MakeGrid(const std::vector<Pt>& pts) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 4);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].x, pts[i].y, pts[i].n});
  return g;
}

// Reads, checks and processes a section; fails the test on a check message.
cXSectionData Section(const std::vector<Pt>& pts, const std::string& slope = "0.001", const std::string& lob = "",
                      const std::string& rob = "") {
  cXSectionData xs;
  rt::MemoryGrid g = MakeGrid(pts);
  xs.GetDataFromGrid(g, slope, lob.empty() ? pts.front().x : lob, rob.empty() ? pts.back().x : rob);
  std::string msg;
  EXPECT_FALSE(xs.CheckData(msg)) << msg;
  xs.ProcessRawData();
  return xs;
}

cXSectionData Box() { return Section({{"0", "10", "0.035"}, {"0", "0", ""}, {"10", "0", ""}, {"10", "10", ""}}); }

struct QResult {
  double q = 0, area = 0, alpha = 0;
  std::array<double, 3> qDist{}, wetArea{};
};

QResult Q(const cXSectionData& xs, double ws, double l, double r) {
  QResult res;
  xs.GetQGivenWS(ws, l, r, res.q, res.area, res.qDist, res.alpha, res.wetArea);
  return res;
}

QResult Q(const cXSectionData& xs, double ws) {
  return Q(xs, ws, xs.GetPointX(1), xs.GetPointX(xs.NumDataPoints()));
}

TEST(cXSectionDataHydraulics, BoxSectionWorkedExample) {
  cXSectionData xs = Box();
  QResult r = Q(xs, 5, 2, 8);
  EXPECT_NEAR(r.q, 123.656, 5e-4);
  EXPECT_DOUBLE_EQ(r.area, 50);
  EXPECT_DOUBLE_EQ(r.alpha, 1);
  EXPECT_DOUBLE_EQ(r.wetArea[0], 10);
  EXPECT_DOUBLE_EQ(r.wetArea[1], 30);
  EXPECT_DOUBLE_EQ(r.wetArea[2], 10);
  EXPECT_NEAR(r.qDist[0], 13.870, 5e-4);
  EXPECT_NEAR(r.qDist[1], 95.917, 5e-4);
  EXPECT_NEAR(r.qDist[2], 13.870, 5e-4);
  EXPECT_NEAR(r.qDist[0] + r.qDist[1] + r.qDist[2], r.q, 1e-9 * r.q);
  // Manning on A = 50, P = 20 exactly.
  EXPECT_NEAR(r.q, 1.486 / 0.035 * std::pow(50.0, 5.0 / 3.0) * std::sqrt(0.001) / std::pow(20.0, 2.0 / 3.0),
              1e-9);
}

}  // namespace
