/*
 * Draws the entered valley cross-section on screen or on paper. PlotTheData2 picks the target,
 * opens a paper job, begins the frame and hands the drawing to DrawValley. DrawValley is static
 * and draws on whatever frame it is given. It sets the station and depth axes from the section's
 * extents before ComputeScales, so every later layer maps through those scales.
 */
#include "plots/input/UCXSecPlot.h"

#include <vector>

#include "model/cXSectionData.h"
#include "plots/PlotSite.h"

PlotFrameValues UCXSecPlot::FrameValues() {
  PlotFrameValues v;
  v.screen = {650, 1000, 850, 750};
  v.paper = {1000, 2000, 1440, 750};
  v.barOffsetScreen = 500;
  v.barOffsetPaper = 300;
  return v;
}

UCXSecPlot::UCXSecPlot(QWidget* parent) : PlotControl(parent), frame_(FrameValues()) {}

void UCXSecPlot::PlotTheData2(const cXSectionData& xdata) {
  const std::string title = "VALLEY CROSS-SECTION";
  Surface& target = Target(title);
  // The job opens before the frame begins and ends only after DrawValley returns, so the whole
  // valley is drawn inside one job.
  PaperJob job(target);
  frame_.Begin(target, ToPrinter());
  DrawValley(frame_, xdata, "", title);
  job.End();
}

namespace {
void Marker(PlotFrame& f, const cXSectionData& xdata, double station, const std::string& text) {
  Surface& s = f.S();
  const double x = f.X(station);
  // The marker sits on the ground line: the ground elevation under the station becomes a depth
  // through H and then a screen position through Y. Halving the text width and height centres the
  // label, so a 200-wide label starts 100 left of the station.
  const double h = f.H(xdata.BottomElevFromStation(station));
  s.setCurrentX(x - s.TextWidth(text) / 2);
  s.setCurrentY(f.Y(h) - s.TextHeight(text) / 2);
  s.Print(text, true);
}
}  // namespace

void UCXSecPlot::DrawValley(PlotFrame& f, const cXSectionData& xdata, const std::string& caption,
                            const std::string& title) {
  Surface& s = f.S();
  f.FrameLines();

  f.SetStationAxis(xdata.Xmin(), xdata.Xmax());
  // Depths run from zero to the section's relief, so Ymin 95 and Ymax 110 give a depth axis of 0
  // to 15.
  f.SetDepthAxis(0, xdata.Ymax() - xdata.Ymin(), xdata.Ymin());
  // Both axes must be set before this call, and every X, Y and H call below depends on the scales
  // it computes.
  f.ComputeScales();

  // The entered points only: the end walls never show.
  const long n = xdata.NumDataPoints() - 1;
  std::vector<double> xs, zs;
  for (long i = 1; i <= n; ++i) {
    xs.push_back(xdata.GetPointX(i));
    zs.push_back(xdata.GetPointY(i));
  }
  f.GroundLine(xs, zs);

  // Manning segments are 1-based; each carries its two end points and its n.
  std::vector<ManningSegment> segments;
  for (long i = 1; i <= xdata.NumMannPlotSegments(); ++i)
    segments.push_back({xdata.GetMannPlotSegmentX1(i), xdata.GetMannPlotSegmentY1(i),
                        xdata.GetMannPlotSegmentX2(i), xdata.GetMannPlotSegmentY2(i),
                        xdata.GetMannPlotSegmentMannN(i)});
  f.ManningBar(segments);

  f.StationLabels();
  f.VerticalGrid();
  f.ElevationLabels();
  f.DepthLabels();
  f.HorizontalGrid();

  f.StationTitle("Station (ft)");
  if (caption.empty()) {
    f.UpperLeftTitle("Elevation (ft)");
  } else {
    // The title is printed without ending its line, so the caption continues on the same line.
    f.UpperLeftTitle("Elevation (ft)", false);
    s.Print(caption, true);
  }
  f.UpperRightTitle("Depth (ft)");

  // The pen is set here because the grid and title calls before it share the same surface.
  s.setDrawWidth(1);
  s.setDrawStyle(Surface::kSolid);
  Marker(f, xdata, xdata.LOBStation(), "LOB");
  Marker(f, xdata, xdata.ROBStation(), "ROB");

  // The title block appears only on paper.
  if (f.Paper()) f.TitleBlock(title, 11, "Elevation (ft)", 400, {PlotSite::Line()});
}
