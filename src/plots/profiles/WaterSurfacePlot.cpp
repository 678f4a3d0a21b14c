/*
 * Implements the shared steps of the water-surface plots: result rows read from the backwater
 * engines, axis extents, coordinate mapping, the section layers, water-surface lines, legends and
 * b-width markers. A drawing starts with BeginDrawing, which clears the combined-view mapping and
 * offset. One of the Extents methods then fixes the axes and scales, and only after that do X, XB,
 * HV and HB give valid positions. The layers record the title positions (tx_, axisTitleRight_,
 * axisTitleTop_) that Caption, TitleBlock and PrintLegend read, so a layer with an upper-left
 * title must come before the legend.
 */
#include "plots/profiles/WaterSurfacePlot.h"

#include <algorithm>

#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "model/cWSLine.h"
#include "model/cXSectionData.h"
#include "plots/PlotSite.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Frame sizes and bar offsets in twips for screen and paper, handed to every plot's PlotFrame at
// construction.
PlotFrameValues FamilyValues() {
  PlotFrameValues v;
  v.screen = {650, 600, 850, 750};
  v.paper = {1000, 2000, 1440, 750};
  v.barOffsetScreen = 100;
  v.barOffsetPaper = 100;
  v.barOvershoot = 50;
  v.dividerLift = 100;
  return v;
}

constexpr const char* kDepthTitle = "Depth (ft)";

}  // namespace

WSPlotResult WSPlotResult::FromBackwater(const cBackWater* engine, long i) {
  if (!engine) rt::Fail(rt::kObjectNotSet);
  const cBackWater& b = *engine;
  WSPlotResult r;
  r.RP = b.BW_RP(i);
  r.Q = b.BW_Q(i);
  r.ValleyStage = b.BW_ValleyStage(i);
  r.BridgeStage = b.BW_BridgeStage(i);
  r.Hbw = b.BW_Hbw(i);
  r.FreeBoard = b.BW_FreeBoard(i);
  r.An2 = b.BW_An2(i);
  r.An2Skew = b.BW_An2Skew(i);
  r.Vn2 = b.BW_Vn2(i);
  r.BridgeBElev = b.BW_BridgeBElev(i);
  r.BridgeBLeftStation = b.BW_BridgeBLeftStation(i);
  r.BridgeBRightStation = b.BW_BridgeBRightStation(i);
  r.ValleyBLeftStation = b.BW_ValleyBLeftStation(i);
  r.ValleyBRightStation = b.BW_ValleyBRightStation(i);
  r.Qa = b.BW_Qa(i);
  r.Qb = b.BW_Qb(i);
  r.Qc = b.BW_Qc(i);
  r.M = b.BW_M(i);
  r.Kb = b.BW_Kb(i);
  // The overtopping fields come from the engine itself; FromOvertopping then replaces QBridge with
  // the run's own value.
  r.HbwOT = b.BWOT_Hbw(i);
  r.Vn2OT = b.BWOT_Vn2(i);
  r.QBridge = b.BWOT_QBridge(i);
  return r;
}

WSPlotResult WSPlotResult::FromOvertopping(const cBackwaterOT* run, long i) {
  if (!run) rt::Fail(rt::kObjectNotSet);
  // Every field except the two overtopping discharges comes from the run's backwater engine row.
  WSPlotResult r = FromBackwater(run->Backwater().get(), i);
  r.QBridge = run->BWOT_QBridge(i);
  r.QOverTop = run->BWOT_QOT(i);
  return r;
}

WaterSurfacePlot::WaterSurfacePlot(View view, QWidget* parent)
    : PlotControl(parent), view_(view), frame_(FamilyValues()) {}

void WaterSurfacePlot::BeginDrawing(Surface& target) {
  // These are cleared so that a valley or bridge view drawn after a combined one neither
  // re-stations bridge points nor raises valley heights with stale values.
  mapping_ = nullptr;
  offset_ = 0;
  frame_.Begin(target, ToPrinter());
  frame_.FrameLines();
}

const cBridgeRiverValley& WaterSurfacePlot::Relation() const {
  if (!relation_) rt::Fail(rt::kObjectNotSet);
  return *relation_;
}

