#pragma once
// "Bridge Scour (With Roadway Overtopping)": the scour window's twin. Its
// compute splits each design discharge into the bridge share and the flows
// over the left and right roads (backwater, then overtopping) before the
// scour engine runs with that split.
#include "windows/scour/frmScour.h"

class frmScourOT : public frmScour {
  Q_OBJECT
 public:
  explicit frmScourOT(QWidget* parent = nullptr);
  static frmScourOT* Instance();

  static constexpr const char* kNoRoadData =
      "No Road Grade Profile Data has been entered. Overtopping analysis can not be done.";

 protected:
  bool SplitOverRoads(const rt::List1<double>& dQValues, const rt::List1<std::string>& sRPs,
                      std::vector<RoadFlows>& flows) override;
};
