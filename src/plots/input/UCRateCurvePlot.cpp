/*
 * Draws a rating curve on screen or on one landscape paper page, with its own axis scaling rather
 * than the frame's station and depth axes. Both public calls run Draw. Draw begins the frame with
 * explicit margins and draws the border. It then scales discharge and depth from the first and
 * last points and plots the polyline. Next it labels and grids both axes, prints stages derived
 * from the section's minimum elevation and, on paper, adds site line, title and step size. Any
 * early return leaves a partial drawing.
 */
#include "plots/input/UCRateCurvePlot.h"

#include "model/cRatingCurve.h"
#include "model/cXSectionData.h"
#include "plots/PlotSite.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace {
// Bar offsets are zero on both targets; Draw replaces the paper left margin at run time.
PlotFrameValues Values() {
  PlotFrameValues v;
  v.screen = {850, 600, 850, 750};
  v.paper = {1200, 2000, 0, 750};  // the paper's left margin fits the widest stage label
  v.barOffsetScreen = 0;
  v.barOffsetPaper = 0;
  return v;
}
}  // namespace

UCRateCurvePlot::UCRateCurvePlot(QWidget* parent) : PlotControl(parent), frame_(Values()) {}

void UCRateCurvePlot::PlotXRatingCurve(const cRatingCurve& mXRateCurve) { Draw(mXRateCurve, ScreenTarget(), false); }

void UCRateCurvePlot::PrintXRatingCurve(const cRatingCurve& mXRateCurve) { Draw(mXRateCurve, PaperTarget("VALLEY RATING CURVE"), true); }