const cXSectionData& WaterSurfacePlot::RelationValley() const {
  const auto& valley = Relation().VXSection();
  if (!valley) rt::Fail(rt::kObjectNotSet);
  return *valley;
}

const cBridgeXSection& WaterSurfacePlot::RelationBridge() const {
  const auto& bridge = Relation().BXSection();
  if (!bridge) rt::Fail(rt::kObjectNotSet);
  return *bridge;
}

void WaterSurfacePlot::ValleyExtents(const cXSectionData& valley, std::optional<double> waterLevel) {
  frame_.SetStationAxis(valley.Xmin(), valley.Xmax());
  const float low = static_cast<float>(valley.Ymin());
  float top = static_cast<float>(valley.Ymax());
  // The 1 ft margin is added only when the water lies above the ground top; e.g. ground from 90 to
  // 100 with water at 100.5 gives a depth axis from 0 to 11.5 above 90.
  if (waterLevel && static_cast<float>(*waterLevel) > top) top = static_cast<float>(*waterLevel + 1);
  frame_.SetDepthAxis(0, static_cast<double>(top) - low, low);
  frame_.ComputeScales();
}

void WaterSurfacePlot::BridgeExtents(const cBridgeXSection& bridge, std::optional<double> waterLevel,
                                     cPiers* piers) {
  frame_.SetStationAxis(bridge.Xmin(), bridge.Xmax());
  const float low = static_cast<float>(bridge.Ymin());
  float top = static_cast<float>(bridge.Ymax());
  if (waterLevel && static_cast<float>(*waterLevel) > top) top = static_cast<float>(*waterLevel + 1);
  if (piers) {
    // Sorting first keeps SortedIndex valid for the loop below.
    piers->SortAscending();
    for (long i = 1; i <= piers->NumActivePiers(); ++i) {
      // A pier top plus 0.1 ft raises the top only when it is higher than the ground and the
      // water; no 1 ft margin is added for piers.
      const double pierTop = piers->PierTOP(piers->SortedIndex(i)) + 0.1;
      if (static_cast<float>(pierTop) > top) top = static_cast<float>(pierTop);
    }
  }
  frame_.SetDepthAxis(0, static_cast<double>(top) - low, low);
  frame_.ComputeScales();
}

void WaterSurfacePlot::CombinedExtents(const cBridgeRiverValley& relation, std::optional<double> bridgeWater,
                                       std::optional<double> valleyWater) {
  if (!relation.VXSection() || !relation.BXSection()) rt::Fail(rt::kObjectNotSet);
  const cXSectionData& valley = *relation.VXSection();
  const cBridgeXSection& bridge = *relation.BXSection();
  // A text that is not a number raises Type mismatch here, before anything but the frame lines is drawn.
  offset_ = rt::ToDouble(relation.ElevOffSet()) + relation.DatumAdjustment();
  // From here on, XB re-stations bridge points through the relation until the next BeginDrawing.
  mapping_ = &relation;

  double start = valley.Xmin();
  double end = valley.Xmax();
  const double bridgeStart = relation.AdjustedX(bridge.Xmin());
  const double bridgeEnd = relation.AdjustedX(bridge.Xmax());
  if (bridgeStart < start) start = bridgeStart;
  if (bridgeEnd > end) end = bridgeEnd;
  frame_.SetStationAxis(start, end);

  float low = static_cast<float>(valley.Ymin() + offset_);
  float high = static_cast<float>(valley.Ymax() + offset_);
  // The extents are compared in single precision; depth 0 is the bridge's
  // lowest ground as entered, so the elevation labels read the bridge's own values.
  const double bridgeBottom = bridge.Ymin();
  const float bridgeLow = static_cast<float>(bridgeBottom);
  const float bridgeHigh = static_cast<float>(bridge.Ymax());
  if (bridgeLow < low) low = bridgeLow;
  if (bridgeHigh > high) high = bridgeHigh;
  if (bridgeWater && static_cast<float>(*bridgeWater) > high) high = static_cast<float>(*bridgeWater + 1);
  if (valleyWater && static_cast<float>(*valleyWater + offset_) > high)
    high = static_cast<float>(*valleyWater + offset_ + 1);

  // Depth is measured from the bridge's lowest ground, so when the raised valley dips lower the
  // axis starts below zero; e.g. a bridge low of 100 and a raised valley low of 98.5 give a depth
  // minimum of -1.5.
  const double lowDepth = bridgeLow > low ? static_cast<double>(low) - bridgeBottom : 0.0;
  frame_.SetDepthAxis(lowDepth, static_cast<double>(high) - bridgeBottom, bridgeBottom);
  frame_.ComputeScales();
}

