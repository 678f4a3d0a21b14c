/*
 * Draws one floodway result on the valley section. setFloodWay stores the floodway and an optional
 * section pointer. PlotTheData requires a floodway with a valley section and begins the frame. It
 * then draws the valley with a caption through UCXSecPlot::DrawValley, the natural water surface,
 * and the encroachment. Every result is read at index 1, and the frame values are those of
 * UCXSecPlot.
 */
#include "plots/input/UCFloodwayPlot.h"

#include "compute/cFloodway.h"
#include "model/cWSLine.h"
#include "model/cXSectionData.h"
#include "plots/input/UCXSecPlot.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

UCFloodwayPlot::UCFloodwayPlot(QWidget* parent) : PlotControl(parent), frame_(UCXSecPlot::FrameValues()) {}

void UCFloodwayPlot::setFloodWay(std::shared_ptr<const cFloodway> fw, std::shared_ptr<const cXSectionData> section) {
  floodway_ = std::move(fw);
  section_ = std::move(section);
}

void UCFloodwayPlot::PlotTheData() {
  // The check runs before Target, so an unset floodway stops before any page starts.
  if (!floodway_ || !floodway_->ValleyXSection()) rt::Fail(rt::kObjectNotSet);
  Surface& s = Target("ZELO FLOODWAY");
  PaperJob job(s);
  frame_.Begin(s, ToPrinter());
  PlotTheValley(*floodway_->ValleyXSection());
  PlotWSLines();
  PlotFloodway();
  job.End();
}

void UCFloodwayPlot::PlotTheValley(const cXSectionData& xdata) {
  const cFloodway& fw = *floodway_;
  // The mode is "Auto" when CompOption is 0 and "Man." otherwise. The allowable rise is stored as
  // text and converted to a number for formatting.
  const std::string caption =
      "    RP = " + fw.FW_RP(1) + ", Q = " + rt::FormatFixed(fw.FW_Q(1), 0, true) +
      (fw.CompOption() == 0 ? ", Mode: Auto" : ", Mode: Man.") +
      ", Allowable Rise: " + rt::FormatFixed(rt::ToDouble(fw.TargetRise()), 2, true) +
      ", Left Floodway Width = " + rt::FormatFixed(fw.FW_LeftFloodwayWidth(1), 1, true) +
      ", Right Floodway Width = " + rt::FormatFixed(fw.FW_RightFloodwayWidth(1), 1, true);
  UCXSecPlot::DrawValley(frame_, xdata, caption, "ZELO FLOODWAY");
}

void UCFloodwayPlot::PlotWSLines() {
  PlotFrame& f = frame_;
  Surface& s = f.S();
  const cFloodway& fw = *floodway_;
  cWSLine line;
  // The valley fills `line` with segments at the natural stage. Each segment's four points are
  // read as station, elevation, station, elevation.
  line.setWSElev(fw.FW_ValleyStage(1));
  fw.ValleyXSection()->GetWSPlotLines(line);
  s.setDrawWidth(f.Paper() ? 4 : 2);
  const long colour = f.Paper() ? PlotColor::kBlack : PlotColor::kBlue;
  for (long k = 1; k <= line.NumberOfLines(); ++k)
    f.SectionLine(line.GetLinePoint(k, 1), line.GetLinePoint(k, 2), line.GetLinePoint(k, 3), line.GetLinePoint(k, 4),
                  colour);
  s.setDrawWidth(1);
  // The stage label appears only when at least one segment exists. It is centred between the
  // encroachment stations, one text height above the first segment.
  if (line.NumberOfLines() >= 1) {
    const std::string label = "Natural Stage = " + rt::FormatFixed(fw.FW_ValleyStage(1), 2, true);
    const double mid = (f.X(fw.FW_LeftEncroachmentStation(1)) + f.X(fw.FW_RightEncroachmentStation(1))) / 2;
    s.setCurrentX(mid - s.TextWidth(label) / 2);
    s.setCurrentY(f.Y(f.H(line.GetLinePoint(1, 2))) - s.TextHeight(label));
    s.Print(label, true);
  }
}

void UCFloodwayPlot::PlotFloodway() {
  PlotFrame& f = frame_;
  Surface& s = f.S();
  const cFloodway& fw = *floodway_;
  const cXSectionData& valley = *fw.ValleyXSection();
  const double left = fw.FW_LeftEncroachmentStation(1);
  const double right = fw.FW_RightEncroachmentStation(1);
  // The encroached surface uses the P1 stage, not the natural one.
  const double stage = fw.FW_ValleyStageP1(1);

  // The encroached surface runs straight across whatever ground lies between the limits.
  s.setDrawWidth(f.Paper() ? 4 : 2);
  f.SectionLine(left, stage, right, stage, f.Paper() ? PlotColor::kBlack : PlotColor::kRed);
  const std::string label = "W.S. Rise = " + rt::FormatFixed(fw.FW_WSRise(1), 2, true) +
                            ", Encroached Stage = " + rt::FormatFixed(stage, 2, true);
  s.setCurrentX((f.X(left) + f.X(right)) / 2 - s.TextWidth(label) / 2);
  s.setCurrentY(f.Y(f.H(stage)) - s.TextHeight(label));
  s.Print(label, true);

  s.setDrawWidth(f.Paper() ? 4 : 2);
  const long colour = f.Paper() ? PlotColor::kBlack : PlotColor::kGreen;
  // Each limit is a vertical line from the valley bottom at that station to 1 ft above the
  // encroached stage, with its station printed above the top.
  for (double station : {left, right}) {
    f.SectionLine(station, valley.BottomElevFromStation(station), station, stage + 1, colour);
    const std::string text = rt::FormatFixed(station, 1, true);
    s.setCurrentX(f.X(station) - s.TextWidth(text) / 2);
    s.setCurrentY(f.Y(f.H(stage + 1)) - s.TextHeight(text));
    s.Print(text, true);
  }
}
