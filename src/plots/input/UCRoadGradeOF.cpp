/*
 * Plots a road grade profile, alone or with an overflow stage. PlotTheData builds the title from
 * the LOB and profile-only flags. It sets the station axis and a depth axis that, unless
 * profile-only, is widened to hold the stage. It then calls PlotRoadGrade, PlotWSLine and
 * PlotTitles in that order. PlotRoadGrade records where the elevation title ends, and PlotTitles
 * places its caption after that point.
 */
#include "plots/input/UCRoadGradeOF.h"

#include <cmath>

#include "compute/cRoadGradeProfile.h"
#include "model/cWSLine.h"
#include "plots/PlotSite.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

UCRoadGradeOF::UCRoadGradeOF(QWidget* parent) : PlotControl(parent), frame_(UCBridgeXSecPlot::FrameValues()) {}

void UCRoadGradeOF::PlotTheData() {
  if (!profile_) rt::Fail(rt::kObjectNotSet);
  const cRoadGradeProfile& p = *profile_;
  // The prefix and the title are joined without a blank.
  const std::string title =
      std::string(lob_ ? "LOB-" : "ROB-") + (profileOnly_ ? "ROAD GRADE OVERFLOW PROFILE" : "ROAD GRADE OVERFLOW");
  Surface& s = Target(title);
  PaperJob job(s);
  PlotFrame& f = frame_;
  f.Begin(s, ToPrinter());
  f.FrameLines();

  f.SetStationAxis(p.Xmin(), p.Xmax());
  // The extent is held in single precision, as the stage is compared with it.
  float bottom = static_cast<float>(p.Ymin());
  float top = static_cast<float>(p.Ymax());
  // A stage below the profile moves the bottom 0.1 under it; a stage above moves the top 1 over
  // it. Example: Ymax 104 and stage 105 give a top of 106.
  if (!profileOnly_) {
    if (qotElev_ < bottom) bottom = static_cast<float>(qotElev_ - 0.1);
    if (qotElev_ > top) top = static_cast<float>(qotElev_ + 1);
  }
  // lower is the bottom's depth relative to Ymin, negative when the stage lies below the profile.
  // upper adds the span.
  double lower = bottom - p.Ymin();
  // Keeps the axis at exactly 0 when the single-precision bottom only rounds Ymin.
  if (std::fabs(lower) < 0.0001) lower = 0;
  const double upper = lower + (top - bottom);
  f.SetDepthAxis(lower, upper, p.Ymin());
  f.ComputeScales();

  PlotRoadGrade();
  // The water surface is drawn only with an overtopping result.
  if (!profileOnly_) PlotWSLine();
  PlotTitles();

  if (f.Paper()) f.TitleBlock(title, 11, "Elevation (ft)", 300, {PlotSite::Line()});
  job.End();
}

void UCRoadGradeOF::PlotRoadGrade() {
  PlotFrame& f = frame_;
  Surface& s = f.S();
  const cRoadGradeProfile& p = *profile_;
  // As in the bridge section, the last data point is left out.
  const long n = p.NumDataPoints() - 1;
  std::vector<double> xs, zs;
  for (long i = 1; i <= n; ++i) {
    xs.push_back(p.GetPointX(i));
    zs.push_back(p.GetPointY(i));
  }
  f.GroundLine(xs, zs);
  f.StationLabels();
  f.VerticalGrid();
  f.ElevationLabels();
  // Depth labels appear in profile-only mode or when the maximum overflow depth exceeds 0.001 ft.
  if (profileOnly_ || otMaxDepth_ > 0.001) {
    f.DepthLabels();
    f.UpperRightTitle("Depth (ft)");
  }
  f.HorizontalGrid();
  f.StationTitle("Station (ft)");
  const std::string title = "Elevation (ft)";
  const double x = f.Paper() ? f.xL - s.TextWidth(title) / 2 : s.TextWidth("00");
  // PlotTitles starts its caption 200 units beyond this end, at the same height.
  elevTitleEndX_ = x + s.TextWidth(title);
  elevTitleY_ = f.Y(f.UpperTitleTop(title));
  f.UpperLeftTitle(title);
}

void UCRoadGradeOF::PlotWSLine() {
  PlotFrame& f = frame_;
  Surface& s = f.S();
  cWSLine line;
  line.setWSElev(qotElev_);
  profile_->GetWSPlotLines(line);
  const long colour = f.Paper() ? PlotColor::kBlack : PlotColor::kBlue;
  s.setDrawWidth(f.Paper() ? 4 : 2);
  for (long i = 1; i <= line.NumberOfLines(); ++i)
    f.SectionLine(line.GetLinePoint(i, 1), line.GetLinePoint(i, 2), line.GetLinePoint(i, 3), line.GetLinePoint(i, 4),
                  colour);
  if (line.NumberOfLines() >= 1) {
    const std::string label = "Overflow Stage (Bridge Stage + h*)";
    // The label is centred over the first segment, one text height above its left end's elevation.
    const double x = f.X((line.GetLinePoint(1, 1) + line.GetLinePoint(1, 3)) / 2);
    s.setCurrentX(x - s.TextWidth(label) / 2);
    s.setCurrentY(f.Y(f.H(line.GetLinePoint(1, 2))) - s.TextHeight(label));
    s.Print(label, true);
  } else {
    // The stage reaches above the road nowhere: show it across the frame.
    const double h = f.H(qotElev_);
    // The stage line spans the full frame width in the water colour.
    f.LineH(f.xL, h, f.xR, h, colour);
    const std::string label = "Stage at Road Profile (Bridge Stage + h*)";
    s.setCurrentX((f.xL + f.xR) / 2.0 - s.TextWidth(label) / 2);
    s.setCurrentY(f.Y(h) - s.TextHeight(label));
    s.Print(label, true);
  }
  s.setDrawWidth(1);
}

void UCRoadGradeOF::PlotTitles() {
  // Profile-only plots carry no caption. The host's texts are printed as given; only stage and
  // depth are formatted, to two decimals.
  if (profileOnly_) return;
  Surface& s = frame_.S();
  const std::string caption = "RP = " + rp_ + ", Q = " + designQ_ + ", Q-Bridge = " + qBridge_ + ", Q-Overflow = " +
                              qot_ + ", Overflow Stage = " + rt::FormatFixed(qotElev_, 2, true) +
                              ", Maximum Overflow Depth = " + rt::FormatFixed(otMaxDepth_, 2, true);
  s.setCurrentX(elevTitleEndX_ + 200);
  s.setCurrentY(elevTitleY_);
  s.Print(caption, true);
}
