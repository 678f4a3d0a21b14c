#pragma once
// "Backwater: Bridge": the bridge section with the bridge stages of one computed
// backwater result. Loaded on first use, by the first "Plot Backwater: Bridge".
#include "plots/profiles/UCBridgeBWPlot.h"
#include "windows/backwater/BWPlotWindow.h"

class frmBWBridgePlot : public BWPlotWindow {
  Q_OBJECT
 public:
  explicit frmBWBridgePlot(QWidget* parent = nullptr);
  ~frmBWBridgePlot() override;

  // The window the program uses; nullptr until it is loaded.
  static frmBWBridgePlot* Instance();
  // The window, loaded (created, sized and placed, hidden) when it is not
  // yet; owner: the window it belongs to (it stays a window of its own).
  static frmBWBridgePlot& Load(QWidget* owner = nullptr);

  void PlotTheData2() override;

  UCBridgeBWPlot* UCBridgeBWPlot1;
};
