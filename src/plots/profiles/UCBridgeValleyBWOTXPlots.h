#pragma once
// The backwater result of one design discharge with roadway overtopping on the
// valley and the bridge sections together, in valley stationing. The upper
// bridge surface stands at the bridge stage plus the h* of the bridge share.
// The bridge layer writes the depth labels again with two decimals over the
// valley layer's. On paper: "BACKWATER(with Overtopping): BRIDGE & VALLEY" and
// the site line.
//
// The host sets mcBWOT (a computed overtopping run over an engine holding only
// the design discharge to draw), BridgeRiverValley (checked, with both
// processed sections), PlotWSLine and ToPrinter, then calls PlotTheData2. The
// relation's ElevOffSet text must hold a number: one that does not raises Type
// mismatch (13) after the frame lines.
#include <memory>

#include "plots/profiles/CombinedViewPlot.h"

class UCBridgeValleyBWOTXPlots : public CombinedViewPlot {
  Q_OBJECT
 public:
  explicit UCBridgeValleyBWOTXPlots(QWidget* parent = nullptr);

  // The computed overtopping run; row 1 is drawn.
  std::shared_ptr<cBackwaterOT> mcBWOT;

 protected:
  WSPlotResult ReadResult() const override;
  double HStar() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
