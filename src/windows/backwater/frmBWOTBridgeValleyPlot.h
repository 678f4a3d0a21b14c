#pragma once
// "Backwater (with Overtopping): Bridge - Valley Plot": both sections of one
// backwater result with roadway overtopping together, in valley stationing.
// Loaded, hidden, at start-up.
#include "plots/profiles/UCBridgeValleyBWOTXPlots.h"
#include "windows/PlotWindowFrame.h"

class frmBWOTBridgeValleyPlot : public PlotWindowOf<frmBWOTBridgeValleyPlot> {
  Q_OBJECT
 public:
  explicit frmBWOTBridgeValleyPlot(QWidget* parent = nullptr);
  ~frmBWOTBridgeValleyPlot() override;

  void DrawPlot() override;

  UCBridgeValleyBWOTXPlots* UCBridgeValleyBWOTXPlots1;
};
