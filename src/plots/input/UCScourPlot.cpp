/*
 * Plots bridge scour results on the bridge section: ground, deck and, when piers are requested,
 * pier boxes with CSU and Laursen marks. It also draws a contraction line and scour marks for each
 * abutment whose plot elevation was entered. PlotTheData2 parses the abutment texts first, then
 * sizes an elevation axis deep enough for the lowest mark. Results are read at index 1.
 * DisplayMessageForMissingAbutmentElevation relies on the flags that the last check set.
 */
#include "plots/input/UCScourPlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "compute/cScour.h"
#include "model/cBridgeXSection.h"
#include "plots/PlotSite.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"

namespace {
// This is the gap between a tick's ends and the texts on either side.
constexpr double kLabelGap = 50;

// A depth or an elevation as the marks show it: one decimal, half to even, plain.
std::string Plain1(double v) { return rt::FormatGeneral(rt::RoundHalfEven(v, 1)); }
}  // namespace

UCScourPlot::UCScourPlot(QWidget* parent) : PlotControl(parent), frame_(UCBridgeXSecPlot::FrameValues()) {
  // The font is set once on the plot surface when the control is built.
  Plot()->setFontName("Microsoft Sans Serif");
  Plot()->setFontSize(8.25);
}

// The texts are trimmed here; they are parsed only at the next check.
void UCScourPlot::setLeftAbutPlotElev(const std::string& v) { leftText_ = rt::Trim(v); }
void UCScourPlot::setRightAbutPlotElev(const std::string& v) { rightText_ = rt::Trim(v); }

void UCScourPlot::CheckAbutmentScourPlotElevations() {
  // All flags are cleared first, so a side that was valid before and is blank now becomes invalid.
  // Its old elevation stays stored but unused.
  abutElevMissing_ = leftValid_ = rightValid_ = false;
  if (const auto v = rt::ParseNumber(leftText_); !leftText_.empty() && v) {
    leftElev_ = *v;
    leftValid_ = true;
  }
  if (const auto v = rt::ParseNumber(rightText_); !rightText_.empty() && v) {
    rightElev_ = *v;
    rightValid_ = true;
  }
  abutElevMissing_ = !leftValid_ || !rightValid_;
}

// Nothing is shown on the printer or when both sides are valid. The verb is singular for one
// missing side and plural for both.
void UCScourPlot::DisplayMessageForMissingAbutmentElevation() {
  if (ToPrinter() || !abutElevMissing_) return;
  std::string text;
  if (!leftValid_) text += "Left Abutment ";
  if (!rightValid_) text += text.empty() ? "Right Abutment " : " and Right Abutment ";
  text += " scour ";
  text += (!leftValid_ && !rightValid_) ? " are not plotted" : " is not plotted";
  text += " because Elev. value(s) have not been entered for Abutment Scour Plotting in the Bridge Cross-Section form.";
  rt::ShowMessage(text, "");
}

// A 1 ft wide mark is drawn at the elevation. The name is right-aligned to its left, and the depth
// and elevation follow on its right, both vertically centred.
void UCScourPlot::Tick(double station, double elev, const std::string& name, double depth) {
  PlotFrame& f = frame_;
  Surface& s = f.S();
  const double h = f.H(elev);
  const double x1 = f.X(station - 0.5), x2 = f.X(station + 0.5);
  f.LineH(x1, h, x2, h, PlotColor::kBlack);
  s.setCurrentX(x1 - s.TextWidth(name) - kLabelGap);
  s.setCurrentY(f.Y(h) - s.TextHeight(name) / 2);
  s.Print(name, false);
  const std::string values = Plain1(depth) + ", " + Plain1(elev);
  s.setCurrentX(x2 + kLabelGap);
  s.setCurrentY(f.Y(h) - s.TextHeight(values) / 2);
  s.Print(values, false);
}

