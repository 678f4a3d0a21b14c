#pragma once
// "Valley Cross-Section": the project's valley section (ground points with
// station, elevation and Manning n; channel slope; left and right overbank
// stations). Its controls are the only store of these values: every command
// that needs the valley builds a fresh section through ReadValleyXSection.
#include <array>
#include <memory>
#include <string>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class UCXSecPlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cXSectionData;

class frmXSectionData : public Form {
  Q_OBJECT
 public:
  explicit frmXSectionData(QWidget* parent = nullptr);
  ~frmXSectionData() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmXSectionData* Instance();

  // Once at start-up: minimum size, grid layout, size and place in the main window.
  void Initialize();
  void InitializeXSectionGrid();
  // Empties the window (the project reset).
  void ClearData();

  // Builds the valley section from this window, checks and prepares it. On a
  // failed check: the caller's pointer back to normal, this window shown (and
  // raised) as asked, the message after sMsgPrefix in an untitled box, and
  // nullptr. Callers:
  //   this window's Plot / Print the Plot            false, false, ""
  //   bridge-river-valley Plot / Print the Plot      true,  true,  ""
  //   backwater and overtopping Compute              true,  true,  ""
  //   backwater Plot commands (three)                true,  false, "VALLEY CHANNEL CROSS-SECTION: "
  std::shared_ptr<cXSectionData> ReadValleyXSection(QWidget* frmCaller, bool bShowWindow, bool bBringToFront,
                                                    const std::string& sMsgPrefix);

  // Controls (the project file and the reports read and write them).
  QPushButton* cmdPrintTable;
  QGroupBox* fraOverBanks;
  std::array<QLabel*, 2> Label4;
  std::array<QLineEdit*, 2> txtValleyOverBanks;
  QGroupBox* Frame1;
  QLabel* Label1;
  QLineEdit* txtChannelSlope;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* cmdPlotXSection;
  QPushButton* cmdPrintValleyXSec;
  FlexGrid* grdXSection;
  UCXSecPlot* XSecPlot;

  InputGridEdit* GridEdit() const { return gridEdit_; }

 public slots:
  void cmdPlotXSection_Click();
  void cmdPrintValleyXSec_Click();
  void CmdPrintTable_Click();
  void txtChannelSlope_LostFocus();

 protected:
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlotOrPrint(bool toPrinter);
  InputGridEdit* gridEdit_ = nullptr;
};
