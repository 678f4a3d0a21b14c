#pragma once
// The backwater result of one design discharge with roadway overtopping on
// the valley section: the valley stage, the b-width markers with the reach
// discharges, and a legend that splits the design discharge between the
// valley opening and the road. On paper: "BACKWATER (With Overtopping):
// VALLEY" and the site line.
//
// The host sets mcBWOT (a computed overtopping run over an engine holding only
// the design discharge to draw), BridgeRiverValley (whose VXSection is the
// processed valley section), PlotWSLine and ToPrinter, then calls PlotTheData2.
#include <memory>

#include "plots/profiles/ValleyViewPlot.h"

class UCValleyBWOTPlot : public ValleyViewPlot {
  Q_OBJECT
 public:
  explicit UCValleyBWOTPlot(QWidget* parent = nullptr);

  // The computed overtopping run; row 1 is drawn.
  std::shared_ptr<cBackwaterOT> mcBWOT;

 protected:
  WSPlotResult ReadResult() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