// A linear map: the axis minimum lands on the left frame edge xL, with sx twips per foot.
double WaterSurfacePlot::X(double station) const { return (station - frame_.station.min) * frame_.sx + frame_.xL; }

double WaterSurfacePlot::XB(double bridgeStation) const {
  return X(mapping_ ? mapping_->AdjustedX(bridgeStation) : bridgeStation);
}

double WaterSurfacePlot::HV(double elevation) const {
  // The offset is added before the reference is subtracted, so in the combined view a valley
  // elevation sits at its raised height; in the other views offset_ is 0.
  return (elevation + offset_ - frame_.refElev - frame_.depth.min) * frame_.sy + frame_.yB;
}

double WaterSurfacePlot::HB(double elevation) const {
  // Bridge elevations are drawn as entered; with refElev at the bridge low and depth.min at 0, the
  // bridge bottom lands on yB.
  return (elevation - frame_.refElev - frame_.depth.min) * frame_.sy + frame_.yB;
}

// Station labels, vertical grid, elevation and depth labels, horizontal grid.
// Both section layers draw them, so a view with one layer has a whole frame.
// On screen the right and top edges are drawn once more, solid, over the dotted grid.
void WaterSurfacePlot::GridAndLabels(int depthDecimals) {
  PlotFrame& f = frame_;
  f.StationLabels();
  f.VerticalGrid(!Paper());
  f.ElevationLabels();
  // The left edge of the topmost elevation label places the printed title and legend.
  tx_ = static_cast<float>(f.topLabelX);
  f.DepthLabels(depthDecimals);
  f.HorizontalGrid(!Paper());
}

void WaterSurfacePlot::ColouredText(const std::string& text, double x, double y) {
  Surface& s = S();
  s.setForeColor(Paper() ? PlotColor::kBlack : PlotColor::kBlue);
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.Print(text, true);
  s.setForeColor(PlotColor::kBlack);
}

void WaterSurfacePlot::UpperLeftTitle(const std::string& title) {
  Surface& s = S();
  // On screen the title starts two digit widths from the left edge.
  const double x = Paper() ? tx_ : s.TextWidth("00");
  const double y = Y(frame_.UpperTitleTop(title));
  // Caption and the screen legend start 200 twips after this right edge, level with this top.
  axisTitleRight_ = static_cast<float>(x + s.TextWidth(title));
  axisTitleTop_ = static_cast<float>(y);
  ColouredText(title, x, y);
}

void WaterSurfacePlot::UpperRightTitle() {
  Surface& s = S();
  ColouredText(kDepthTitle, frame_.sw - s.TextWidth(kDepthTitle) - s.TextWidth("00"),
               Y(frame_.UpperTitleTop(kDepthTitle)));
}

void WaterSurfacePlot::Caption(const std::string& text) {
  Surface& s = S();
  s.setForeColor(PlotColor::kBlack);
  s.setCurrentX(axisTitleRight_ + 200);
  s.setCurrentY(axisTitleTop_);
  s.Print(text, true);
}

void WaterSurfacePlot::TitleBlock(const std::string& title, double factor) {
  Surface& s = S();
  s.setCurrentX(tx_);
  s.setFontSize(11);
  s.setFontBold(true);
  // The title sits factor title heights above the upper-left title, measured in the 11-point bold
  // font.
  s.setCurrentY(axisTitleTop_ - factor * s.TextHeight(title));
  s.Print(title, false);
  s.setFontBold(false);
  s.setFontSize(10);
  // The y is set again in the 10-point font, so the site line starts at a height measured in the
  // smaller font.
  s.setCurrentY(axisTitleTop_ - factor * s.TextHeight(title));
  // The site line starts 250 twips after wherever printing the title left CurrentX.
  s.setCurrentX(s.CurrentX() + 250);
  s.Print(PlotSite::Line(), true);
  s.Print("", true);
}

