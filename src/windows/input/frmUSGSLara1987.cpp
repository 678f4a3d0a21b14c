/*
 * Builds the Lara 1987 flood-frequency window on RegionalQsWindow. It adds only its layout, its
 * return periods and the Compute and Print handlers, with no extra inputs. Compute loads the five
 * trimmed drainage areas into a cUSGSLara1987Qs and stops on a CheckData error. Otherwise it
 * computes and writes the discharges and total through the base. Print hands the raw area text,
 * the total and the discharge grid to the Lara report.
 */
#include "windows/input/frmUSGSLara1987.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "compute/cUSGSLara1987Qs.h"
#include "compute/modUSGSLara1987.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "reports/modPrtLara1987.h"
#include "reports/modReportTable.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
frmUSGSLara1987* gInstance = nullptr;

RegionalQsWindow::Layout LaraLayout() {
  RegionalQsWindow::Layout l;
  l.frameWidth = 8145;
  l.frameHeight = 3615;
  l.watershedHeight = 2415;
  // Five region labels skip index 3, which is the total's label below.
  l.regionLabels = {0, 1, 2, 4, 5};
  l.totalLabel = 3;
  l.totalLabelLeft = 765;
  l.totalTop = 1995;
  l.lineY = 1860;
  l.computeLeft = 5640;
  l.printTop = 3000;
  return l;
}
}  // namespace

frmUSGSLara1987* frmUSGSLara1987::Instance() { return gInstance; }

frmUSGSLara1987::frmUSGSLara1987(QWidget* parent)
    : RegionalQsWindow("USGS Flood Frequency, Lara - 1987", LaraLayout(), parent) {
  setObjectName("frmUSGSLara1987");
  connect(cmdComputeQs, &QPushButton::clicked, this, &frmUSGSLara1987::cmdComputeQs_Click);
  connect(CmdPrint, &QPushButton::clicked, this, &frmUSGSLara1987::cmdPrint_Click);
  gInstance = this;
}

frmUSGSLara1987::~frmUSGSLara1987() {
  if (gInstance == this) gInstance = nullptr;
}

long frmUSGSLara1987::NumRPs() const { return modUSGSLara1987::NumLara1987RPs(); }
long frmUSGSLara1987::RP(long index) const { return modUSGSLara1987::Lara1987RP(index); }

void frmUSGSLara1987::ClearData() { ClearCommon(); }

// Results are cleared before the check, so a rejected input leaves no stale discharges. Region i
// reads area box i - 1, and a true CheckData result means an error.
void frmUSGSLara1987::cmdComputeQs_Click() {
  RunCommand([this] {
    cUSGSLara1987Qs qs;
    ClearResults();
    for (long i = 1; i <= modUSGSLara1987::NumLara1987Regions(); ++i)
      qs.setDrainageArea(i, kit::TrimmedText(TxtDA[static_cast<size_t>(i - 1)]));
    std::string sErrMsg;
    if (qs.CheckData(sErrMsg)) {
      Messages::Show(sErrMsg);
      return;
    }
    qs.ComputeQs();
    WriteResults([&qs](long j) { return qs.QbyRPEqnum(j); }, qs.TotalDrainageArea());
  });
}

// The report prints the area boxes as typed and the grid as the last Compute left it, so edits
// since then are not reflected in the discharges.
void frmUSGSLara1987::cmdPrint_Click() {
  // The report shows its own failures and returns normally.
  BusyPointer busy(this);
  std::array<std::string, 5> areas;
  for (size_t i = 0; i < areas.size(); ++i) areas[i] = TxtDA[i]->text().toStdString();
  modPrtLara1987::PrintLara1987Report(modReportTable::ReportPrinter(modPrtLara1987::kTitle), areas,
                                      lblTotalDA->text().toStdString(), *grdQs, modSiteID::Current());
}
