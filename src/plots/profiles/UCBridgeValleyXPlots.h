#pragma once
// The entered valley and bridge sections overlaid in one frame, before any
// hydraulics, so the user can judge the bridge-river-valley relation: the
// valley keeps its stations and is raised by the elevation offset plus the
// datum adjustment; the bridge keeps its elevations and is re-stationed through
// AdjustedX. Beside the left axis title it shows how far the lowest raised
// valley point lies from the lowest bridge point (" Offset Difference = "); on
// screen a difference of more than 1 ft brings the "WARNING" box once the
// picture is complete. On paper: "VALLEY-BRIDGE CROSS-SECTIONS" and the site line.
//
// The host sets BridgeRiverValley (checked, with both processed sections),
// PlotWSLine, WSValleyElev, DesignQ, ReturnPeriod (kept, never drawn) and
// ToPrinter, then calls PlotTheData2.
#include <string>

#include "plots/profiles/WaterSurfacePlot.h"

class UCBridgeValleyXPlots : public WaterSurfacePlot {
  Q_OBJECT
 public:
  explicit UCBridgeValleyXPlots(QWidget* parent = nullptr);

  double WSValleyElev() const { return wsValleyElev_; }
  void setWSValleyElev(double value) { wsValleyElev_ = value; }
  const std::string& DesignQ() const { return designQ_; }
  void setDesignQ(const std::string& value) { designQ_ = value; }
  const std::string& ReturnPeriod() const { return returnPeriod_; }
  void setReturnPeriod(const std::string& value) { returnPeriod_ = value; }

  // Draws both sections on the current target; on paper it ends the print job,
  // on screen it shows the offset warning when it is due.
  void PlotTheData2();
  void PlotValleyXSec(const cXSectionData& xdata);
  void PlotBridgeXSec(const cBridgeXSection& xdata);
  // The "WARNING" box with the offset difference.
  void OffsetErrorMessage();

  // |lowest raised valley elevation - lowest bridge elevation| of the last drawing.
  double OffsetDifference() const { return offsetDifference_; }
  bool OffsetWarning() const { return offsetWarning_; }

 private:
  double wsValleyElev_ = 0;
  std::string designQ_, returnPeriod_;
  double offsetDifference_ = 0;
  bool offsetWarning_ = false;
};
