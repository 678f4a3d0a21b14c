#pragma once
// "Backwater: Bridge": the bridge section with the bridge stages of one computed
// backwater result. Loaded on first use, by the first "Plot Backwater: Bridge".
#include "plots/profiles/UCBridgeBWPlot.h"
#include "windows/PlotWindowFrame.h"

class frmBWBridgePlot : public PlotWindowOf<frmBWBridgePlot> {
  Q_OBJECT
 public:
  explicit frmBWBridgePlot(QWidget* parent = nullptr);
  ~frmBWBridgePlot() override;

  void DrawPlot() override;

  UCBridgeBWPlot* UCBridgeBWPlot1;
};
