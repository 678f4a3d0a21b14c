/*
 * Builds the shared result-group menu from a Design that the print or export subclass supplies,
 * places every control in twips and shows it modally. The go button turns the ticks into a mask
 * through Selections. The mask reaches the subclass's Go only when at least one box is ticked.
 * CANCEL only hides the dialog, so the object and its ticks last until the next showing.
 */
#include "windows/scour/ScourResultsMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/ErrorBox.h"
#include "app/Modal.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"

ScourResultsMenu::ScourResultsMenu(QWidget* parent, const Design& design)
    : QDialog(parent), width_(design.width), height_(design.height) {
  setObjectName(design.objectName);
  setWindowTitle(design.caption);
  // Fixed size, with a title and a close button only: no minimise, maximise or resize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont f = font();
  f.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(12);
  setFont(f);
  Label1 = new QLabel(design.label, this);
  Label1->setWordWrap(true);
  Twips::SetGeometry(Label1, 240, 180, design.labelWidth, 660);
  const char* captions[3] = {"Scour Estimates", "Details", "Coefficients"};
  for (int k = 0; k < 3; ++k) {
    chkScourPrintItem[k] = new QCheckBox(captions[k], this);
    chkScourPrintItem[k]->setObjectName(QString("chkScourPrintItem%1").arg(k));
    // The boxes are stacked 480 twips apart, with tops at 960, 1440 and 1920.
    Twips::SetGeometry(chkScourPrintItem[k], 480, 960 + 480.0 * k, 3255, 375);
  }
  cmdPrint = new QPushButton(design.goCaption, this);
  cmdPrint->setObjectName("cmdPrint");
  // Neither button is made an automatic default, so Enter does not press one of them.
  cmdPrint->setAutoDefault(false);
  Twips::SetGeometry(cmdPrint, 5160, 960, 2175, 495);
  cmdCancel = new QPushButton("CANCEL", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(false);
  Twips::SetGeometry(cmdCancel, 5160, 1680, 2175, 495);
  // The designed size is the outer one; the client area is that less the frame.
  setFixedSize(Twips::ToPixelsX(width_ - 120), Twips::ToPixelsY(height_ - 510));
  connect(cmdPrint, &QPushButton::clicked, this, &ScourResultsMenu::cmdPrint_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &ScourResultsMenu::cmdCancel_Click);
}

int ScourResultsMenu::Selections() const {
  int mask = 0;
  for (int k = 0; k < 3; ++k)
    if (chkScourPrintItem[k]->isChecked()) mask += 1 << k;
  return mask;
}

void ScourResultsMenu::ShowFor(int calledFrom) {
  calledFrom_ = calledFrom;
  const TwipsRect wa = WorkArea();
  // Centres on the work area's width and height only; the work area's left and top offset are not
  // added.
  Twips::Move(this, (wa.width - width_) / 2, (wa.height - height_) / 2);
  app::RunModal(*this);
}

void ScourResultsMenu::cmdPrint_Click() {
  const int mask = Selections();
  if (mask == 0) {
    Messages::Show(kNothingSelected);
    return;
  }
  Go(mask);
}

// Hides the dialog rather than closing it, so the menu keeps its ticks for the next Display.
void ScourResultsMenu::cmdCancel_Click() { hide(); }
