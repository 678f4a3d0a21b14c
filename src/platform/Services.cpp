/*
 * Routes every modal and system service through one replaceable pointer: gCurrent starts at the
 * file's QtServices object, Install swaps it (nullptr restores the real one), and ScopedServices
 * saves and restores the previous pointer around a scope. QtServices drives Qt's dialogs, message
 * boxes, clipboard and primary screen, answering at once on the offscreen platform. TestServices
 * takes its answers from scripted queues, records each request, and raises the same clipboard
 * failure as the real side when told to.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"

namespace {

QtServices gQtServices;
// Both objects are in this translation unit, so gQtServices is constructed before any call can
// reach it through gCurrent.
Services* gCurrent = &gQtServices;

[[noreturn]] void ClipboardFailure() { throw rt::RuntimeFailure(521, "Can't open Clipboard"); }

QClipboard* SystemClipboard() {
  // A clipboard exists only when the application object is a QGuiApplication; a console
  // application or none at all gives nullptr and raises 521.
  QClipboard* c = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
  if (!c) ClipboardFailure();
  return c;
}

// On the offscreen platform (the tests') nobody can answer a modal box: it
// would wait for ever. There the real services answer at once as a cancelled
// dialog or the box's default button, and say so on stderr.
bool Headless() { return QGuiApplication::platformName() == QStringLiteral("offscreen"); }

std::string RunFileDialog(const FileDialogRequest& r, bool save) {
  if (Headless()) {
    std::fprintf(stderr, "file dialog \"%s\" cancelled on the offscreen platform\n", r.title.c_str());
    return "";
  }
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(r.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Save always accepts any name; open restricts to existing files only when fileMustExist is set.
  dialog.setFileMode(save || !r.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt confirms overwriting by default, so the confirmation is turned off unless the request asks
  // for it.
  if (save && !r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QString filters = QString::fromStdString(FileDialogs::ToQtFilter(r.filter));
  // The converted filter is a ";;"-separated list, split into one name filter per entry.
  if (!filters.isEmpty()) dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  const std::string chosen = FileDialogs::QtFilterAt(r.filter, r.filterIndex);
  // filterIndex is 1-based; an empty entry leaves the dialog's own choice of filter.
  if (!chosen.empty()) dialog.selectNameFilter(QString::fromStdString(chosen));
  if (!r.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
  if (!r.initialDir.empty()) dialog.setDirectory(QString::fromStdString(r.initialDir));
  if (!r.fileName.empty()) dialog.selectFile(QString::fromStdString(r.fileName));
  // Cancelling or selecting nothing gives "", the same answer as the offscreen path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

Services& Services::Current() { return *gCurrent; }
void Services::Install(Services* s) { gCurrent = s ? s : &gQtServices; }

// Each scope restores whatever was current when it was built, so nested scopes unwind in reverse
// order.
ScopedServices::ScopedServices(Services& s) : previous_(&Services::Current()) { Services::Install(&s); }
ScopedServices::~ScopedServices() { Services::Install(previous_); }

TwipsRect WorkArea() { return Services::Current().WorkArea(); }
rt::Date Today() { return Services::Current().Today(); }

// ---- real services ----

MsgResult QtServices::ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                                     MsgIcon icon) {
  if (Headless()) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    // Answers with the default button: No for Yes/No, OK otherwise.
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
  }
  auto box = Messages::BuildBox(text, buttons, title, icon, QApplication::activeWindow());
  const int pressed = box->exec();
  // Any outcome other than Yes, including closing the box, counts as No.
  if (buttons == MsgButtons::YesNo) return pressed == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
  return MsgResult::OK;
}

std::string QtServices::OpenFileName(const FileDialogRequest& request) { return RunFileDialog(request, false); }
std::string QtServices::SaveFileName(const FileDialogRequest& request) { return RunFileDialog(request, true); }

std::string QtServices::ClipboardText() { return SystemClipboard()->text().toStdString(); }
void QtServices::SetClipboardText(const std::string& text) {
  SystemClipboard()->setText(QString::fromStdString(text));
}
void QtServices::ClearClipboard() { SystemClipboard()->clear(); }

TwipsRect QtServices::WorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the area falls back to 1024 x 768 pixels at the origin, converted to
  // twips.
  if (!screen) return {0, 0, Twips::FromPixelsX(1024), Twips::FromPixelsY(768)};
  const QRect a = screen->availableGeometry();
  return {Twips::FromPixelsX(a.left()), Twips::FromPixelsY(a.top()), Twips::FromPixelsX(a.width()),
          Twips::FromPixelsY(a.height())};
}

rt::Date QtServices::Today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

// ---- test double ----

MsgResult TestServices::ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                                       MsgIcon icon) {
  // The default answer holds unless a scripted one is queued; either way the box is recorded with
  // the answer given.
  MsgResult answer = buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  messages.push_back({text, title, buttons, icon, answer});
  return answer;
}

std::string TestServices::OpenFileName(const FileDialogRequest& request) {
  std::string answer;
  // Open and save share one fileNames queue, each call taking the next name; the save flag in the
  // record tells them apart.
  if (!fileNames.empty()) {
    answer = fileNames.front();
    fileNames.pop_front();
  }
  dialogs.push_back({false, request, answer});
  return answer;
}

std::string TestServices::SaveFileName(const FileDialogRequest& request) {
  std::string answer;
  if (!fileNames.empty()) {
    answer = fileNames.front();
    fileNames.pop_front();
  }
  dialogs.push_back({true, request, answer});
  return answer;
}

std::string TestServices::ClipboardText() {
  // Checked first, so a failing call leaves the stored text untouched.
  if (clipboardFails) ClipboardFailure();
  return clipboard;
}
void TestServices::SetClipboardText(const std::string& text) {
  if (clipboardFails) ClipboardFailure();
  clipboard = text;
}
void TestServices::ClearClipboard() {
  if (clipboardFails) ClipboardFailure();
  clipboard.clear();
}
