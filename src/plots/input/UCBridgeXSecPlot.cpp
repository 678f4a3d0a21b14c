/*
 * Draws the bridge cross-section through the shared PlotFrame. PlotTheData2 opens the target,
 * fixes the station and depth axes and computes scales. It then draws ground, labels, grids,
 * titles and deck, the paper title block, and finally the piers. The static helpers need a frame
 * whose scales are already computed, which lets the scour plot reuse them. PaperJob brackets the
 * whole drawing and End closes it.
 */
#include "plots/input/UCBridgeXSecPlot.h"

#include <algorithm>
#include <vector>

#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "plots/PlotSite.h"

PlotFrameValues UCBridgeXSecPlot::FrameValues() {
  PlotFrameValues v;
  v.screen = {650, 600, 850, 750};
  v.paper = {1000, 1800, 1440, 750};
  v.barOffsetScreen = 100;
  v.barOffsetPaper = 100;
  return v;
}

UCBridgeXSecPlot::UCBridgeXSecPlot(QWidget* parent) : PlotControl(parent), frame_(FrameValues()) {}

void UCBridgeXSecPlot::DrawGround(PlotFrame& f, const cBridgeXSection& xdata) {
  // Points are indexed from 1, and the last data point is left out of the ground line. Example:
  // NumDataPoints 8 draws points 1 to 7.
  const long n = xdata.NumDataPoints() - 1;
  std::vector<double> xs, zs;
  for (long i = 1; i <= n; ++i) {
    xs.push_back(xdata.GetPointX(i));
    zs.push_back(xdata.GetPointY(i));
  }
  f.GroundLine(xs, zs);
}

void UCBridgeXSecPlot::DrawDeck(PlotFrame& f, const cBridgeXSection& xdata) {
  // Nothing is drawn without valid deck data. The first four values of the lower deck are read as
  // two (station, elevation) ends.
  if (!xdata.ValidDeckData()) return;
  std::vector<double> deck;
  xdata.LowerDeckData(deck);
  Surface& s = f.S();
  // The width goes back to 1 afterwards, so later lines stay thin.
  s.setDrawWidth(f.Paper() ? 3 : 2);
  f.SectionLine(deck[0], deck[1], deck[2], deck[3], f.Paper() ? PlotColor::kBlack : PlotColor::kGreen);
  s.setDrawWidth(1);
}

void UCBridgeXSecPlot::DrawPierBox(PlotFrame& f, const cBridgeXSection& xdata, double station, double width,
                                   double top) {
  const double half = width / 2;
  // Beyond the section's ends the ground is that of the nearer end point.
  const double bottom = std::min(xdata.ElevFromStation(station - half), xdata.ElevFromStation(station + half));
  // f.H turns an elevation into a frame height and f.Y into a surface y. Example: station 100,
  // width 4 spans stations 98 to 102.
  f.S().Box(f.X(station - half), f.Y(f.H(bottom)), f.X(station + half), f.Y(f.H(top)), PlotColor::kBlack);
}

void UCBridgeXSecPlot::PlotTheData2(const cBridgeXSection& xdata, cPiers& piers, bool bPlotPiers) {
  Surface& s = Target(bPlotPiers ? "BRIDGE CROSS-SECTION WITH PIERS" : "BRIDGE CROSS-SECTION");
  PaperJob job(s);
  PlotFrame& f = frame_;
  f.Begin(s, ToPrinter());
  f.FrameLines();

  f.SetStationAxis(xdata.Xmin(), xdata.Xmax());
  // The depth range starts at the section's relief. Each active pier's top plus 0.1 can raise it.
  // Example: Ymin 90 and a pier top of 105 give 15.1.
  double range = xdata.Ymax() - xdata.Ymin();
  if (bPlotPiers) {
    // The piers are sorted before SortedIndex is read; the drawing loop sorts again before its own
    // reads.
    piers.SortAscending();
    for (long i = 1; i <= piers.NumActivePiers(); ++i) {
      const double pierRange = piers.PierTOP(piers.SortedIndex(i)) + 0.1 - xdata.Ymin();
      if (pierRange > range) range = pierRange;
    }
  }
  // Depth runs from 0 with Ymin as the reference elevation, so depth 0 is the lowest ground.
  f.SetDepthAxis(0, range, xdata.Ymin());
  f.ComputeScales();

  // Ground, labels and grids come after ComputeScales, because they map through the computed
  // scales.
  DrawGround(f, xdata);
  f.StationLabels();
  f.VerticalGrid();
  f.ElevationLabels();
  f.DepthLabels();
  f.HorizontalGrid();
  f.StationTitle("Station (ft)");
  f.UpperLeftTitle("Elevation (ft)");
  f.UpperRightTitle("Depth (ft)");
  DrawDeck(f, xdata);

  // The title block is drawn on paper only, with the site header texts copied into a vector.
  if (f.Paper()) {
    const auto site = PlotSite::HeaderTexts();
    f.TitleBlock(bPlotPiers ? "BRIDGE CROSS-SECTION WITH PIERS" : "BRIDGE CROSS-SECTION", 11, "Elevation (ft)", 300,
                 std::vector<std::string>(site.begin(), site.end()));
  }

  if (bPlotPiers) {
    s.setFillStyle(Surface::kFillDownwardDiagonal);
    piers.SortAscending();
    s.setDrawWidth(1);
    for (long i = 1; i <= piers.NumActivePiers(); ++i) {
      const long k = piers.SortedIndex(i);
      DrawPierBox(f, xdata, piers.PierStation(k), piers.PierWidth(k), piers.PierTOP(k));
    }
    s.setFillStyle(Surface::kFillTransparent);
  }
  job.End();
}
