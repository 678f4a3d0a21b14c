#pragma once
// The water-surface plot family: cross-section views of the crossing drawn to
// scale with the water surfaces of one result, a one-line legend and, on paper,
// a title block with the site line. Three views share this design:
//   - valley: the valley section in its own stationing and elevations;
//   - bridge: the bridge section in bridge stationing, with its piers;
//   - combined: both sections in valley stationing and bridge elevations: the
//     valley raised by the elevation offset plus the datum adjustment, the
//     bridge re-stationed through cBridgeRiverValley::AdjustedX.
// The vertical axis is a depth axis above a reference elevation (the lowest
// ground of the section that sets the elevations); elevations are labelled on
// the left, depths on the right.
//
// Each member control draws through the steps below in its own order with its
// own titles, pens and legend. All positions are twips; heights are measured
// upward from the bottom edge of the target and drawn at ScaleHeight - height.
// Extents are compared and held in single precision, as the plots always have.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cXSectionData;
class cBridgeXSection;
class cBridgeRiverValley;
class cBackWater;
class cBackwaterOT;
class cPiers;
class cWSLine;

// The values of one design discharge that the backwater plots draw (row 1 of
// the engine the host computed for the plot).
struct WSPlotResult {
  std::string RP;
  double Q = 0;
  double ValleyStage = 0;
  double BridgeStage = 0;
  double Hbw = 0;  // -1: no flow area under the skew, no b-width result
  double FreeBoard = 0;
  double An2 = 0;
  double An2Skew = 0;
  double Vn2 = 0;
  double BridgeBElev = 0;
  double BridgeBLeftStation = 0;
  double BridgeBRightStation = 0;
  double ValleyBLeftStation = 0;
  double ValleyBRightStation = 0;
  double Qa = 0;
  double Qb = 0;
  double Qc = 0;
  double M = 0;
  double Kb = 0;
  // With roadway overtopping: the bridge share and its h* and velocity.
  double QBridge = 0;
  double QOverTop = 0;
  double HbwOT = 0;
  double Vn2OT = 0;

  // Row i of a computed engine; Object not set (91) without one.
  static WSPlotResult FromBackwater(const cBackWater* engine, long i = 1);
  // Row i of a computed overtopping run and of its backwater engine.
  static WSPlotResult FromOvertopping(const cBackwaterOT* run, long i = 1);

  // A row without b-width result: its b-stations and reach discharges are 0.
  bool NoBWidthResult() const { return Hbw == -1; }
};

class WaterSurfacePlot : public PlotControl {
  Q_OBJECT
 public:
  // Draw the water surfaces and the legend; on paper it also raises the title block.
  bool PlotWSLine() const { return plotWSLine_; }
  void setPlotWSLine(bool value) { plotWSLine_ = value; }

  // The relation whose sections are drawn (VXSection, BXSection; both
  // processed), with the offset, datum adjustment and AdjustedX that place the
  // bridge in the valley's frame. The valley stage plot takes its section
  // through a property of its own instead.
  const std::shared_ptr<cBridgeRiverValley>& BridgeRiverValley() const { return relation_; }
  void setBridgeRiverValley(std::shared_ptr<cBridgeRiverValley> value) { relation_ = std::move(value); }

  // The drawing state of the last drawing.
  const PlotFrame& Frame() const { return frame_; }
  double ElevationOffset() const { return offset_; }
  float TitleX() const { return tx_; }
  float AxisTitleRight() const { return axisTitleRight_; }
  float AxisTitleTop() const { return axisTitleTop_; }

  // Tests: draw this result in place of the one read from the result object
  // (nullopt reads the result object again).
  void UseResultForTests(std::optional<WSPlotResult> result) { resultOverride_ = std::move(result); }

 protected:
  enum class View { Valley, Bridge, Combined };
  WaterSurfacePlot(View view, QWidget* parent);

  View view() const { return view_; }
  // The relation and its sections; Object not set (91) when one is missing.
  const cBridgeRiverValley& Relation() const;
  const cXSectionData& RelationValley() const;
  const cBridgeXSection& RelationBridge() const;
  Surface& S() const { return frame_.S(); }
  bool Paper() const { return frame_.Paper(); }
  const WSPlotResult& Result() const { return result_; }
  // The result to draw: the test override, else `read` (called only then).
  template <class Read>
  void LoadResult(Read read) {
    result_ = resultOverride_ ? *resultOverride_ : read();
  }

  // Target, margins, frame edges and the frame's bottom and left lines on
  // `target` (the control's Target(), which the caller has put under a PaperJob).
  void BeginDrawing(Surface& target);

