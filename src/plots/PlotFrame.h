#pragma once
// The frame that every plot of a section to scale shares: the choice of target
// (the control's picture or one landscape printer page), the margins, the frame
// edges, the station axis and the depth axis above a reference elevation with
// their labels and grid, the axis titles, the Manning-n bar above the frame and
// the printed title block with the site texts.
//
// Each plot keeps its own values (margins, bar offset, the gap before the site
// texts, its titles) and its own order of drawing: it calls the steps below in
// that order. All positions are twips. Heights are measured upward from the
// bottom edge of the surface; a height h is drawn at y = ScaleHeight - h.
// Margins, frame edges and scales are held in single precision, as the plots
// have always computed them; axis limits and the reference elevation in double.
#include <string>
#include <vector>

#include "platform/Surface.h"

// Colours the plots use (0xBBGGRR).
namespace PlotColor {
inline constexpr long kBlack = 0x000000;
inline constexpr long kRed = 0x0000FF;
inline constexpr long kGreen = 0x00FF00;
inline constexpr long kBlue = 0xFF0000;
inline constexpr long kCyan = 0xFFFF00;
inline constexpr long kWhite = 0xFFFFFF;
}  // namespace PlotColor

struct PlotMargins {
  float bottom = 0, top = 0, left = 0, right = 0;
};

// One plot control's frame values.
struct PlotFrameValues {
  PlotMargins screen;
  PlotMargins paper;
  float barOffsetScreen = 100;  // height of the Manning-n bar above the frame top
  float barOffsetPaper = 100;
  float barOvershoot = 50;  // how far the dividers rise above the bar
  float dividerLift = 100;  // how far above the ground a divider starts
};

// An axis as modTools::GetAxisScale gives it.
struct PlotAxis {
  double min = 0, max = 0;
  long intervals = 0, decimals = 0;
  void Scale(double dataMin, double dataMax);
};

// One Manning-n stretch of a valley section: its first and last ground point and its n.
struct ManningSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, n = 0;
};

// Ends a paper drawing with EndDoc when it completes; a drawing that stops
// early (a failure, or a plot that gives up) abandons its page instead, so
// nothing half-printed waits for the next print. On screen it does nothing.
class PaperJob {
 public:
  explicit PaperJob(Surface& target) : target_(target) {}
  ~PaperJob();
  PaperJob(const PaperJob&) = delete;
  PaperJob& operator=(const PaperJob&) = delete;
  void End();

 private:
  Surface& target_;
  bool ended_ = false;
};

class PlotFrame {
 public:
  // The margins start at the screen values.
  explicit PlotFrame(const PlotFrameValues& values);

  const PlotFrameValues& Values() const { return values_; }

  // Target set-up. Paper: landscape, "Times New Roman" 10, the paper margins
  // and bar offset. Screen: the picture is cleared; the screen margins and bar
  // offset. Then the surface size and the frame edges. `leftMargin`, when
  // given (>= 0), replaces the target's left margin.
  void Begin(Surface& target, bool paper, float leftMargin = -1);
  // Only the surface size and the frame edges, for a plot that sets its target up itself.
  void BeginWith(Surface& target, bool paper, const PlotMargins& margins, float barOffset);

  Surface& S() const { return *s_; }
  bool Paper() const { return paper_; }

  // The frame's bottom and left edges, solid, width 1, in the target's ForeColor.
  void FrameLines();

  // Axes: the station axis over [lo, hi]; the depth axis over [depthLo, depthHi]
  // above the reference elevation; then the two scales.
  void SetStationAxis(double lo, double hi) { station.Scale(lo, hi); }
  void SetDepthAxis(double depthLo, double depthHi, double referenceElevation);
  void ComputeScales();

  // Positions: x of a station, height of an elevation (raised by elevOffset,
  // above the reference elevation and the depth axis minimum), target y of a height.
  double X(double s) const { return (s - station.min) * sx + xL; }
  double H(double z) const { return (z + elevOffset - refElev - depth.min) * sy + yB; }
  double Y(double height) const { return sh - height; }

  // A line between two section points (station, elevation).
  void SectionLine(double s1, double z1, double s2, double z2);
  void SectionLine(double s1, double z1, double s2, double z2, long color);
  // A line between two heights on the target.
  void LineH(double x1, double h1, double x2, double h2);
  void LineH(double x1, double h1, double x2, double h2, long color);
  // Prints text with its top-left corner at x and height h.
  void TextAt(double x, double h, const std::string& text, bool endLine = true);

  // The ground line through the points, width 2 red on screen, 3 black on paper; then width 1.
  void GroundLine(const std::vector<double>& xs, const std::vector<double>& zs);

  // The Manning-n bar with its dividers and the n of each stretch.
  void ManningBar(const std::vector<ManningSegment>& segments);

  // Station labels under the frame, then the vertical grid (dotted on screen)
  // with the right edge drawn once more, solid.
  void StationLabels();
  void VerticalGrid(bool redrawRightEdge = true);
  // Labels at the depth axis's heights: elevations on the left with 2
  // decimals, depths on the right with the depth axis's decimals.
  // The x of the topmost elevation label is kept in topLabelX.
  void ElevationLabels();
  // decimals < 0: the depth axis's decimals.
  void DepthLabels(long decimals = -1);
  // The horizontal grid at the label heights; the topmost line is the top edge
  // (dotted on screen unless redrawTopEdge draws it once more, solid).
  void HorizontalGrid(bool redrawTopEdge = false);

  // Axis titles: blue on screen, black on paper, ForeColor black after each.
  void StationTitle(const std::string& title);
  // The upper left title: at TW("00") on screen; on paper centred on the left
  // edge by the width of `centreOn` (the title itself when empty).
  void UpperLeftTitle(const std::string& title, bool endLine = true, const std::string& centreOn = "");
  void UpperRightTitle(const std::string& title);
  // Height of the top of the upper title row for the current font.
  double UpperTitleTop(const std::string& title) const;

  // Paper title block: the title in `titleSize` bold starting where the
  // printed left axis title (`leftTitle`, measured at size 10) starts, 1.5
  // title heights above the upper title row, then at size 10 the texts on the
  // same line, the first `gap` twips after the end of the title.
  void TitleBlock(const std::string& title, double titleSize, const std::string& leftTitle, double gap,
                  const std::vector<std::string>& texts);

  // Label text of an axis value: fixed decimals, leading zero, minus sign, digit grouping.
  static std::string Label(double value, long decimals);

  // Drawing state, recomputed by every drawing.
  PlotMargins margins;
  float barOffset = 0;
  float sw = 0, sh = 0;            // ScaleWidth, ScaleHeight of the target
  float xL = 0, xR = 0, yB = 0, yT = 0;
  PlotAxis station, depth;
  double refElev = 0;
  // Added to every elevation drawn: the valley layer of a view that shows the
  // valley raised onto the bridge's datum sets it, other layers leave it 0.
  double elevOffset = 0;
  float sx = 0, sy = 0;
  double topLabelX = 0;  // x of the topmost elevation label

 private:
  void ColouredTitle(const std::string& title, double x, double y, bool endLine);
  PlotFrameValues values_;
  Surface* s_ = nullptr;
  bool paper_ = false;
};
