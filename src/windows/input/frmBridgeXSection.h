#pragma once
// "Bridge Cross-Section": the ground points under the bridge, the bottom of
// the deck at both abutments, the abutment type, the low structure elevation,
// and two elevations used only by the abutment scour plot. The controls are
// the only store; ReadBridgeXSection builds a checked, prepared section.
#include <array>
#include <memory>
#include <string>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class UCBridgeXSecPlot;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cBridgeXSection;

class frmBridgeXSection : public Form {
  Q_OBJECT
 public:
  explicit frmBridgeXSection(QWidget* parent = nullptr);
  ~frmBridgeXSection() override;

  static frmBridgeXSection* Instance();

  void InitializeGrid();
  void Initialize();
  void ClearTheData();

  // As frmXSectionData::ReadValleyXSection. Callers:
  //   this window's Plot / Print the Plot            false, false, ""
  //   bridge-river-valley Plot / Print the Plot      true,  true,  "BRIDGE CROSS-SECTION: "
  //   piers Plot / Print the Plot                    true,  true,  ""
  //   backwater Compute, Plot (three), overtopping Compute   true, true, ""
  std::shared_ptr<cBridgeXSection> ReadBridgeXSection(QWidget* frmCaller, bool bShowWindow, bool bBringToFront,
                                                      const std::string& sMsgPrefix);

  QPushButton* cmdPrintData;
  QLabel* Label1;
  FlexGrid* grdBridgeXSection;
  QGroupBox* fraBridgeDeck;
  std::array<QLabel*, 1> lblAbutStation;
  QLabel* Label2;
  std::array<QLabel*, 2> lblAbutment;
  std::array<QLineEdit*, 2> txtAbutStation;
  std::array<QLineEdit*, 2> txtAbutElev;
  QGroupBox* fraBridgeAbutments;
  QLabel* Label3;
  QComboBox* CmboAbutments;
  QGroupBox* fraLowStructure;
  QLabel* Label4;
  QLineEdit* txtLowStructureElevation;
  QGroupBox* fraAbutScourPlot;
  std::array<QLabel*, 2> lblScourAbutElev;
  std::array<QLineEdit*, 2> txtElevAbutScour;
  QPushButton* cmdPlotXSection;
  QPushButton* cmdPrintXSection;
  UCBridgeXSecPlot* UCBridgeXSecPlot1;

  InputGridEdit* GridEdit() const { return gridEdit_; }

 public slots:
  void cmdPlotXSection_Click();
  void cmdPrintXSection_Click();
  void cmdPrintData_Click();

 protected:
  void FormResize() override;

 private:
  void PlotOrPrint(bool toPrinter);
  InputGridEdit* gridEdit_ = nullptr;
};
