/*
 * Builds the fixed-size About dialog from twip positions, fills it with the version title and a
 * disclaimer, and runs it modally. StartUp makes a stack instance parented to the main window,
 * centres it on the work area, loads its text and clears busy pointers before blocking in
 * RunModal, so the dialog is destroyed when StartUp returns.
 */
#include "app/FrmAbout.h"

#include <QFont>
#include <memory>

#include "app/MDIMain.h"
#include "app/Modal.h"
#include "model/modTools.h"
#include "platform/BusyPointer.h"
#include "platform/Services.h"
#include "platform/Twips.h"

namespace {
// Dialog size in twips, converted to pixels for the fixed size and also used by StartUp to centre
// it.
constexpr double kWidth = 7155, kHeight = 3825;

constexpr const char* kDisclaimer =
    "Zelo Bridge Backwater helps a qualified engineer design a bridge crossing. Its results "
    "support, and do not replace, the engineer's judgement: check the data entered and review "
    "every result before it is used in a design. The program is provided as is, without "
    "warranty of any kind, express or implied, and its authors accept no liability for any "
    "use made of it or of its results.";
}  // namespace

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmAbout");
  setWindowTitle("About");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Label1 = new QLabel(this);
  QFont f("MS Sans Serif");
  f.setPointSizeF(9.75);
  Label1->setFont(f);
  Twips::Move(Label1, 120, 90);
  Text1 = new QPlainTextEdit(this);
  Text1->setReadOnly(true);
  Twips::SetGeometry(Text1, 90, 720, 6645, 2235);
  CmdOK = new QPushButton("OK", this);
  Twips::SetGeometry(CmdOK, 2970, 3240, 1035, 435);
  CmdOK->setDefault(true);
  connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  setFixedSize(Twips::ToPixelsX(kWidth), Twips::ToPixelsY(kHeight));
}

void FrmAbout::StartUp() {
  FrmAbout box(MDIMain::Instance());
  const TwipsRect wa = WorkArea();
  // Half the spare work-area space goes on each side; with a work area of 9155 twips wide the left
  // edge sits at 1000. A work area smaller than the dialog gives a negative offset.
  Twips::Move(&box, (wa.width - kWidth) / 2, (wa.height - kHeight) / 2);
  box.LoadDisclaimer();
  // Every busy pointer is restored and the main window's cursor unset, so the modal box does not
  // open under a wait cursor.
  BusyPointer::RestoreAll();
  if (MDIMain* main = MDIMain::Instance()) main->unsetCursor();
  app::RunModal(box);
}

void FrmAbout::LoadDisclaimer() {
  // The version comes from modTools at load time; adjustSize then fits the label to the text.
  Label1->setText(QString::fromStdString("Zelo Bridge Hydraulics Software, " + modTools::GetVersionString()));
  Label1->adjustSize();
  Text1->setPlainText(QString("Disclaimer:\n\n") + kDisclaimer);
}

void FrmAbout::cmdOK_Click() { close(); }
