/*
 * Shows the program's message boxes through the installed services, putting any busy pointer back
 * first, and builds the real QMessageBox from the same arguments: its buttons, default and escape
 * button, icon, and a title that falls back to the program's title when empty. BuildBox adds a
 * spacer row as wide as TitleRoom, which measures the title in the title bar's bold font, so the
 * frame shows the whole title. One static instance serves as the runtime's notifier, so the core's
 * messages take the same path.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

#include "platform/BusyPointer.h"
#include "platform/Services.h"
#include "platform/Twips.h"

std::string Messages::EffectiveTitle(const std::string& title) { return title.empty() ? rt::kAppTitle : title; }

MsgResult Messages::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon) {
  // The pointer is put back before the box shows, and the title is resolved here, so the services
  // receive the program's title when the caller gave none.
  BusyPointer::RestoreAll();
  return Services::Current().ShowMessageBox(text, buttons, EffectiveTitle(title), icon);
}

void Messages::Show(const std::string& text, const std::string& title) { MsgBox(text, MsgButtons::OKOnly, title); }

// Any answer other than Yes counts as No.
bool Messages::AskYesNo(const std::string& text, const std::string& title) {
  return MsgBox(text, MsgButtons::YesNo, title) == MsgResult::Yes;
}

// Example: with a title font 16 pixels high, a square is 24, so a title 300 pixels wide needs 300
// + 5 × 24 = 420 pixels, unless the work area, converted from twips to pixels, is narrower.
int Messages::TitleRoom(const std::string& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics fm(font);
  // The icon and the three buttons are each about as wide as the bar is high;
  // one more such square covers the margins and the gaps between them.
  const int square = fm.height() + 8;
  const int room = fm.horizontalAdvance(QString::fromStdString(title)) + 5 * square;
  return std::min(room, Twips::ToPixelsX(WorkArea().width));
}

std::unique_ptr<QMessageBox> Messages::BuildBox(const std::string& text, MsgButtons buttons, const std::string& title,
                                                MsgIcon icon, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(QString::fromStdString(EffectiveTitle(title)));
  box->setText(QString::fromStdString(text));
  box->setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
  }
  if (buttons == MsgButtons::YesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
  }
  // A row of its own, as wide as the title needs, under everything the box
  // lays out (which the settings above rebuild, so it comes last).
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const QMargins m = grid->contentsMargins();
    const int width = std::max(0, TitleRoom(EffectiveTitle(title)) - m.left() - m.right());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  std::max(1, grid->columnCount()));
  }
  return box;
}

void Messages::ShowMessage(const std::string& text, const std::string& title) { Show(text, title); }
void Messages::RestorePointer() { BusyPointer::RestoreAll(); }

// The function-local static lives to the program's end, so the pointer handed to the runtime stays
// valid, and a second call installs the same object again.
void Messages::InstallAsNotifier() {
  static Messages instance;
  rt::SetNotifier(&instance);
}