void UCScourPlot::PlotTheData2(bool bPlotPiers) {
  // These fail before any target or page is opened. A null pier set becomes an empty one, so
  // numPiers is 0.
  if (!scour_ || !xdata_) rt::Fail(rt::kObjectNotSet);
  const cScour& sc = *scour_;
  const cBridgeXSection& xd = *xdata_;
  cPiers emptySet;
  cPiers& piers = piers_ ? *piers_ : emptySet;
  // Pier results exist for the engine's list only; a pier set that differs
  // from it never leads the plot past that list.
  const long numPiers = std::min(piers.NumActivePiers(), sc.NumPiers(1));

  CheckAbutmentScourPlotElevations();
  const std::string title =
      sc.ScourWithOverTopping() ? "Bridge Scour - WITH Overtopping" : "Bridge Scour - NO Overtopping";
  Surface& s = Target(title);
  PaperJob job(s);
  PlotFrame& f = frame_;
  f.Begin(s, ToPrinter());
  f.FrameLines();

  // The station axis gets 10 ft of padding each side, which leaves room for the abutment marks 5
  // ft outside the section.
  f.SetStationAxis(xd.Xmin() - 10, xd.Xmax() + 10);

  // Contraction scour is measured down from the section's lowest ground. Example: Ymin 90 and a
  // depth of 3 give 87.
  const double contractionDepth = sc.LiveBed() ? sc.LiveBedYs(1) : sc.ClearWaterYs(1);
  const double contractionElev = xd.Ymin() - contractionDepth;
  const double leftDepth = std::max(sc.ys_Froehlich_LA(1), sc.HIRE_LA_ys(1));
  const double rightDepth = std::max(sc.ys_Froehlich_RA(1), sc.HIRE_RA_ys(1));
  // Pier tops plus 0.1 can raise the top, and pier scour elevations can lower the bottom.
  // Contraction and abutment marks keep 5 ft below them. Example: contraction at 87 puts the
  // bottom at 82 or lower.
  double lowest = xd.Ymin(), highest = xd.Ymax();
  if (bPlotPiers) {
    for (long p = 1; p <= numPiers; ++p) {
      const long k = piers.SortedIndex(p);
      highest = std::max(highest, piers.PierTOP(k) + 0.1);
      lowest = std::min(lowest, sc.Piers_CSU_ScourElev(1, p));
      lowest = std::min(lowest, sc.Piers_Laursen_ScourElev(1, p));
    }
  }
  lowest = std::min(lowest, contractionElev - 5);
  if (leftValid_) lowest = std::min(lowest, leftElev_ - leftDepth - 5);
  if (rightValid_) lowest = std::min(lowest, rightElev_ - rightDepth - 5);
  // An elevation axis: the reference elevation is 0.
  f.SetDepthAxis(lowest, highest, 0);
  f.ComputeScales();

  // Ground line; the mean station of the channel's lowest points places the contraction line.
  const long n = xd.NumDataPoints() - 1;
  std::vector<double> xs, zs;
  double sum = 0;
  long count = 0;
  for (long i = 1; i <= n; ++i) {
    xs.push_back(xd.GetPointX(i));
    zs.push_back(xd.GetPointY(i));
    // Points within 0.001 ft of Ymin count toward the mean. Example: lowest points at 40 and 50
    // give 45; with none, the section's middle is used.
    if (std::fabs(xd.GetPointY(i) - xd.Ymin()) < 0.001) {
      sum += xd.GetPointX(i);
      ++count;
    }
  }
  f.GroundLine(xs, zs);
  meanChannelStation_ = count > 0 ? sum / count : (xd.Xmin() + xd.Xmax()) / 2;

  f.StationLabels();
  f.VerticalGrid();

  const std::string note = " Pier Scour Elevation = Mininum Channel Elevation - Pier Scour Depth";
  s.setCurrentX(f.xL);
  // The note is placed one text height above the bottom margin.
  s.setCurrentY(f.sh - f.yB - s.TextHeight(note));
  s.Print(note, true);

  f.ElevationLabels();
  f.DepthLabels();
  f.HorizontalGrid();

  f.StationTitle("Station (ft)");
  const std::string leftTitle =
      "Elevation(ft)        RP=" + sc.FW_RP(1) + " Q=" + rt::FormatGeneral(rt::RoundHalfEven(sc.FW_Q(1)));
  f.UpperLeftTitle(leftTitle, false, "Elevation(ft)");
  const auto site = PlotSite::HeaderTexts();
  if (f.Paper()) {
    // On paper, site texts 3 to 5 print at the current position. Only the last one ends the line.
    s.Print(site[3], false);
    s.Print(site[4], false);
    s.Print(site[5], true);
  }
  f.UpperRightTitle("Elevation(ft)");

  UCBridgeXSecPlot::DrawDeck(f, xd);

  // The title block carries site texts 0 to 2.
  if (f.Paper())
    f.TitleBlock(title, 10, "Elevation(ft)", 300, {site[0], site[1], site[2]});

  if (bPlotPiers) {
    s.setFillStyle(Surface::kFillDownwardDiagonal);
    s.setDrawWidth(1);
    piers.SortAscending();
    for (long p = 1; p <= numPiers; ++p) {
      const long k = piers.SortedIndex(p);
      const double st = piers.PierStation(k);
      UCBridgeXSecPlot::DrawPierBox(f, xd, st, piers.PierWidth(k), piers.PierTOP(k));
      const double ground = xd.ElevFromStation(st);
      const double csuElev = sc.Piers_CSU_ScourElev(1, p);
      // For each method, a vertical line runs from the ground at the pier station down to that
      // method's scour elevation, with a tick showing depth and elevation.
      f.SectionLine(st, ground, st, csuElev, PlotColor::kBlack);
      s.setFontBold(false);
      // The font is reset on each pass to 8 point, not bold.
      s.setFontSize(8);
      Tick(st, csuElev, "CSU", sc.CSU_PierScour(1, p));
      const double larElev = sc.Piers_Laursen_ScourElev(1, p);
      f.SectionLine(st, ground, st, larElev, PlotColor::kBlack);
      Tick(st, larElev, "LAR", sc.LaursenPierScour(1, p));
    }

    // Contraction scour across the channel, 10 ft either side of its mean station.
    const double x1 = std::max(meanChannelStation_ - 10, xd.Xmin());
    // Example: a mean of 5 with Xmin 0 gives a line from 0 to 15.
    const double x2 = std::min(meanChannelStation_ + 10, xd.Xmax());
    f.SectionLine(x1, contractionElev, x2, contractionElev, PlotColor::kBlack);
    const double hc = f.H(contractionElev);
    const std::string name = "Contraction";
    s.setCurrentX(f.X(x1) - s.TextWidth(name) - kLabelGap);
    s.setCurrentY(f.Y(hc) - s.TextHeight(name) / 2);
    s.Print(name, false);
    const std::string values = Plain1(contractionDepth) + ", " + Plain1(contractionElev);
    s.setCurrentX(f.X(x2) + kLabelGap);
    s.setCurrentY(f.Y(hc) - s.TextHeight(values) / 2);
    s.Print(values, false);

    // Each abutment line drops from the entered elevation by the larger depth, with its title
    // above. The Froehlich tick is always drawn; the HIRE tick only when its depth is positive.
    auto abutment = [&](double station, double elev, double depth, double froehlich, double hire,
                        const std::string& title) {
      f.SectionLine(station, elev, station, elev - depth, PlotColor::kBlack);
      s.setCurrentX(f.X(station) - s.TextWidth(title) / 2);
      s.setCurrentY(f.Y(f.H(elev)) - s.TextHeight(title));
      s.Print(title, false);
      Tick(station, elev - froehlich, "Froelich", froehlich);
      if (hire > 0) Tick(station, elev - hire, "HIRE", hire);
    };
    if (leftValid_)
      abutment(xd.Xmin() - 5, leftElev_, leftDepth, sc.ys_Froehlich_LA(1), sc.HIRE_LA_ys(1), "Left-Abutment");
    if (rightValid_)
      abutment(xd.Xmax() + 5, rightElev_, rightDepth, sc.ys_Froehlich_RA(1), sc.HIRE_RA_ys(1), "Right-Abutment");
    s.setFillStyle(Surface::kFillTransparent);
  }
  job.End();
}
