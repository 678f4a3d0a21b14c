#pragma once
// "Valley Floodway Plot": the floodway of one design discharge, which the
// floodway window's "Plot Floodway" computes and hands to the control. The
// first project reset creates it, hidden; a reset clears the picture but
// leaves the control its engine, so "Print the Plot" prints the last floodway.
#include "plots/input/UCFloodwayPlot.h"
#include "windows/PlotWindowFrame.h"

class frmFloodwayPlot : public PlotWindowOf<frmFloodwayPlot> {
  Q_OBJECT
 public:
  explicit frmFloodwayPlot(QWidget* parent = nullptr);
  ~frmFloodwayPlot() override;

  void DrawPlot() override;

  UCFloodwayPlot* UCFloodwayPlot1;

 private:
  static Layout FloodwayLayout();
};
