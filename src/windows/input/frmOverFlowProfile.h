#pragma once
// "Road Grade Profiles for Overflow": the road crest beyond the valley's left
// overbank and beyond its right overbank, one tab each, with the flow skew
// over each road. The controls are the only store: every command that needs
// a profile builds a fresh one through ReadRoadGradeProfile.
#include <array>
#include <memory>
#include <string>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class TabControl;
class UCRoadGradeOF;
class QLabel;
class QLineEdit;
class QPushButton;
class cRoadGradeProfile;

class frmOverFlowProfile : public Form {
  Q_OBJECT
 public:
  // Left: the road beyond the left overbank (LOB); right: beyond the right one (ROB).
  enum class Side { Left, Right };
  // Who reads a profile, which decides how an empty side and a failed check go:
  //   ProfileWindow  this window's "Plot the Profile" and "Print the Profile":
  //                  an empty side fails its check like any other; on a failed
  //                  check this window is shown and raised; no prefix.
  //   Overtopping    the overtopping backwater and scour commands: an empty side
  //                  comes back unchecked and unprepared (ThereIsData false); a
  //                  failed check raises no window and its message starts with
  //                  "Road Grade Profile - LOB: " or "Road Grade Profile - ROB: ".
  enum class Caller { ProfileWindow, Overtopping };

  explicit frmOverFlowProfile(QWidget* parent = nullptr);
  ~frmOverFlowProfile() override;

  static frmOverFlowProfile* Instance();

  void Initialize();
  void InitializeGrid();
  void InitializeGrid2();
  void ClearTheData();

  // The whole read: GetRoadGradeProfile, then (unless an overtopping caller's
  // side is empty) CheckRoadGradeProfile. nullptr after a failed check, the
  // calling command then stops.
  std::shared_ptr<cRoadGradeProfile> ReadRoadGradeProfile(Side side, QWidget* frmCaller, Caller caller);
  // Its two halves, for commands that read both sides before checking either.
  // Reading: a fresh profile from the side's grid and trimmed skew text; nothing
  // is checked and nothing fails. Its check writes "0" for a blank skew into this
  // side's box only.
  std::shared_ptr<cRoadGradeProfile> GetRoadGradeProfile(Side side);
  // Checking: CheckData, then ProcessRawData. On a failed check: the caller's
  // pointer back to normal, the window raised for ProfileWindow, the message
  // (prefixed for Overtopping) in an untitled box, and false.
  bool CheckRoadGradeProfile(cRoadGradeProfile& profile, Side side, QWidget* frmCaller, Caller caller);
  // "Road Grade Profile - LOB: " / "Road Grade Profile - ROB: ".
  static std::string OvertoppingPrefix(Side side);

  FlexGrid* Grid(Side side) const;
  QLineEdit* FlowSkewBox(Side side) const;
  UCRoadGradeOF* PlotOf(Side side) const;

  // Controls (the project file and the reports read and write them).
  TabControl* SSTab1;
  std::array<QLabel*, 2> Label7;
  std::array<QLabel*, 2> Label8;
  QPushButton* cmdPrintTheData;
  QPushButton* cmdPrintTheDataR;
  QLabel* Label1;
  QLabel* Label6;
  FlexGrid* grdRoadGradeProfile;
  FlexGrid* grdRoadGradeProfileR;
  QLabel* Label2;
  QLabel* Label5;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* txtFlowSkew;
  QLineEdit* txtFlowSkewR;
  QPushButton* cmdPlot;
  QPushButton* cmdPlotR;
  QPushButton* cmdPrintTheProfile;
  QPushButton* cmdPrintTheProfileR;
  UCRoadGradeOF* UCRoadGradeOF1;
  UCRoadGradeOF* UCRoadGradeOF2;

  InputGridEdit* GridEdit(Side side) const { return side == Side::Left ? gridEdit_ : gridEditR_; }

 public slots:
  void cmdPlot_Click();
  void cmdPlotR_Click();
  void cmdPrintTheProfile_Click();
  void cmdPrintTheProfileR_Click();
  void cmdPrintTheData_Click();
  void cmdPrintTheDataR_Click();

 protected:
  void FormResize() override;

 private:
  void BuildTab(Side side);
  void InitializeSideGrid(FlexGrid& g);
  void ClearSide(Side side);
  void PlotOrPrint(Side side, bool print);
  void PrintData(Side side);
  InputGridEdit* gridEdit_ = nullptr;
  InputGridEdit* gridEditR_ = nullptr;
};
