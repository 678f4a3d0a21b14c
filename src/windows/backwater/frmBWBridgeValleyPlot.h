#pragma once
// "Backwater: Bridge - Valley Plot": both sections of one computed backwater
// result together, in valley stationing. Loaded, hidden, at start-up.
#include "plots/profiles/UCBridgeValleyBWXPlots.h"
#include "windows/PlotWindowFrame.h"

class frmBWBridgeValleyPlot : public PlotWindowOf<frmBWBridgeValleyPlot> {
  Q_OBJECT
 public:
  explicit frmBWBridgeValleyPlot(QWidget* parent = nullptr);
  ~frmBWBridgeValleyPlot() override;

  void DrawPlot() override;

  UCBridgeValleyBWXPlots* UCBridgeValleyBWXPlots1;
};
