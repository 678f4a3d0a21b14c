/*
 * Builds the printer chooser once, as a child of the main window, and reuses it. Display fetches
 * that instance, refills the list from the installed printer names, centres it on the work area
 * and runs it modally. LoadPrinterCombo records in mActivePrinterIndex where the active device
 * sits in the list. The make-active button compares the selection against that index, so an
 * unchanged choice only repeats the confirmation. Each step runs inside app::Guarded, which
 * reports a failure in the kNumberFirst style instead of letting it leave the handler.
 */
#include "app/frmSelectPrinter.h"

#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/Modal.h"
#include "platform/ActivePrinter.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"

namespace {
// A QPointer, so it reads null again if the main window deletes the dialog, and Instance then
// builds a new one.
QPointer<frmSelectPrinter> gDialog;
// The designed size in twips; setFixedSize and the centring in Display both use these numbers.
constexpr double kWidth = 8430, kHeight = 3450;
}  // namespace

frmSelectPrinter::frmSelectPrinter(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSelectPrinter");
  setWindowTitle("Select Printer");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Label1 = new QLabel("Select a Printer", this);
  Twips::SetGeometry(Label1, 360, 360, 3000, 255);
  cboPrinters = new QComboBox(this);
  cboPrinters->setObjectName("cboPrinters");
  Twips::SetGeometry(cboPrinters, 360, 720, 4215, 315);
  cmdMakeCurrentPrinter = new QPushButton("Make Selection the Active Printer", this);
  Twips::SetGeometry(cmdMakeCurrentPrinter, 5040, 720, 2895, 375);
  cmdClose = new QPushButton("Close", this);
  Twips::SetGeometry(cmdClose, 5760, 1680, 1455, 375);
  setTabOrder(cboPrinters, cmdMakeCurrentPrinter);
  setTabOrder(cmdMakeCurrentPrinter, cmdClose);
  setFixedSize(Twips::ToPixelsX(kWidth), Twips::ToPixelsY(kHeight));
  connect(cmdMakeCurrentPrinter, &QPushButton::clicked, this, [this] { cmdMakeCurrentPrinter_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmSelectPrinter& frmSelectPrinter::Instance() {
  if (!gDialog) gDialog = new frmSelectPrinter(MDIMain::Instance());
  return *gDialog;
}

void frmSelectPrinter::LoadPrinterCombo() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] {
    cboPrinters->clear();
    const std::vector<std::string> names = ActivePrinter::PrinterNames();
    for (const std::string& n : names) cboPrinters->addItem(QString::fromStdString(n));
    // Reset before the search, so a reload after the active printer has left the list does not
    // keep an old position.
    mActivePrinterIndex = -1;
    const std::string active = ActivePrinter::DeviceName();
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == active) {
        mActivePrinterIndex = static_cast<int32_t>(i);
        break;
      }
    }
    // With no match the first entry is shown: names {A, B} and active C leave the index at -1 and
    // the combo on A.
    if (mActivePrinterIndex >= 0) cboPrinters->setCurrentIndex(mActivePrinterIndex);
    else if (cboPrinters->count() > 0) cboPrinters->setCurrentIndex(0);
  });
}

void frmSelectPrinter::Display() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [] {
    frmSelectPrinter& d = Instance();
    d.LoadPrinterCombo();
    const TwipsRect wa = WorkArea();
    // Centring in twips: a work area 12000 wide at left 0 puts the dialog's left edge at (12000 -
    // 8430) / 2 = 1785.
    Twips::Move(&d, (wa.width - kWidth) / 2 + wa.left, (wa.height - kHeight) / 2 + wa.top);
    app::RunModal(d);
  });
}

void frmSelectPrinter::cmdMakeCurrentPrinter_Click() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] {
    const int index = cboPrinters->currentIndex();
    const std::vector<std::string> names = ActivePrinter::PrinterNames();
    // The names are fetched again rather than read from the combo; an index outside the fresh
    // list, or -1 from an empty combo, does nothing.
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    if (index != mActivePrinterIndex) {
      // A refused change returns with no message and leaves mActivePrinterIndex as it was.
      if (!ActivePrinter::SetDeviceName(names[static_cast<size_t>(index)])) return;
      mActivePrinterIndex = index;
    }
    // The name is read back from ActivePrinter, so the message reports the device now in use.
    Messages::Show(ActivePrinter::DeviceName() + " is the Active Printer.");
  });
}

void frmSelectPrinter::cmdClose_Click() { hide(); }
