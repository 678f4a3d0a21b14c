// Every plot drawn on its real picture box: the kept image shows the colours of
// its layers. ZBB_PLOT_SHOT_DIR saves the pictures as PNG files for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <functional>

#include "PlotFixtures.h"
#include "model/cRatingCurve.h"
#include "plots/input/UCBridgeRiverAnglePlot.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "plots/input/UCFloodwayPlot.h"
#include "plots/input/UCRateCurvePlot.h"
#include "plots/input/UCRoadGradeOF.h"
#include "plots/input/UCScourPlot.h"
#include "plots/input/UCXSecPlot.h"
#include "runtime/Notifier.h"

using namespace plotfix;

namespace {
// Exact match, row by row, stopping at the first hit; blended edge pixels of another shade do not
// count, so each colour must appear pure somewhere.
bool Has(const QImage& img, QColor colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == colour) return true;
  return false;
}

// ASSERT_FALSE returns only from this helper, so the test goes on with the next plot.
void Check(const char* name, PlotControl& plot, const std::function<void()>& draw, std::vector<QColor> colours) {
  // Sizes the control before drawing, so the picture is drawn at 900 by 600.
  plot.resize(900, 600);
  draw();
  const QImage& img = plot.Plot()->Image();
  ASSERT_FALSE(img.isNull()) << name;
  for (const QColor& c : colours) EXPECT_TRUE(Has(img, c)) << name << " lacks " << c.name().toStdString();
  if (const char* dir = std::getenv("ZBB_PLOT_SHOT_DIR")) {
    QDir().mkpath(dir);
    // Only the top-left 900 by 600 is saved, under the plot's name.
    img.copy(0, 0, 900, 600).save(QString(dir) + "/" + name + ".png");
  }
}
}  // namespace

TEST(ScreenPictures, EachPlotShowsItsLayers) {
  rt::RecordingNotifier notes;
  // Messages are recorded rather than shown; the last line expects none from any plot.
  rt::ScopedNotifier quiet(notes);
  const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), black(0, 0, 0);

  auto valley = Valley({{"0", "110", "0.05"}, {"100", "102", ""}, {"150", "100", "0.035"}, {"200", "102", "0.05"},
                        {"400", "112", ""}},
                       "100", "200");
  UCXSecPlot xsec;
  // Each lambda captures by reference and draws with the objects built just above it.
  Check("valley", xsec, [&] { xsec.PlotTheData2(*valley); }, {red, blue, black});

  auto xs = Compound();
  UCFloodwayPlot floodway;
  floodway.setFloodWay(FloodwayComputed(xs, 2000, 0), xs);
  Check("floodway", floodway, [&] { floodway.PlotTheData(); }, {red, blue, green});

  cPiers piers;
  piers.AddAPier(50, 113, 1, 4, 20);
  UCBridgeXSecPlot bridge;
  auto section = Bridge({{"0", "110"}, {"20", "100"}, {"80", "100"}, {"100", "110"}}, {"0", "108", "100", "108"});
  Check("bridge", bridge, [&] { bridge.PlotTheData2(*section, piers, true); }, {red, green, blue});

  UCRoadGradeOF road;
  road.setRoadGradeProfile(Road({{"0", "105"}, {"50", "101"}, {"100", "100"}, {"150", "102"}, {"200", "106"}}));
  road.setPlotProfileOnly(false);
  road.setRP("100");
  road.setDesignQ("5,000");
  road.setQBridge("4,000");
  road.setQOT("1,000");
  road.setQOTElev(102.5);
  road.setOTMaxDepth(2.5);
  Check("roadgrade", road, [&] { road.PlotTheData(); }, {red, blue});

  UCBridgeRiverAnglePlot skew;
  Check("skew", skew, [&] { skew.PlotTheData2("-30"); }, {red, blue, black});

  // Init comes before the crossing is built and run.
  ScourCrossing::Init();
  ScourCrossing crossing;
  UCScourPlot scour;
  scour.setmcScour(crossing.Run());
  scour.setxdata(crossing.bridge);
  scour.setcPiers(modPiers::GetPiers());
  scour.setLeftAbutPlotElev("112");
  scour.setRightAbutPlotElev("112");
  Check("scour", scour, [&] { scour.PlotTheData2(true); }, {red, green, blue});

  cRatingCurve curve;
  // The valley from the first plot drives the rating curve from 100 to 108 in steps of 0.5.
  curve.setXSection(valley.get());
  curve.setStartElev("100");
  curve.setEndElev("108");
  curve.setStepSize("0.5");
  std::string msg;
  ASSERT_FALSE(curve.CheckData(msg)) << msg;
  curve.ComputeRatingCurve();
  UCRateCurvePlot rating;
  Check("rating", rating, [&] { rating.PlotXRatingCurve(curve); }, {red, blue});
  EXPECT_TRUE(notes.messages.empty());
}
