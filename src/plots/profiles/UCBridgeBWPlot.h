#pragma once
// The backwater result of one design discharge on the bridge section. On
// paper: "BACKWATER: BRIDGE" and the site line.
//
// The host sets mcBackWaterComps (a computed engine holding only the design
// discharge to draw), BridgeRiverValley (whose BXSection is the processed
// bridge section), PlotWSLine and ToPrinter, then calls PlotTheData2.
#include <memory>

#include "plots/profiles/BridgeViewPlot.h"

class UCBridgeBWPlot : public BridgeViewPlot {
  Q_OBJECT
 public:
  explicit UCBridgeBWPlot(QWidget* parent = nullptr);

  // The computed result; row 1 is drawn.
  std::shared_ptr<cBackWater> mcBackWaterComps;

 protected:
  WSPlotResult ReadResult() const override;
  double HStar() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
