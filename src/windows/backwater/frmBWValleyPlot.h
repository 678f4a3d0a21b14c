#pragma once
// "Backwater: Valley Plot": the valley section with the valley stage of one
// computed backwater result. Loaded, hidden, at start-up.
#include "plots/profiles/UCValleyBWPlot.h"
#include "windows/backwater/BWPlotWindow.h"

class frmBWValleyPlot : public BWPlotWindow {
  Q_OBJECT
 public:
  explicit frmBWValleyPlot(QWidget* parent = nullptr);
  ~frmBWValleyPlot() override;

  // The window the program uses; nullptr until it is loaded.
  static frmBWValleyPlot* Instance();
  // The window, loaded (created, sized and placed, hidden) when it is not
  // yet; owner: the window it belongs to (it stays a window of its own).
  static frmBWValleyPlot& Load(QWidget* owner = nullptr);

  void PlotTheData2() override;

  UCValleyBWPlot* UCValleyBWPlot1;
};
