#pragma once
// "Backwater: Valley Plot": the valley section with the valley stage of one
// computed backwater result. Loaded, hidden, at start-up.
#include "plots/profiles/UCValleyBWPlot.h"
#include "windows/PlotWindowFrame.h"

class frmBWValleyPlot : public PlotWindowOf<frmBWValleyPlot> {
  Q_OBJECT
 public:
  explicit frmBWValleyPlot(QWidget* parent = nullptr);
  ~frmBWValleyPlot() override;

  void DrawPlot() override;

  UCValleyBWPlot* UCValleyBWPlot1;
};