void WaterSurfacePlot::ValleyLayer(const cXSectionData& valley, const LayerTitles& titles) {
  Surface& s = S();
  PlotFrame& f = frame_;

  const long n = valley.NumDataPoints() - 1;
  s.setDrawWidth(Paper() ? 3 : 2);
  const long ground = Paper() ? PlotColor::kBlack : PlotColor::kRed;
  for (long i = 1; i < n; ++i)
    s.Line(X(valley.GetPointX(i)), Y(HV(valley.GetPointY(i))), X(valley.GetPointX(i + 1)),
           Y(HV(valley.GetPointY(i + 1))), ground);
  s.setDrawWidth(1);

  // The Manning-n bar close above the frame, its dividers rising from 100 twips above the ground.
  const long m = valley.NumMannPlotSegments();
  // A section without Manning segments gets no bar at all.
  if (m >= 1) {
    const double barH = f.yT + f.barOffset;
    // The bar sits barOffset above the frame top yT, and its dividers overshoot the bar by
    // barOvershoot twips.
    const double topH = barH + f.Values().barOvershoot;
    const double lift = f.Values().dividerLift;
    f.LineH(X(valley.GetMannPlotSegmentX1(1)), barH, X(valley.GetMannPlotSegmentX2(m)), barH);
    for (long i = 1; i <= m; ++i) {
      const double x = X(valley.GetMannPlotSegmentX1(i));
      // Each divider rises from the segment's ground height plus the lift; both ends are heights
      // measured upward.
      f.LineH(x, HV(valley.GetMannPlotSegmentY1(i)) + lift, x, topH);
    }
    const double xLast = X(valley.GetMannPlotSegmentX2(m));
    // The last segment's right end gets its own divider, so m segments have m+1 dividers.
    f.LineH(xLast, HV(valley.GetMannPlotSegmentY2(m)) + lift, xLast, topH);
    for (long i = 1; i <= m; ++i) {
      const std::string text = rt::FormatGeneral(valley.GetMannPlotSegmentMannN(i));
      const double mid = (X(valley.GetMannPlotSegmentX1(i)) + X(valley.GetMannPlotSegmentX2(i))) / 2;
      // Each n value is centred on its segment at the bar's height.
      f.TextAt(mid - s.TextWidth(text) / 2, barH, text);
    }
  }

  GridAndLabels(-1);
  // An empty string skips that title, so a layer drawn second can leave the first layer's titles
  // in place.
  if (!titles.bottom.empty()) f.StationTitle(titles.bottom);
  UpperRightTitle();
  if (!titles.upperLeft.empty()) UpperLeftTitle(titles.upperLeft);
  if (!titles.caption.empty()) Caption(titles.caption);
  if (Paper() && !titles.paperTitle.empty())
    TitleBlock(titles.paperTitle, titles.titleFactor > 0 ? titles.titleFactor : (plotWSLine_ ? 2.5 : 1.5));
}

