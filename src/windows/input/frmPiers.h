#pragma once
// "Piers": the editor of the project's pier set (modPiers::GetPiers), the one
// input whose data lives in a model object. It lists the active piers in
// station order, adds, edits and deletes them through the DISPLAY, ADDNEW and
// EDIT modes, sketches a pier at the chosen angle of attack, and plots the
// bridge section with its piers. The angle of attack lives in this window's
// combo box; ReadPierAngleOfAttack copies it into the pier set.
#include <array>
#include <string>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Surface;
class UCBridgeXSecPlot;

class frmPiers : public Form {
  Q_OBJECT
 public:
  explicit frmPiers(QWidget* parent = nullptr);
  ~frmPiers() override;

  static frmPiers* Instance();

  static constexpr const char* kMissingLengths =
      "The Angle of Attack for Piers is greater than 0. You must enter the Pier Lengths (must be greater than 0).";

  void Initialize();
  // Empties the boxes, DISPLAY mode, the grid from the pier set, the plot cleared.
  void ClearData();
  void UpdateTheGrid();
  // The checks of the five pier inputs; the first failure shows its message.
  bool DataIsOK();
  void SetMode(const std::string& sMode);
  const std::string& Mode() const { return sMode_; }
  void EnableInput(bool bEnable);
  void DisplayCurrentRow();
  void ClearForNewPier();
  void DeletePiers();
  // The plan sketch of a pier at an angle of attack in whole degrees.
  void DrawPier(long AttackAngle);
  // Draws the sketch on any surface (the picture box, or a test's recording surface).
  static void DrawPierOn(Surface& s, long AttackAngle);
  void ClearAngleOfAttackInfo();

  // The angle of attack from the combo into the pier set; false (the command
  // stops) when an active pier lacks its length at an angle above 0: this
  // window comes to the front with the missing-lengths message. Backwater
  // Compute runs it after reading the design discharges, the Plot commands
  // after the chosen column's discharge passed, the overtopping Compute before
  // it reads the valley section.
  bool ReadPierAngleOfAttack(QWidget* frmCaller);

  QGroupBox* fraForm;
  std::array<QLabel*, 2> Label6;
  QLabel* lblNumPiers;
  QPushButton* cmdPrintTheData;
  FlexGrid* grdPiers;
  std::array<QPushButton*, 3> cmdAdd;
  QGroupBox* fraPierInfo;
  std::array<QLabel*, 2> Label1;
  QComboBox* cmboAngleOfAttack;
  PictureBox* picAngleAttack;
  QPushButton* cmdPlot;
  QPushButton* cmdPrintThePlot;
  UCBridgeXSecPlot* UCBridgeXSecPlot1;
  QLabel* lblMode;
  QLabel* Label7;
  QLabel* lblPierNum;
  QLineEdit* txtStation;
  QLabel* Label8;
  QLineEdit* txtTOPElev;
  QLabel* Label9;
  QLabel* Label2;
  QComboBox* cmboPierType;
  QLabel* Label4;
  QLineEdit* txtPierWidth;
  QLabel* Label3;
  QLineEdit* txtPierLength;
  QLabel* Label5;
  std::array<QPushButton*, 2> cmdDone;

 public slots:
  void cmboAngleOfAttack_Click();
  void cmdAdd_Click(int Index);
  void cmdDone_Click(int Index);
  void grdPiers_Click();
  void grdPiers_KeyDown(int& KeyCode, int Shift);
  void cmdPlot_Click();
  void cmdPrintThePlot_Click();
  void cmdPrintTheData_Click();

 protected:
  void FormResize() override;

 private:
  void PlotOrPrint(bool toPrinter);
  long SelectedPierType() const;
  std::string sMode_ = "DISPLAY";
};
