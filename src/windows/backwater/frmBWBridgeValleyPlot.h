#pragma once
// "Backwater: Bridge - Valley Plot": both sections of one computed backwater
// result together, in valley stationing. Loaded, hidden, at start-up.
#include "plots/profiles/UCBridgeValleyBWXPlots.h"
#include "windows/backwater/BWPlotWindow.h"

class frmBWBridgeValleyPlot : public BWPlotWindow {
  Q_OBJECT
 public:
  explicit frmBWBridgeValleyPlot(QWidget* parent = nullptr);
  ~frmBWBridgeValleyPlot() override;

  // The window the program uses; nullptr until it is loaded.
  static frmBWBridgeValleyPlot* Instance();
  // The window, loaded (created, sized and placed, hidden) when it is not
  // yet; owner: the window it belongs to (it stays a window of its own).
  static frmBWBridgeValleyPlot& Load(QWidget* owner = nullptr);

  void PlotTheData2() override;

  UCBridgeValleyBWXPlots* UCBridgeValleyBWXPlots1;
};
