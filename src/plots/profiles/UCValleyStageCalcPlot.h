#pragma once
// One row of the stage calculations on the valley section: the ground with its
// Manning-n bar, the water surface "Valley Stage" and the legend of the row's
// four texts as the host gives them. On paper: "VALLEY STAGE" and the site line.
//
// The host sets ValleyXSec (a checked, processed valley section), Stage, Q, RP,
// Depth, PlotWSLine and ToPrinter, then calls PlotTheData2; it prints only
// while ActivePlot says a screen plot is showing. A Stage text that is not a
// number raises Type mismatch (13) after the frame lines.
#include <memory>
#include <string>

#include "plots/profiles/WaterSurfacePlot.h"

class UCValleyStageCalcPlot : public WaterSurfacePlot {
  Q_OBJECT
 public:
  explicit UCValleyStageCalcPlot(QWidget* parent = nullptr);

  // Clears the picture; no plot is showing any more.
  void ClearThePlot();
  void PlotTheData2();
  void PlotValleyXSec(const cXSectionData& xdata);
  void PlotWSLines();

  const std::shared_ptr<cXSectionData>& ValleyXSec() const { return valley_; }
  void setValleyXSec(std::shared_ptr<cXSectionData> value) { valley_ = std::move(value); }
  const std::string& Stage() const { return stage_; }
  void setStage(const std::string& value) { stage_ = value; }
  const std::string& Q() const { return q_; }
  void setQ(const std::string& value) { q_ = value; }
  const std::string& RP() const { return rp_; }
  void setRP(const std::string& value) { rp_ = value; }
  const std::string& Depth() const { return depth_; }
  void setDepth(const std::string& value) { depth_ = value; }
  // True after a screen drawing, false after ClearThePlot; paper leaves it.
  bool ActivePlot() const { return activePlot_; }
  void setActivePlot(bool value) { activePlot_ = value; }

 private:
  const cXSectionData& Valley() const;
  std::shared_ptr<cXSectionData> valley_;
  std::string stage_, q_, rp_, depth_;
  double stageValue_ = 0;
  bool activePlot_ = false;
};