void WaterSurfacePlot::BridgeLayer(const cBridgeXSection& bridge, const LayerTitles& titles) {
  Surface& s = S();
  PlotFrame& f = frame_;

  const long n = bridge.NumDataPoints() - 1;
  s.setDrawWidth(Paper() ? 3 : 2);
  // On screen, cyan is used only in the combined view, which sets the bridge apart from the red
  // valley.
  const long ground = Paper() ? PlotColor::kBlack : (view_ == View::Combined ? PlotColor::kCyan : PlotColor::kRed);
  for (long i = 1; i < n; ++i)
    s.Line(XB(bridge.GetPointX(i)), Y(HB(bridge.GetPointY(i))), XB(bridge.GetPointX(i + 1)),
           Y(HB(bridge.GetPointY(i + 1))), ground);
  s.setDrawWidth(1);

  // The bridge layer draws the grid and labels again, so in the combined view they come after both
  // ground lines.
  GridAndLabels(depthTwoDecimals_ ? 2 : -1);
  if (!titles.upperLeft.empty()) UpperLeftTitle(titles.upperLeft);
  if (!titles.caption.empty()) Caption(titles.caption);
  UpperRightTitle();
  if (!titles.bottom.empty()) f.StationTitle(titles.bottom);

  if (bridge.ValidDeckData()) {
    std::vector<double> deck;
    // deck holds x1, y1, x2, y2 of the low chord, in bridge stations and elevations.
    bridge.LowerDeckData(deck);
    // On paper the low chord is narrower than the ground in the combined views only.
    s.setDrawWidth(Paper() && view_ != View::Combined ? 3 : 2);
    s.Line(XB(deck[0]), Y(HB(deck[1])), XB(deck[2]), Y(HB(deck[3])), Paper() ? PlotColor::kBlack : PlotColor::kGreen);
    s.setDrawWidth(1);
  }

  if (Paper() && !titles.paperTitle.empty())
    TitleBlock(titles.paperTitle, titles.titleFactor > 0 ? titles.titleFactor : (plotWSLine_ ? 2.5 : 1.5));
}

void WaterSurfacePlot::PierBoxes(const cBridgeXSection& bridge, cPiers& piers) {
  Surface& s = S();
  // Hatching applies only to the boxes and is reset afterwards.
  s.setFillStyle(Surface::kFillDownwardDiagonal);
  piers.SortAscending();
  for (long i = 1; i <= piers.NumActivePiers(); ++i) {
    const long k = piers.SortedIndex(i);
    const double half = piers.PierWidth(k) / 2;
    const double station = piers.PierStation(k);
    // Beyond the section's ends the ground is that of the nearer end point.
    const double bottom = std::min(bridge.ElevFromStation(station - half), bridge.ElevFromStation(station + half));
    // The boxes are re-stationed through XB, so in the combined view they follow the bridge.
    s.Box(XB(station - half), Y(HB(bottom)), XB(station + half), Y(HB(piers.PierTOP(k))), PlotColor::kBlack);
  }
  s.setFillStyle(Surface::kFillTransparent);
}

template <class MapX, class MapH>
long WaterSurfacePlot::DrawStretches(const cWSLine& lines, const WaterSurface& w, MapX mapX, MapH mapH) {
  Surface& s = S();
  const long count = lines.NumberOfLines();
  const long colour = Paper() ? PlotColor::kBlack : w.screenColor;
  s.setDrawWidth(Paper() ? 4 : w.screenWidth);
  for (long k = 1; k <= count; ++k)
    s.Line(mapX(lines.GetLinePoint(k, 1)), Y(mapH(lines.GetLinePoint(k, 2))), mapX(lines.GetLinePoint(k, 3)),
           Y(mapH(lines.GetLinePoint(k, 4))), colour);
  s.setDrawWidth(1);
  // Returns the number of stretches drawn; there is no label when nothing is wet or the label is
  // empty.
  if (count == 0 || w.label.empty()) return count;

  // LastRight labels the last stretch; the other two places label the first one.
  const long k = w.place == LabelPlace::LastRight ? count : 1;
  const double x1 = lines.GetLinePoint(k, 1);
  const double x2 = lines.GetLinePoint(k, 3);
  double x = 0;
  switch (w.place) {
    case LabelPlace::FirstMiddle: x = mapX((x1 + x2) / 2) - s.TextWidth(w.label) / 2; break;
    case LabelPlace::FirstLeft: x = mapX(x1); break;
    case LabelPlace::LastRight: x = mapX(x2); break;
  }
  const double lineY = Y(mapH(lines.GetLinePoint(k, 2)));
  s.setCurrentX(x);
  // The label's height comes from the left end of the chosen stretch; with standsOnLine its bottom
  // rests on the line.
  s.setCurrentY(w.standsOnLine ? lineY - s.TextHeight(w.label) : lineY);
  s.Print(w.label, true);
  return count;
}

