/*
 * Draws the frame shared by the section plots. Begin or BeginWith binds a target surface and fixes
 * the frame edges; the two axis setters and ComputeScales map stations and elevations to twips;
 * the label, grid, bar and title steps then draw through X, H and Y. Every step draws on the
 * surface stored by the last Begin call, and X and H need ComputeScales to run after both axes are
 * set.
 */
#include "plots/PlotFrame.h"

#include "model/modTools.h"
#include "runtime/NumText.h"

void PlotAxis::Scale(double dataMin, double dataMax) {
  modTools::GetAxisScale(dataMin, dataMax, min, max, intervals, decimals);
}

PaperJob::~PaperJob() {
  // Reached without End, as when an exception unwinds the drawing, the paper document is abandoned
  // rather than finished.
  if (!ended_ && target_.IsPaper()) target_.Abandon();
}

void PaperJob::End() {
  ended_ = true;
  if (target_.IsPaper()) target_.EndDoc();
}

PlotFrame::PlotFrame(const PlotFrameValues& values)
    : margins(values.screen), barOffset(values.barOffsetScreen), values_(values) {}

void PlotFrame::Begin(Surface& target, bool paper, float leftMargin) {
  // With screen left margin 1200 and paper left margin 1500, Begin(t, true, 900) uses a left
  // margin of 900 and the screen's right margin.
  PlotMargins m = paper ? values_.paper : values_.screen;
  // The right margin is the same on both targets.
  m.right = values_.screen.right;
  if (leftMargin >= 0) m.left = leftMargin;
  // Orientation and scale mode are set before BeginWith reads ScaleWidth and ScaleHeight, so the
  // edges fit the landscape page in twips.
  if (paper) {
    target.setOrientation(Surface::kLandscape);
    target.setScaleMode(Surface::kTwips);
    target.setFontName("Times New Roman");
    target.setFontSize(10);
  } else {
    target.Cls();
  }
  BeginWith(target, paper, m, paper ? values_.barOffsetPaper : values_.barOffsetScreen);
}

void PlotFrame::BeginWith(Surface& target, bool paper, const PlotMargins& m, float offset) {
  s_ = &target;
  paper_ = paper;
  margins = m;
  barOffset = offset;
  elevOffset = 0;
  sw = static_cast<float>(target.ScaleWidth());
  sh = static_cast<float>(target.ScaleHeight());
  // With sw 15000, sh 10000 and margins left 1000, right 500, bottom 800, top 1200, the frame
  // spans x 1000 to 14500 and heights 800 to 8800.
  xL = margins.left;
  xR = sw - margins.right;
  yB = margins.bottom;
  yT = sh - margins.top;
}

void PlotFrame::FrameLines() {
  Surface& s = S();
  s.setDrawWidth(1);
  s.setDrawStyle(Surface::kSolid);
  s.Line(xL, Y(yB), xR, Y(yB));
  s.Line(xL, Y(yB), xL, Y(yT));
}

void PlotFrame::SetDepthAxis(double depthLo, double depthHi, double referenceElevation) {
  depth.Scale(depthLo, depthHi);
  refElev = referenceElevation;
}

void PlotFrame::ComputeScales() {
  // The axis ranges are never empty: the axis scaling widens an empty data range.
  sx = static_cast<float>((xR - xL) / (station.max - station.min));
  sy = static_cast<float>((yT - yB) / (depth.max - depth.min));
}

void PlotFrame::SectionLine(double s1, double z1, double s2, double z2) {
  S().Line(X(s1), Y(H(z1)), X(s2), Y(H(z2)));
}

void PlotFrame::SectionLine(double s1, double z1, double s2, double z2, long color) {
  S().Line(X(s1), Y(H(z1)), X(s2), Y(H(z2)), color);
}

void PlotFrame::LineH(double x1, double h1, double x2, double h2) { S().Line(x1, Y(h1), x2, Y(h2)); }

void PlotFrame::LineH(double x1, double h1, double x2, double h2, long color) {
  S().Line(x1, Y(h1), x2, Y(h2), color);
}

