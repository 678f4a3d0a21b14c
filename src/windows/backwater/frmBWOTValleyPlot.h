#pragma once
// "Backwater (with Overtopping): Valley Plot": the valley section with the
// valley stage of one backwater result with roadway overtopping. Loaded,
// hidden, at start-up.
#include "plots/profiles/UCValleyBWOTPlot.h"
#include "windows/PlotWindowFrame.h"

class frmBWOTValleyPlot : public PlotWindowOf<frmBWOTValleyPlot> {
  Q_OBJECT
 public:
  explicit frmBWOTValleyPlot(QWidget* parent = nullptr);
  ~frmBWOTValleyPlot() override;

  void DrawPlot() override;

  UCValleyBWOTPlot* UCValleyBWOTPlot1;
};
