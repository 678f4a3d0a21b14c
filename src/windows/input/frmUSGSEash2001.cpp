/*
 * Builds the Eash 2001 flood-frequency window on RegionalQsWindow. It supplies that window's
 * layout and return periods, plus a frame for two optional watershed characteristics (MCS and DML)
 * and a box that shows the computed DML fraction. Compute loads the trimmed drainage areas, MCS
 * and DML into a cUSGSEash2001Qs. It stops on a CheckData error; otherwise it computes and writes
 * the discharges and total area through the base, then shows the DML value and any warning. Print
 * hands the boxes' text, the total, the DML fraction and the discharge grid to the Eash report.
 */
#include "windows/input/frmUSGSEash2001.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "compute/cUSGSEash2001Qs.h"
#include "compute/modUSGSEash2001.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "reports/modPrtEash2001.h"
#include "reports/modReportTable.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
frmUSGSEash2001* gInstance = nullptr;

// Geometry handed to RegionalQsWindow. Frame1 is taller here than in the Lara layout (4635 against
// 3615) to hold the watershed frame, which starts at 2100 and is 2355 tall, ending at 4455.
RegionalQsWindow::Layout EashLayout() {
  RegionalQsWindow::Layout l;
  l.frameWidth = 8145;
  l.frameHeight = 4635;
  l.watershedHeight = 1815;
  l.regionLabels = {0, 1, 2};
  l.totalLabel = 3;
  l.totalLabelLeft = 750;
  l.totalTop = 1395;
  l.lineY = 1260;
  l.computeLeft = 5340;
  l.printTop = 3540;
  return l;
}
}  // namespace

frmUSGSEash2001* frmUSGSEash2001::Instance() { return gInstance; }

frmUSGSEash2001::frmUSGSEash2001(QWidget* parent)
    : RegionalQsWindow("USGS Flood Frequency, Eash - 2001", EashLayout(), parent) {
  setObjectName("frmUSGSEash2001");
  FraWaterShedChar = kit::Frame(Frame1, "Watershed Characteristics (Optional)", 180, 2100, 4830, 2355);
  // Sized to its text, which the wider substitutes of the designed font would wrap.
  Label1 = kit::Label(FraWaterShedChar, "If you have not measured a characteristic, leave the entry blank.", 90, 270);
  Line2 = new QFrame(FraWaterShedChar);
  Line2->setFrameShape(QFrame::HLine);
  Line2->setFrameShadow(QFrame::Plain);
  // A 30-tall rule centred on 540, running from 45 to 4725 across the frame.
  kit::Place(Line2, 45, 540 - 15, 4725 - 45, 30);
  LblWSC[0] = kit::Label(FraWaterShedChar, "MCS: Main Channel Slope of the Watershed", 135, 675, 3300, 240);
  TxtWSChar[0] = kit::TextBox(FraWaterShedChar, 180, 945, 1095, 285);
  TxtWSChar[0]->setObjectName("TxtWSChar0");
  LblMainChannelSlope[0] = kit::Label(FraWaterShedChar, "feet per mile", 1395, 990);
  LblWSC[1] = kit::Label(FraWaterShedChar,
                         "DML: Drainage area of the watershed in the Des Moines Lobe landform region", 135, 1350,
                         4515, 420);
  TxtWSChar[1] = kit::TextBox(FraWaterShedChar, 180, 1845, 1095, 285);
  TxtWSChar[1]->setObjectName("TxtWSChar1");
  LblMainChannelSlope[1] = kit::Label(FraWaterShedChar, "square miles", 1395, 1890);
  Label2 = kit::Label(FraWaterShedChar, "DML fraction", 2580, 1890);
  lblDMLFraction = new QLabel(FraWaterShedChar);
  lblDMLFraction->setObjectName("lblDMLFraction");
  lblDMLFraction->setFrameShape(QFrame::Box);
  lblDMLFraction->setFrameShadow(QFrame::Plain);
  lblDMLFraction->setAlignment(Qt::AlignCenter);
  kit::Place(lblDMLFraction, 3600, 1860, 1035, 255);
  // Both characteristic boxes get the base's select-all-on-focus behaviour, like the area boxes.
  for (QLineEdit* box : TxtWSChar) SelectAllOnFocus(box);

  connect(cmdComputeQs, &QPushButton::clicked, this, &frmUSGSEash2001::cmdComputeQs_Click);
  connect(CmdPrint, &QPushButton::clicked, this, &frmUSGSEash2001::cmdPrint_Click);
  gInstance = this;
}

frmUSGSEash2001::~frmUSGSEash2001() {
  if (gInstance == this) gInstance = nullptr;
}

long frmUSGSEash2001::NumRPs() const { return modUSGSEash2001::NumEash2001RPs(); }
long frmUSGSEash2001::RP(long index) const { return modUSGSEash2001::Eash2001RP(index); }

void frmUSGSEash2001::ClearData() {
  ClearCommon();
  for (QLineEdit* box : TxtWSChar) box->clear();
  lblDMLFraction->clear();
}

// The old results and DML fraction are cleared before the check, so a failed check leaves no
// discharges from an earlier run on screen.
void frmUSGSEash2001::cmdComputeQs_Click() {
  RunCommand([this] {
    cUSGSEash2001Qs qs;
    ClearResults();
    lblDMLFraction->clear();
    for (long i = 1; i <= modUSGSEash2001::NumEash2001Regions(); ++i)
      qs.setDrainageArea(i, kit::TrimmedText(TxtDA[static_cast<size_t>(i - 1)]));
    qs.setMCS(kit::TrimmedText(TxtWSChar[0]));
    qs.setDML(kit::TrimmedText(TxtWSChar[1]));
    std::string sErrMsg, sWarningMsg;
    bool bIsWarning = false;
    // A true result from CheckData means an error. A warning can be flagged while the check still
    // passes.
    if (qs.CheckData(sErrMsg, bIsWarning, sWarningMsg)) {
      Messages::Show(sErrMsg);
      return;
    }
    qs.ComputeQs();
    // WriteResults gets the discharge for each return-period equation j plus the total area.
    WriteResults([&qs](long j) { return qs.QbyRPEqnum(j); }, qs.TotalDrainageArea());
    lblDMLFraction->setText(QString::fromStdString(qs.DMLCoeff()));
    // The results stand behind the warning.
    if (bIsWarning) Messages::Show(sWarningMsg, kWarningTitle);
  });
}

// The report gets the boxes' untrimmed text and the labels as the last Compute left them. Areas
// typed after that Compute are printed beside discharges computed from the old values. The busy
// pointer lasts until the report returns.
void frmUSGSEash2001::cmdPrint_Click() {
  // The report shows its own failures and returns normally.
  BusyPointer busy(this);
  std::array<std::string, 3> areas;
  // Exactly three area boxes are read, whatever NumEash2001Regions returns.
  for (size_t i = 0; i < areas.size(); ++i) areas[i] = TxtDA[i]->text().toStdString();
  modPrtEash2001::PrintEash2001Report(modReportTable::ReportPrinter(modPrtEash2001::kTitle), areas,
                                      lblTotalDA->text().toStdString(), TxtWSChar[0]->text().toStdString(),
                                      TxtWSChar[1]->text().toStdString(), lblDMLFraction->text().toStdString(),
                                      *grdQs, modSiteID::Current());
}
