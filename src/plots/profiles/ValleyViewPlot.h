#pragma once
// The valley view of a backwater result: the valley ground with its Manning-n
// bar, the valley stage "Stage at Valley", the b-width markers at the valley
// b-stations with the reach discharges Qa, Qb and Qc, and the legend.
#include "plots/profiles/WaterSurfacePlot.h"

class ValleyViewPlot : public WaterSurfacePlot {
  Q_OBJECT
 public:
  // Draws the whole view on the current target; on paper it ends the print job.
  void PlotTheData2();

  // The layers, in the order PlotTheData2 calls them.
  void PlotValleyXSec(const cXSectionData& xdata);
  void PlotWSLines();
  void Plot_b_Data();

 protected:
  explicit ValleyViewPlot(QWidget* parent);
  virtual WSPlotResult ReadResult() const = 0;
  virtual std::string PaperTitle() const = 0;
  virtual std::string Legend() const = 0;
};
