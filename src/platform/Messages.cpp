#include "platform/Messages.h"

#include <QMessageBox>

#include "platform/BusyPointer.h"

std::string Messages::EffectiveTitle(const std::string& title) { return title.empty() ? rt::kAppTitle : title; }

MsgResult Messages::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon) {
  BusyPointer::RestoreAll();
  return Services::Current().ShowMessageBox(text, buttons, EffectiveTitle(title), icon);
}

void Messages::Show(const std::string& text, const std::string& title) { MsgBox(text, MsgButtons::OKOnly, title); }

bool Messages::AskYesNo(const std::string& text, const std::string& title) {
  return MsgBox(text, MsgButtons::YesNo, title) == MsgResult::Yes;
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
  return box;
}

void Messages::ShowMessage(const std::string& text, const std::string& title) { Show(text, title); }
void Messages::RestorePointer() { BusyPointer::RestoreAll(); }

void Messages::InstallAsNotifier() {
  static Messages instance;
  rt::SetNotifier(&instance);
}
