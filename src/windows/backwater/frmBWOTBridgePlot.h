#pragma once
// "Backwater with Overtopping: Bridge": the bridge section with the bridge
// stages of one backwater result with roadway overtopping. Loaded, hidden, at start-up.
#include "plots/profiles/UCBridgeBWOTPlot.h"
#include "windows/PlotWindowFrame.h"

class frmBWOTBridgePlot : public PlotWindowOf<frmBWOTBridgePlot> {
  Q_OBJECT
 public:
  explicit frmBWOTBridgePlot(QWidget* parent = nullptr);
  ~frmBWOTBridgePlot() override;

  void DrawPlot() override;

  UCBridgeBWOTPlot* UCBridgeBWOTPlot1;
};
