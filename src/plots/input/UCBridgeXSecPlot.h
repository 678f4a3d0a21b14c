#pragma once
// The bridge cross-section as entered: the ground line, the bottom of the deck
// between the abutments and, on request, the project's piers as hatched boxes.
// On paper: "BRIDGE CROSS-SECTION" (or "... WITH PIERS") and the six site texts.
#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cBridgeXSection;
class cPiers;

class UCBridgeXSecPlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCBridgeXSecPlot(QWidget* parent = nullptr);

  // xdata: a section whose CheckData passed and whose ProcessRawData ran.
  // bPlotPiers draws the active piers and lets their tops raise the depth axis.
  void PlotTheData2(const cBridgeXSection& xdata, cPiers& piers, bool bPlotPiers);

  const PlotFrame& Frame() const { return frame_; }

  // Frame values shared by the bridge, road grade and scour plots.
  static PlotFrameValues FrameValues();

  // Shared with the scour plot: the ground line of the entered points, the
  // bottom of the deck when the section has it, and the piers as hatched boxes
  // from the lower ground under their two faces up to their tops.
  static void DrawGround(PlotFrame& f, const cBridgeXSection& xdata);
  static void DrawDeck(PlotFrame& f, const cBridgeXSection& xdata);
  static void DrawPierBox(PlotFrame& f, const cBridgeXSection& xdata, double station, double width, double top);

 private:
  PlotFrame frame_;
};