  // Extents. Valley view: the valley's stations; elevations from its lowest
  // point up to its highest or, when `waterLevel` lies above that (single
  // precision), the water level + 1 ft. Bridge view: the same on the bridge
  // section, then every active pier top + 0.1 ft that lies above.
  void ValleyExtents(const cXSectionData& valley, std::optional<double> waterLevel);
  void BridgeExtents(const cBridgeXSection& bridge, std::optional<double> waterLevel, cPiers* piers);
  // Combined view: `relation` maps the bridge into the valley's frame; the
  // offset is its ElevOffSet text as a number (Type mismatch (13) when it is
  // not one) plus its datum adjustment. `bridgeWater` and `valleyWater` (the
  // valley level before the offset) raise the top as in the other views.
  void CombinedExtents(const cBridgeRiverValley& relation, std::optional<double> bridgeWater,
                       std::optional<double> valleyWater);
  // The drawing state, for a member that adjusts an axis after the extents.
  PlotFrame& MutableFrame() { return frame_; }

  // Positions: x of a valley station and of a bridge station (re-stationed in
  // the combined view); height of a valley elevation (with the offset) and of
  // a bridge elevation; target y of a height.
  double X(double station) const;
  double XB(double bridgeStation) const;
  double HV(double elevation) const;
  double HB(double elevation) const;
  double Y(double height) const { return frame_.sh - height; }

  // What a section layer prints besides its ground line, labels and grid.
  struct LayerTitles {
    std::string bottom;      // station title; "" none
    std::string upperLeft;   // elevation title; "" none
    std::string caption;     // text 200 twips after the upper-left title; "" none
    std::string paperTitle;  // title of the printed page; "" no title block
    double titleFactor = 0;  // title block height in title heights; 0: 2.5 with PlotWSLine, else 1.5
  };
  // The valley layer: ground line, Manning-n bar, labels, grid, titles (bottom,
  // "Depth (ft)", upper-left) and the title block.
  void ValleyLayer(const cXSectionData& valley, const LayerTitles& titles);
  // The bridge layer: ground line, labels, grid, titles (upper-left, caption,
  // "Depth (ft)", bottom), low chord and the title block.
  void BridgeLayer(const cBridgeXSection& bridge, const LayerTitles& titles);
  // The active piers as hatched boxes from the lower ground under their faces to their tops.
  void PierBoxes(const cBridgeXSection& bridge, cPiers& piers);

  // One water surface: the wet stretches of a section at `level`, and once,
  // when there is a stretch, its label.
  enum class LabelPlace { FirstMiddle, FirstLeft, LastRight };
  struct WaterSurface {
    double level = 0;
    long screenColor = 0;
    int screenWidth = 1;
    std::string label;
    LabelPlace place = LabelPlace::FirstMiddle;
    bool standsOnLine = false;  // the label's bottom on the line (else its top)
  };
  long WaterSurfaceOn(const cXSectionData& valley, const WaterSurface& w);
  long WaterSurfaceOn(const cBridgeXSection& bridge, const WaterSurface& w);

  // Legend texts: "caption" followed by the value with fixed decimals, the
  // regional defaults (leading zero, minus sign, digit grouping).
  struct LegendItem {
    std::string caption;
    double value;
    int decimals;
  };
  static std::string LegendText(const std::string& rp, const std::vector<LegendItem>& items);
  static std::string Number(double value, int decimals);
  // Screen: after the upper-left title, on its line; paper: at the title's x,
  // between the title block and the upper-left title.
  void PrintLegend(const std::string& text);

  // A b-width marker: a black line at x from height footH up to topH, a circle
  // on its foot and "b-Left" left of the line or "b-Right" right of it, its
  // top one text height below the line's upper end.
  void BMarker(double x, double footH, double topH, bool left);
  // The valley and combined views' markers at the valley b-stations, on the
  // (raised) valley ground, up to the frame top, with the reach discharges
  // Qa, Qb and Qc. A row without b-width result has nothing to mark.
  void ValleyBData(const cXSectionData& valley);

  // Depth labels of the bridge layer with the fixed two-decimal pattern in
  // place of the depth axis's decimals.
  void setDepthLabelsTwoDecimals(bool value) { depthTwoDecimals_ = value; }

 private:
  // depthDecimals: -1 the depth axis's own decimals.
  void GridAndLabels(int depthDecimals);
  void UpperLeftTitle(const std::string& title);
  void UpperRightTitle();
  void Caption(const std::string& text);
  void TitleBlock(const std::string& title, double factor);
  void ColouredText(const std::string& text, double x, double y);
  template <class MapX, class MapH>
  long DrawStretches(const cWSLine& lines, const WaterSurface& w, MapX mapX, MapH mapH);

  View view_;
  PlotFrame frame_;
  std::shared_ptr<cBridgeRiverValley> relation_;
  bool plotWSLine_ = false;
  bool depthTwoDecimals_ = false;
  const cBridgeRiverValley* mapping_ = nullptr;  // combined view, during a drawing
  double offset_ = 0;
  float tx_ = 0, axisTitleRight_ = 0, axisTitleTop_ = 0;
  WSPlotResult result_;
  std::optional<WSPlotResult> resultOverride_;
};
