#pragma once
// The bridge view of a backwater result, in bridge stationing: the bridge
// ground, the low chord, the project's piers, the water surfaces "Stage at
// Bridge + h*" and "Stage at Bridge", the b-width markers at the bridge
// b-stations and the legend. The members without and with roadway overtopping
// differ in the result they read, the h* of the upper surface, the legend and
// the printed title.
#include "plots/profiles/WaterSurfacePlot.h"

class BridgeViewPlot : public WaterSurfacePlot {
  Q_OBJECT
 public:
  // Draws the whole view on the current target; on paper it ends the print job.
  void PlotTheData2();

  // The layers, in the order PlotTheData2 calls them.
  void PlotBridgeXSec(const cBridgeXSection& xdata);
  // bPlotPiers is not read: the piers are always drawn.
  void PlotThePiers(const cBridgeXSection& xdata, cPiers& piers, bool bPlotPiers);
  void PlotWSLines();
  void Plot_b_Data();

 protected:
  explicit BridgeViewPlot(QWidget* parent);
  virtual WSPlotResult ReadResult() const = 0;
  // h* of the upper water surface.
  virtual double HStar() const = 0;
  virtual std::string PaperTitle() const = 0;
  virtual std::string Legend() const = 0;
};