long WaterSurfacePlot::WaterSurfaceOn(const cXSectionData& valley, const WaterSurface& w) {
  cWSLine lines;
  lines.setWSElev(w.level);
  // The section fills lines with the wet stretches at the given level, each given as x1, y1, x2,
  // y2 in section coordinates.
  valley.GetWSPlotLines(lines);
  return DrawStretches(
      lines, w, [this](double s) { return X(s); }, [this](double z) { return HV(z); });
}

long WaterSurfacePlot::WaterSurfaceOn(const cBridgeXSection& bridge, const WaterSurface& w) {
  cWSLine lines;
  lines.setWSElev(w.level);
  bridge.GetWSPlotLines(lines);
  return DrawStretches(
      lines, w, [this](double s) { return XB(s); }, [this](double z) { return HB(z); });
}

std::string WaterSurfacePlot::Number(double value, int decimals) { return rt::FormatFixed(value, decimals, true); }

std::string WaterSurfacePlot::LegendText(const std::string& rp, const std::vector<LegendItem>& items) {
  std::string text = "RP = " + rp;
  // E.g. rp "100" with {", Q = ", 234.6, 0} gives "RP = 100, Q = 235".
  for (const LegendItem& item : items) text += item.caption + Number(item.value, item.decimals);
  return text;
}

void WaterSurfacePlot::PrintLegend(const std::string& text) {
  Surface& s = S();
  if (Paper()) {
    s.setCurrentX(tx_);
    // On paper the legend sits 1.25 text heights above the upper-left title's top, below the title
    // block.
    s.setCurrentY(axisTitleTop_ - 1.25 * s.TextHeight("QQ"));
  } else {
    s.setCurrentX(axisTitleRight_ + 200);
    s.setCurrentY(axisTitleTop_);
  }
  s.Print(text, true);
}

void WaterSurfacePlot::BMarker(double x, double footH, double topH, bool left) {
  Surface& s = S();
  const PlotFrame& f = frame_;
  // The circle radius is one hundredth of the shorter frame side; e.g. a frame of 8000 by 5000
  // twips gives 50.
  const double r = std::min(f.xR - f.xL, f.yT - f.yB) / 100.0;
  s.setDrawWidth(Paper() ? 3 : 2);
  s.Line(x, Y(footH), x, Y(topH), PlotColor::kBlack);
  s.setDrawWidth(1);
  s.Circle(x, Y(footH), r);
  const std::string label = left ? "b-Left" : "b-Right";
  s.setCurrentX(left ? x - s.TextWidth(label) - 25 : x + 25);
  s.setCurrentY(Y(topH - s.TextHeight(label)));
  s.Print(label, true);
}

void WaterSurfacePlot::ValleyBData(const cXSectionData& valley) {
  const WSPlotResult& r = result_;
  // No flow area under the skew: the row carries no b-stations and no reach
  // discharges (they read 0), so there is nothing to mark.
  if (r.NoBWidthResult()) return;
  Surface& s = S();
  const PlotFrame& f = frame_;
  const double sL = r.ValleyBLeftStation;
  const double sR = r.ValleyBRightStation;
  // The marker feet rest on the valley ground at each b-station (raised through HV in the combined
  // view), and the markers reach the frame top yT.
  BMarker(X(sL), HV(valley.BottomElevFromStation(sL)), f.yT, true);
  BMarker(X(sR), HV(valley.BottomElevFromStation(sR)), f.yT, false);
  s.setDrawWidth(1);

  const auto reach = [&](const std::string& prefix, double q, double station) {
    const std::string text = prefix + Number(q, 0);
    s.setCurrentX(X(station) - s.TextWidth(text) / 2);
    // The reach discharges print two text heights below the frame top.
    s.setCurrentY(Y(f.yT - 2 * s.TextHeight(text)));
    s.Print(text, true);
  };
  // Qa is centred between the axis start and b-Left, Qb between the markers, and Qc between
  // b-Right and the axis end; e.g. an axis from 0 to 400 with b-stations at 120 and 280 centres
  // them at 60, 200 and 340.
  reach("Qa=", r.Qa, (f.station.min + sL) / 2);
  reach("Qb=", r.Qb, (sL + sR) / 2);
  reach("Qc=", r.Qc, (f.station.max + sR) / 2);
}
