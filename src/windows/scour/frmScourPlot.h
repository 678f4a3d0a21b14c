#pragma once
// "Scour - Bridge": the scour of one design discharge drawn on the bridge
// cross-section, for either scour window. Unlike the other plot windows it is
// created by the first "Plot Scour" and discarded when the user closes it
// ("Close" or the close box), its control's engine, section and piers with
// it; the next "Plot Scour" creates it again, sized and placed afresh on the
// work area. Its label tells whether the plot is with or without roadway
// overtopping; the label is not printed.
#include "plots/input/UCScourPlot.h"
#include "windows/PlotWindowFrame.h"

class frmScourPlot : public PlotWindowOf<frmScourPlot> {
  Q_OBJECT
 public:
  explicit frmScourPlot(QWidget* parent = nullptr);
  ~frmScourPlot() override;

  static constexpr const char* kNoOvertopping = "Scour - NO Overtopping";
  static constexpr const char* kWithOvertopping = "Scour - WITH Overtopping";

  // The label: kNoOvertopping, or kWithOvertopping when OverTop.
  void SetOTLabel(bool OverTop);
  // The piers are always drawn, on screen and on paper.
  void DrawPlot() override;

  UCScourPlot* UCScourPlot1;

 public slots:
  // Discards the window.
  void cmdClose_Click() override;

 protected:
  // Every close discards the window, the user's close box included.
  void QueryUnload(bool& cancel, int unloadMode) override;

 private:
  static Layout ScourLayout();
};
