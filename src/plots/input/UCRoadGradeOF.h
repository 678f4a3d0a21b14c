#pragma once
// A road grade profile beyond one overbank: the crest against station, alone
// ("ROAD GRADE OVERFLOW PROFILE") or with one overtopping result: the overflow
// stage over the stretches where it lies above the road, its label, a caption
// of the result, and the depth axis only when water flows over the road.
#include <memory>
#include <string>

#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cRoadGradeProfile;

class UCRoadGradeOF : public PlotControl {
  Q_OBJECT
 public:
  explicit UCRoadGradeOF(QWidget* parent = nullptr);

  // The processed profile to draw (its CheckData passed, ProcessRawData ran).
  const std::shared_ptr<const cRoadGradeProfile>& RoadGradeProfile() const { return profile_; }
  void setRoadGradeProfile(std::shared_ptr<const cRoadGradeProfile> p) { profile_ = std::move(p); }

  bool PlotProfileOnly() const { return profileOnly_; }
  void setPlotProfileOnly(bool v) { profileOnly_ = v; }
  bool LOB() const { return lob_; }
  void setLOB(bool v) { lob_ = v; }
  // Caption texts, printed as the host gives them.
  const std::string& DesignQ() const { return designQ_; }
  void setDesignQ(const std::string& v) { designQ_ = v; }
  const std::string& RP() const { return rp_; }
  void setRP(const std::string& v) { rp_ = v; }
  const std::string& QBridge() const { return qBridge_; }
  void setQBridge(const std::string& v) { qBridge_ = v; }
  const std::string& QOT() const { return qot_; }
  void setQOT(const std::string& v) { qot_ = v; }
  // The overflow stage (ft) and the maximum overflow depth (ft).
  double QOTElev() const { return qotElev_; }
  void setQOTElev(double v) { qotElev_ = v; }
  double OTMaxDepth() const { return otMaxDepth_; }
  void setOTMaxDepth(double v) { otMaxDepth_ = v; }

  // Draws with the current properties on the target ToPrinter chooses.
  void PlotTheData();

  const PlotFrame& Frame() const { return frame_; }

 private:
  void PlotRoadGrade();
  void PlotWSLine();
  void PlotTitles();

  PlotFrame frame_;
  std::shared_ptr<const cRoadGradeProfile> profile_;
  bool profileOnly_ = true;
  bool lob_ = false;
  std::string designQ_, rp_, qBridge_, qot_;
  double qotElev_ = 0, otMaxDepth_ = 0;
  // Where the "Elevation (ft)" title ended, for the caption.
  double elevTitleEndX_ = 0, elevTitleY_ = 0;
};
