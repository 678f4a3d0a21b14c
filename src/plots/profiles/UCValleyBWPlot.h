#pragma once
// The backwater result of one design discharge on the valley section. On
// paper: "BACKWATER: VALLEY" and the site line.
//
// The host sets mcBackWaterComps (a computed engine holding only the design
// discharge to draw), BridgeRiverValley (whose VXSection is the processed
// valley section), PlotWSLine and ToPrinter, then calls PlotTheData2.
#include <memory>

#include "plots/profiles/ValleyViewPlot.h"

class UCValleyBWPlot : public ValleyViewPlot {
  Q_OBJECT
 public:
  explicit UCValleyBWPlot(QWidget* parent = nullptr);

  // The computed result; row 1 is drawn.
  std::shared_ptr<cBackWater> mcBackWaterComps;

 protected:
  WSPlotResult ReadResult() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
