#pragma once
// The combined view of a backwater result: the valley and the bridge sections
// together in valley stationing and bridge elevations, the piers, the water
// surfaces "Valley Stage at Bridge", "Bridge Stage + h*" and "Bridge Stage",
// the b-width markers at the valley b-stations with the reach discharges, and
// the legend. The valley section and its water surface are raised by the
// elevation offset plus the datum adjustment; bridge stations go through
// AdjustedX.
#include "plots/profiles/WaterSurfacePlot.h"

class CombinedViewPlot : public WaterSurfacePlot {
  Q_OBJECT
 public:
  // Draws the whole view on the current target; on paper it ends the print job.
  void PlotTheData2();

  // The layers, in the order PlotTheData2 calls them.
  void PlotValleyXSec(const cXSectionData& xdata);
  void PlotBridgeXSec(const cBridgeXSection& xdata);
  // bPlotPiers is not read: the piers are always drawn.
  void PlotThePiers(const cBridgeXSection& xdata, cPiers& piers, bool bPlotPiers);
  void PlotWSLines();
  void Plot_b_Data();

 protected:
  explicit CombinedViewPlot(QWidget* parent);
  virtual WSPlotResult ReadResult() const = 0;
  // h* of the "Bridge Stage + h*" surface.
  virtual double HStar() const = 0;
  virtual std::string PaperTitle() const = 0;
  virtual std::string Legend() const = 0;
};
