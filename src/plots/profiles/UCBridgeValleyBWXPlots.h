#pragma once
// The backwater result of one design discharge on the valley and the bridge
// sections together, in valley stationing. On paper: "BACKWATER: BRIDGE &
// VALLEY" and the site line.
//
// The host sets mcBackWaterComps (a computed engine holding only the design
// discharge to draw), BridgeRiverValley (checked, with both processed
// sections), PlotWSLine and ToPrinter, then calls PlotTheData2. The relation's
// ElevOffSet text must hold a number: one that does not raises Type mismatch
// (13) after the frame lines.
#include <memory>

#include "plots/profiles/CombinedViewPlot.h"

class UCBridgeValleyBWXPlots : public CombinedViewPlot {
  Q_OBJECT
 public:
  explicit UCBridgeValleyBWXPlots(QWidget* parent = nullptr);

  // The computed result; row 1 is drawn.
  std::shared_ptr<cBackWater> mcBackWaterComps;

 protected:
  WSPlotResult ReadResult() const override;
  double HStar() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