void UCRateCurvePlot::Draw(const cRatingCurve& curve, Surface& s, bool paper) {
  // job.End runs only at the bottom, so each early return below leaves without it.
  PaperJob job(s);
  PlotFrame& f = frame_;
  long n = 0;
  if (paper) {
    s.setScaleMode(Surface::kTwips);
    s.setOrientation(Surface::kLandscape);
    s.setForeColor(PlotColor::kBlack);
    s.setDrawStyle(Surface::kSolid);
    s.setFontName("Times New Roman");
    s.setFontSize(10);
    n = curve.NumPlotPoints();
    PlotMargins m = f.Values().paper;
    // The stage of the last point, as the stage labels print it.
    m.left = static_cast<float>(s.TextWidth(PlotFrame::Label(n >= 1 ? curve.PlotWSElev(n) : 0, 2)) + 700);
    f.BeginWith(s, true, m, 0);
  } else {
    s.Cls();
    f.BeginWith(s, false, f.Values().screen, 0);
  }
  // The plot-area edges are copied here. Heights increase upwards and pass through f.Y to reach
  // the surface.
  const float xL = f.xL, xR = f.xR, yB = f.yB, yT = f.yT;

  s.Line(xL, f.Y(yB), xR, f.Y(yB));
  s.Line(xL, f.Y(yT), xR, f.Y(yT));
  s.Line(xL, f.Y(yB), xL, f.Y(yT));
  s.Line(xR, f.Y(yB), xR, f.Y(yT));

  n = curve.NumPlotPoints();
  if (n <= 0) {
    rt::ShowMessage("No data points to plot.", "");
    return;  // on paper the page is abandoned
  }

  // Only the first and the last point set the ranges. A curve of one point
  // (or of no rise) has nothing to scale: the drawing stops without a word.
  const double q1 = curve.PlotQ(1), qn = curve.PlotQ(n);
  const double d1 = curve.PlotDepth(1), dn = curve.PlotDepth(n);
  if (!(qn > q1) || !(dn > d1)) return;
  PlotAxis qAxis, dAxis;
  // Scale rounds each range and picks the interval count. The next guard stops on any range that
  // still has no span.
  qAxis.Scale(q1, qn);
  dAxis.Scale(d1, dn);
  const float qMin = static_cast<float>(qAxis.min), qMax = static_cast<float>(qAxis.max);
  const float dMin = static_cast<float>(dAxis.min), dMax = static_cast<float>(dAxis.max);
  if (qMax - qMin <= 0 || dMax - dMin <= 0) return;
  const long nQ = qAxis.intervals, nD = dAxis.intervals;
  // Example: 9000 units across for 0 to 3000 ft³/s gives 3 units per ft³/s.
  const float sx = (xR - xL) / (qMax - qMin);
  const float sy = (yT - yB) / (dMax - dMin);
  auto X = [&](double q) { return (q - qMin) * sx + xL; };
  auto Hd = [&](double d) { return (d - dMin) * sy + yB; };

  // The zero-depth line is drawn on screen only, and only when the depth range includes 0.
  if (!paper && dMin <= 0 && dMax >= 0) {
    const double h0 = (0 - dMin) * sy + yB;
    s.Line(xL, f.Y(h0), xR, f.Y(h0));
  }

  s.setDrawWidth(paper ? 4 : 2);
  const long curveColour = paper ? PlotColor::kBlack : PlotColor::kRed;
  // Consecutive points are joined. At least two points exist here, since qn > q1.
  for (long i = 1; i <= n - 1; ++i)
    s.Line(X(curve.PlotQ(i)), f.Y(Hd(curve.PlotDepth(i))), X(curve.PlotQ(i + 1)), f.Y(Hd(curve.PlotDepth(i + 1))),
           curveColour);
  s.setDrawWidth(1);

  // Q labels in two staggered rows, positions and values advanced by adding the step.
  const double th0 = s.TextHeight("0");
  const double tw0 = s.TextWidth("0");
  // Label rows alternate: even ticks sit 0.5 text heights below yB, odd ticks 1.7.
  const float xStep = (xR - xL) / nQ;
  const float qStep = (qMax - qMin) / nQ;
  {
    float x = xL, v = qMin;
    for (long i = 0; i <= nQ; ++i) {
      const std::string text = PlotFrame::Label(v, qAxis.decimals);
      f.TextAt(x - s.TextWidth(text) / 2, i % 2 == 0 ? yB - 0.5 * th0 : yB - 1.7 * th0, text);
      x += xStep;
      v += qStep;
    }
  }
  s.setDrawWidth(1);
  if (!paper) s.setDrawStyle(Surface::kDot);
  {
    float x = xL;
    for (long i = 0; i <= nQ; ++i) {
      // Each vertical grid line starts 25 or 50 units above its own label row, so it stops short
      // of the text.
      const double lower = i % 2 == 0 ? yB - 0.5 * th0 + 25 : yB - 1.7 * th0 + 50;
      f.LineH(x, lower, x, yT);
      x += xStep;
    }
  }
  s.setDrawStyle(Surface::kSolid);

  // Depth labels go right of the frame, vertically centred on their tick height.
  const float hStep = (yT - yB) / nD;
  const float dStep = (dMax - dMin) / nD;
  for (long i = 0; i <= nD; ++i) {
    const double h = yB + i * hStep;
    const std::string text = PlotFrame::Label(dMin + i * dStep, dAxis.decimals);
    f.TextAt(xR + tw0, h + s.TextHeight(text) / 2, text);
  }
  s.setDrawWidth(1);
  if (!paper) s.setDrawStyle(Surface::kDot);
  // Horizontal grid lines reach 0.8 of a character width beyond both sides of the frame.
  for (long i = 0; i <= nD; ++i) {
    const double h = yB + i * hStep;
    f.LineH(xL - 0.8 * tw0, h, xR + 0.8 * tw0, h);
  }
  s.setDrawStyle(Surface::kSolid);

  auto titled = [&](const std::string& text, double x, double top) {
    if (!paper) s.setForeColor(PlotColor::kBlue);
    f.TextAt(x, top, text);
    if (!paper) s.setForeColor(PlotColor::kBlack);
  };
  const std::string stageTitle = "Stage (ft)";
  // On paper the stage title is centred on the left edge; on screen it sits two characters in.
  titled(stageTitle, paper ? xL - s.TextWidth(stageTitle) / 2 : s.TextWidth("00"), yT + 2 * s.TextHeight(stageTitle));

  // A curve without a section fails here, after the curve and axes have already been drawn.
  if (!curve.XSection()) rt::Fail(rt::kObjectNotSet);
  // Stage is the section's minimum elevation plus depth, stepped over the same nD intervals, so
  // each stage label faces its depth tick. Example: MinElev 100, depths 0 to 10, nD 5 gives 100,
  // 102, …, 110.
  const float first = static_cast<float>(curve.XSection()->MinElev() + dMin);
  const float last = first + (dMax - dMin);
  const float stageStep = (last - first) / nD;
  for (long i = 0; i <= nD; ++i) {
    const double h = yB + i * hStep;
    const std::string text = PlotFrame::Label(first + i * stageStep, 2);
    f.TextAt(xL - s.TextWidth(text) - tw0, h + s.TextHeight(text) / 2, text);
  }

  const std::string depthTitle = "Depth (ft)";
  // The depth title is right-aligned two characters inside the surface width sw.
  titled(depthTitle, f.sw - s.TextWidth(depthTitle) - s.TextWidth("00"), yT + 2 * s.TextHeight(depthTitle));

  const std::string qTitle = "Q (ft^3/s)";
  const double qx = (xL + xR) / 2.0 - s.TextWidth(qTitle) / 2;
  // On paper the Q title sits below both label rows (0.5 + 1.2 + 1.2 text heights under yB); on
  // screen it sits at 1.5 text heights.
  titled(qTitle, qx, paper ? yB - 0.5 * th0 - 1.2 * th0 - 1.2 * th0 : 1.5 * th0);

  if (paper) {
    // The site line goes above the top of the frame. The bold title sits one text height plus 50
    // higher. The step size is placed just above the frame, a tenth of the way across.
    const double hS = yT + 3 * s.TextHeight(qTitle) + 75;
    f.TextAt(xL, hS, PlotSite::Line());
    s.setFontSize(11);
    s.setFontBold(true);
    const std::string title = "VALLEY RATING CURVE";
    f.TextAt(xL, hS + s.TextHeight(title) + 50, title);
    s.setFontBold(false);
    s.setFontSize(10);
    f.TextAt(xL + (xR - xL) / 10.0, yT + 1.2 * s.TextHeight(), "Step Size: " + curve.StepSize());
  }
  job.End();
}
