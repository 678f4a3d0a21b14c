#pragma once
// "Bridge-River-Valley Relationship": how the bridge section sits in the
// valley: skew, a pair of stations that line up, optional datums, and the
// distance from the valley section to the bridge, from which the elevation
// difference (channel slope x distance) follows. ReadBridgeRiverValley builds
// and checks the relation and shows the elevation difference it computed.
#include <array>
#include <memory>
#include <string>

#include "platform/Form.h"

class UCBridgeValleyXPlots;
class UCBridgeRiverAnglePlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cBridgeRiverValley;
class cXSectionData;

class frmBridgeRiverValley : public Form {
  Q_OBJECT
 public:
  explicit frmBridgeRiverValley(QWidget* parent = nullptr);
  ~frmBridgeRiverValley() override;

  static frmBridgeRiverValley* Instance();

  // "Enter the angle for the bridge skew relative to the river. ..." (ends in a blank).
  static std::string SkewInstruction();

  void Initialize();
  void ClearData();
  // The elevation difference from the slope label and the distance box, 3
  // decimals; empty when either is not a number.
  void ComputeElevDistance();

  // Builds and checks the relation from this window with the slope of the
  // valley section the caller has read. On success the elevation difference
  // box shows the relation's offset. No message prefix. Callers:
  //   this window's Plot / Print the Plot            false, false
  //   backwater Compute, overtopping Compute         true,  true
  //   backwater Plot commands (three)                false, false
  // The sections are not attached; callers that draw attach them.
  std::shared_ptr<cBridgeRiverValley> ReadBridgeRiverValley(QWidget* frmCaller, bool bShowWindow, bool bBringToFront,
                                                            const cXSectionData& xValleySection);

  QGroupBox* fraForm;
  QPushButton* cmdPrintData;
  QLabel* Label6;
  QGroupBox* FraBridgeSkew;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* txtBridgeRiverAngle;
  QGroupBox* fraStationing;
  QLabel* Label7;
  std::array<QLineEdit*, 2> txtChannelStation;
  QLabel* Label2;
  QGroupBox* fraDatum;
  QLabel* Label1;
  QLabel* Label8;
  std::array<QLineEdit*, 2> txtDatum;
  QLabel* Label9;
  QGroupBox* fraElevationDifference;
  QLabel* Label10;
  QLabel* lblCopyChannelSlope;
  QLabel* Label12;
  QLabel* Label11;
  QLineEdit* txtValleyToBridgeDistance;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label5;
  QLineEdit* txtElevAdjustment;
  UCBridgeRiverAnglePlot* UCBridgeRiverPlot;
  QPushButton* cmdPlotXSecs;
  QPushButton* cmdPrtCrossSection;
  UCBridgeValleyXPlots* UCBridgeValleyXPlots1;

 public slots:
  void cmdPlotXSecs_Click();
  void cmdPrtCrossSection_Click();
  void cmdPrintData_Click();
  void txtValleyToBridgeDistance_KeyPress(int keyAscii);
  void txtValleyToBridgeDistance_LostFocus();

 protected:
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlotOrPrint(bool toPrinter);
};
