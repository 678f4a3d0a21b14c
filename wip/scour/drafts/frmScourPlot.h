#pragma once
// "Scour - Bridge": the scour of one design discharge drawn on the bridge
// cross-section. Unlike the other plot windows it is created by the first
// "Plot Scour" of either scour window and discarded when the user closes it
// ("Close" or the close box); the next "Plot Scour" creates it again, sized
// and placed afresh on the work area. Its label tells whether the plot is
// with or without roadway overtopping.
#include "windows/PlotWindowFrame.h"

class UCScourPlot;

class frmScourPlot : public PlotWindowFrame {
  Q_OBJECT
 public:
  // The window while it exists; nullptr before the first plot and after a close.
  static frmScourPlot* Instance();
  // The window, created (sized and placed, hidden) when it does not exist.
  static frmScourPlot& Load(QWidget* owner = nullptr);

  UCScourPlot* UCScourPlot1;

  // "Scour - NO Overtopping", or "Scour - WITH Overtopping" when OverTop.
  void SetOTLabel(bool OverTop);
  void DrawPlot() override;

 public slots:
  // Discards the window.
  void cmdClose_Click() override;

 protected:
  explicit frmScourPlot(QWidget* parent);
  // The close box discards the window too.
  void QueryUnload(bool& cancel, int unloadMode) override;
};
