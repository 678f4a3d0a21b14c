#pragma once
// The floodway of one design discharge on the valley cross-section: the valley
// as the valley plot draws it with a caption of the result, the natural water
// surface, the encroached water surface between the encroachment stations and
// the two encroachment limits. On paper: "ZELO FLOODWAY" and the site line.
#include <memory>

#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cFloodway;
class cXSectionData;

class UCFloodwayPlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCFloodwayPlot(QWidget* parent = nullptr);

  // The computed floodway; its design discharge 1 is drawn. The engine refers
  // to its valley section without owning it: pass that section as `section`
  // when nothing else keeps it alive until the last print.
  const std::shared_ptr<const cFloodway>& FloodWay() const { return floodway_; }
  void setFloodWay(std::shared_ptr<const cFloodway> fw, std::shared_ptr<const cXSectionData> section = {});

  // The whole drawing; the three parts below run in this order within it.
  void PlotTheData();
  void PlotTheValley(const cXSectionData& xdata);
  void PlotWSLines();
  void PlotFloodway();

  const PlotFrame& Frame() const { return frame_; }

 private:
  PlotFrame frame_;
  std::shared_ptr<const cFloodway> floodway_;
  std::shared_ptr<const cXSectionData> section_;
};