void PlotFrame::TextAt(double x, double h, const std::string& text, bool endLine) {
  S().setCurrentX(x);
  S().setCurrentY(Y(h));
  S().Print(text, endLine);
}

void PlotFrame::GroundLine(const std::vector<double>& xs, const std::vector<double>& zs) {
  Surface& s = S();
  s.setDrawWidth(paper_ ? 3 : 2);
  const long colour = paper_ ? PlotColor::kBlack : PlotColor::kRed;
  // Consecutive points are joined pairwise; zs must hold at least as many values as xs, and fewer
  // than two points draw nothing.
  for (size_t i = 0; i + 1 < xs.size(); ++i) SectionLine(xs[i], zs[i], xs[i + 1], zs[i + 1], colour);
  s.setDrawWidth(1);
}

void PlotFrame::ManningBar(const std::vector<ManningSegment>& segments) {
  if (segments.empty()) return;
  Surface& s = S();
  s.setDrawWidth(1);
  s.setDrawStyle(Surface::kSolid);
  // Dividers rise from dividerLift above the ground at each stretch's start and at the last
  // stretch's end, passing the bar by barOvershoot.
  const double barH = yT + barOffset;
  const double topH = yT + barOffset + values_.barOvershoot;
  const ManningSegment& last = segments.back();
  LineH(X(segments.front().x1), barH, X(last.x2), barH);
  for (const ManningSegment& seg : segments)
    LineH(X(seg.x1), H(seg.y1) + values_.dividerLift, X(seg.x1), topH);
  LineH(X(last.x2), H(last.y2) + values_.dividerLift, X(last.x2), topH);
  for (const ManningSegment& seg : segments) {
    const std::string text = rt::FormatGeneral(seg.n);
    const double mid = (X(seg.x1) + X(seg.x2)) / 2;
    // Each n is centred between its stretch's ends with its top at the bar's height, so it hangs
    // just below the bar line.
    TextAt(mid - s.TextWidth(text) / 2, barH, text);
  }
}

std::string PlotFrame::Label(double value, long decimals) {
  return rt::FormatFixed(value, static_cast<int>(decimals), true);
}

void PlotFrame::StationLabels() {
  Surface& s = S();
  const long n = station.intervals;
  const double th0 = s.TextHeight("0");
  for (long i = 0; i <= n; ++i) {
    // There is one label per grid line, intervals plus one, each centred on its x with its top
    // half a digit height below the frame's bottom edge.
    const double x = xL + i * (static_cast<double>(xR) - xL) / n;
    const double value = station.min + i * (station.max - station.min) / n;
    const std::string text = Label(value, station.decimals);
    TextAt(x - s.TextWidth(text) / 2, yB - th0 / 2, text);
  }
}

void PlotFrame::VerticalGrid(bool redrawRightEdge) {
  Surface& s = S();
  const long n = station.intervals;
  // The grid lines start 25 twips above the labels' top height and run up to the frame top.
  const double bottom = yB - s.TextHeight("0") / 2 + 25;
  s.setDrawWidth(1);
  s.setDrawStyle(paper_ ? Surface::kSolid : Surface::kDot);
  for (long i = 0; i <= n; ++i) {
    const double x = xL + i * (static_cast<double>(xR) - xL) / n;
    LineH(x, bottom, x, yT);
  }
  s.setDrawStyle(Surface::kSolid);
  if (redrawRightEdge) LineH(xR, bottom, xR, yT);
}

void PlotFrame::ElevationLabels() {
  Surface& s = S();
  const long n = depth.intervals;
  const double tw0 = s.TextWidth("0");
  for (long j = 0; j <= n; ++j) {
    const double h = yB + j * (static_cast<double>(yT) - yB) / n;
    const double value = refElev + depth.min + j * (depth.max - depth.min) / n;
    const std::string text = Label(value, 2);
    // Right-aligned one digit width left of the frame; topLabelX is overwritten on each pass, so
    // it keeps the x of the last label, which is the topmost one.
    topLabelX = xL - s.TextWidth(text) - tw0;
    // Adding half the text height centres the label on its grid line, because TextAt places the
    // text's top.
    TextAt(topLabelX, h + s.TextHeight(text) / 2, text);
  }
}

