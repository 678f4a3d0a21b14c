#pragma once
// The scour results of one design discharge on the bridge cross-section: the
// ground line, the deck, the piers with their CSU and Laursen scour elevations,
// the contraction scour elevation under the channel and the Froehlich and HIRE
// abutment scour elevations beside each abutment, on an elevation axis that
// takes them all in. On paper a two-line header with the site texts.
#include <memory>
#include <optional>
#include <string>

#include "model/cPiers.h"
#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cBridgeXSection;
class cScour;

class UCScourPlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCScourPlot(QWidget* parent = nullptr);

  // The computed engine (its design discharge 1 is drawn), the bridge section it
  // was computed on, and the pier set it was computed with. The plot keeps its
  // own copy of the pier records, so a later print draws the same piers even
  // after the project's piers were edited.
  const std::shared_ptr<const cScour>& mcScour() const { return scour_; }
  void setmcScour(std::shared_ptr<const cScour> v) { scour_ = std::move(v); }
  const std::shared_ptr<const cBridgeXSection>& xdata() const { return xdata_; }
  void setxdata(std::shared_ptr<const cBridgeXSection> v) { xdata_ = std::move(v); }
  void setcPiers(const cPiers& piers) {
    piers_ = piers;
    piers_->SortAscending();
  }
  const std::optional<cPiers>& Piers() const { return piers_; }

  // The abutment elevations typed for scour plotting; stored trimmed.
  const std::string& LeftAbutPlotElev() const { return leftText_; }
  void setLeftAbutPlotElev(const std::string& v);
  const std::string& RightAbutPlotElev() const { return rightText_; }
  void setRightAbutPlotElev(const std::string& v);

  // Every caller passes true: the piers and all scour marks are drawn.
  void PlotTheData2(bool bPlotPiers);
  void CheckAbutmentScourPlotElevations();
  // After a screen drawing: names the abutments left out for want of an elevation.
  void DisplayMessageForMissingAbutmentElevation();

  bool AbutElevMissing() const { return abutElevMissing_; }
  bool LeftAbutElevValid() const { return leftValid_; }
  bool RightAbutElevValid() const { return rightValid_; }
  double MeanChannelStation() const { return meanChannelStation_; }

  const PlotFrame& Frame() const { return frame_; }

 private:
  void Tick(double station, double elev, const std::string& name, double depth);
  PlotFrame frame_;
  std::shared_ptr<const cScour> scour_;
  std::shared_ptr<const cBridgeXSection> xdata_;
  std::optional<cPiers> piers_;
  std::string leftText_, rightText_;
  bool abutElevMissing_ = false, leftValid_ = false, rightValid_ = false;
  double leftElev_ = 0, rightElev_ = 0;
  double meanChannelStation_ = 0;
};
