#pragma once
// The bridge view of a backwater result with roadway overtopping: the upper
// water surface stands at the bridge stage plus the h* of the share of the
// discharge that passes the bridge, and the legend names the design and the
// bridge discharges. On paper: "BACKWATER (With Overtopping): BRIDGE".
//
// The host sets mcBWOT (a computed overtopping run over an engine holding only
// the design discharge to draw), BridgeRiverValley, PlotWSLine and ToPrinter,
// then calls PlotTheData2.
#include <memory>

#include "plots/profiles/BridgeViewPlot.h"

class UCBridgeBWOTPlot : public BridgeViewPlot {
  Q_OBJECT
 public:
  explicit UCBridgeBWOTPlot(QWidget* parent = nullptr);

  // The computed overtopping run; row 1 is drawn.
  std::shared_ptr<cBackwaterOT> mcBWOT;

 protected:
  WSPlotResult ReadResult() const override;
  double HStar() const override;
  std::string PaperTitle() const override;
  std::string Legend() const override;
};