void PlotFrame::DepthLabels(long decimals) {
  Surface& s = S();
  const long n = depth.intervals;
  const double tw0 = s.TextWidth("0");
  for (long j = 0; j <= n; ++j) {
    const double h = yB + j * (static_cast<double>(yT) - yB) / n;
    const double value = depth.min + j * (depth.max - depth.min) / n;
    // Unlike the elevation labels, these carry no reference elevation; they sit one digit width
    // right of the frame.
    const std::string text = Label(value, decimals < 0 ? depth.decimals : decimals);
    TextAt(xR + tw0, h + s.TextHeight(text) / 2, text);
  }
}

void PlotFrame::HorizontalGrid(bool redrawTopEdge) {
  Surface& s = S();
  const long n = depth.intervals;
  const double reach = 0.8 * s.TextWidth("0");
  s.setDrawWidth(1);
  s.setDrawStyle(paper_ ? Surface::kSolid : Surface::kDot);
  for (long j = 0; j <= n; ++j) {
    const double h = yB + j * (static_cast<double>(yT) - yB) / n;
    LineH(xL - reach, h, xR + reach, h);
  }
  s.setDrawStyle(Surface::kSolid);
  if (redrawTopEdge) LineH(xL - reach, yT, xR + reach, yT);
}

void PlotFrame::ColouredTitle(const std::string& title, double x, double y, bool endLine) {
  Surface& s = S();
  s.setForeColor(paper_ ? PlotColor::kBlack : PlotColor::kBlue);
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.Print(title, endLine);
  s.setForeColor(PlotColor::kBlack);
}

void PlotFrame::StationTitle(const std::string& title) {
  Surface& s = S();
  const double x = (xL + xR) / 2.0 - s.TextWidth(title) / 2;
  // On paper the title's top is 1.6 digit heights below the frame's bottom edge; on screen it is
  // 1.5 title heights above the surface bottom.
  const double y = paper_ ? sh - (yB - 1.6 * s.TextHeight("0")) : sh - 1.5 * s.TextHeight(title);
  ColouredTitle(title, x, y, true);
}

double PlotFrame::UpperTitleTop(const std::string& title) const {
  return yT + barOffset + values_.barOvershoot + 1.5 * S().TextHeight(title);
}

void PlotFrame::UpperLeftTitle(const std::string& title, bool endLine, const std::string& centreOn) {
  Surface& s = S();
  const double x = paper_ ? xL - s.TextWidth(centreOn.empty() ? title : centreOn) / 2 : s.TextWidth("00");
  ColouredTitle(title, x, Y(UpperTitleTop(title)), endLine);
}

void PlotFrame::UpperRightTitle(const std::string& title) {
  Surface& s = S();
  // On screen the title ends two digit widths short of the surface's right edge; on paper it is
  // centred on the frame's right edge.
  const double x = paper_ ? xR - s.TextWidth(title) / 2 : sw - s.TextWidth(title) - s.TextWidth("00");
  ColouredTitle(title, x, Y(UpperTitleTop(title)), true);
}

void PlotFrame::TitleBlock(const std::string& title, double titleSize, const std::string& leftTitle, double gap,
                           const std::vector<std::string>& texts) {
  Surface& s = S();
  // Measured at size 10, before the title's font is set.
  const double x = xL - s.TextWidth(leftTitle) / 2;
  const double rowTop = UpperTitleTop(leftTitle);
  s.setFontSize(titleSize);
  s.setFontBold(true);
  s.setCurrentX(x);
  s.setCurrentY(Y(rowTop + 1.5 * s.TextHeight(title)));
  // The title is printed without ending the line, so CurrentX stays at its end, and the gap is
  // added from there.
  s.Print(title, false);
  s.setFontBold(false);
  s.setFontSize(10);
  s.setCurrentY(Y(rowTop + 1.5 * s.TextHeight()));
  s.setCurrentX(s.CurrentX() + gap);
  for (size_t i = 0; i < texts.size(); ++i) s.Print(texts[i], i + 1 == texts.size());
}
