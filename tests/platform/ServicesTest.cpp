/*
 * Exercises the platform services through a TestServices recorder installed by ScopedServices,
 * which logs message boxes and file dialogs, replays scripted answers, file names, work area and
 * date, and can be told to make the clipboard fail. Messages, FileDialogs, Clipboard, WorkArea and
 * Today are called as the program would call them, and their effects are read back from that
 * recorder. The last few tests install no recorder and call QtServices directly or use the
 * clipboard as it is.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/BusyPointer.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace {

TEST(Messages, UntitledBoxesCarryTheProgramTitleAndYesNoDefaultsToNo) {
  TestServices services;
  ScopedServices scope(services);
  // Both boxes are OK-only: the first has no title, so it takes the program title, and the second
  // keeps "ERROR".
  Messages::Show("Value entered can not be evaluated as a number. Please re-enter.");
  Messages::Show("Error Number: 11, Division by zero", "ERROR");
  // No answer is scripted yet, so the recorder answers No and AskYesNo returns false; the Yes
  // pushed next is used by the following question.
  EXPECT_FALSE(Messages::AskYesNo("Are you sure you want to delete the selected rows?", "Confirm Deletion"));
  services.answers.push_back(MsgResult::Yes);
  EXPECT_TRUE(Messages::AskYesNo("Again?"));
  // Four records in call order: two shows and two questions, each with its title, buttons and
  // answer.
  ASSERT_EQ(services.messages.size(), 4u);
  EXPECT_EQ(services.messages[0].title, "Zelo Bridge Backwater V2");
  EXPECT_EQ(services.messages[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(services.messages[1].title, "ERROR");
  EXPECT_EQ(services.messages[2].answer, MsgResult::No);
  EXPECT_EQ(services.messages[2].title, "Confirm Deletion");
  EXPECT_EQ(services.messages[3].answer, MsgResult::Yes);
}

TEST(Messages, TheRealBoxHasNoAsItsDefaultButton) {
  // BuildBox makes the box without showing it, so its title, buttons and default button can be
  // read; an empty title becomes the program title.
  auto box = Messages::BuildBox("Delete?", MsgButtons::YesNo, "", MsgIcon::None);
  EXPECT_EQ(box->windowTitle(), "Zelo Bridge Backwater V2");
  ASSERT_NE(box->defaultButton(), nullptr);
  EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
  auto ok = Messages::BuildBox("Done", MsgButtons::OKOnly, "Title", MsgIcon::None);
  EXPECT_EQ(ok->windowTitle(), "Title");
  EXPECT_EQ(ok->standardButtons(), QMessageBox::Ok);
}

TEST(Messages, AShortMessageStillShowsTheWholeTitleAsFarAsTheScreenAllows) {
  TestServices services;
  ScopedServices scope(services);
  const std::string title = "Zelo Bridge Backwater V2";
  // The title is measured in the bold form of the font Qt gives the QMdiSubWindowTitleBar class.
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const QFontMetrics fm(bold);
  // The title beside the frame's icon and three buttons, each about a bar high.
  EXPECT_GE(Messages::TitleRoom(title), fm.horizontalAdvance(QString::fromStdString(title)) + 4 * fm.height());
  for (const auto& [text, boxTitle] : {std::pair<std::string, std::string>{"No Row to Edit.", ""},
                                       {"Done", "Confirm Deletion"}}) {
    // Short messages, titled or not, must be at least as wide as the room needed by the title the
    // box actually carries.
    auto box = Messages::BuildBox(text, MsgButtons::OKOnly, boxTitle, MsgIcon::None);
    box->show();
    // Processing events lets the shown box lay itself out before its width is read.
    QApplication::processEvents();
    EXPECT_GE(box->width(), Messages::TitleRoom(Messages::EffectiveTitle(boxTitle))) << text;
  }
  // A long message is as wide as its text needs, not held to the title's room.
  const std::string longText(150, 'W');
  auto wide = Messages::BuildBox(longText, MsgButtons::OKOnly, "", MsgIcon::None);
  wide->show();
  QApplication::processEvents();
  // 150 'W' characters need far more than the title's room, so the box grows more than 100 pixels
  // past it.
  EXPECT_GT(wide->width(), Messages::TitleRoom(title) + 100);
  // On a narrow screen the title gets what the work area has, and no more.
  services.workArea.width = Twips::FromPixelsX(180);
  EXPECT_EQ(Messages::TitleRoom(title), 180);
}

TEST(Messages, AsTheNotifierShowsTheCoresMessagesAndRestoresThePointer) {
  TestServices services;
  ScopedServices scope(services);
  Messages notifier;
  // While installed, rt::ShowMessage from the core goes through this Messages object.
  rt::ScopedNotifier installed(notifier);
  QWidget window;
  BusyPointer busy(&window);
  EXPECT_TRUE(BusyPointer::IsBusy(&window));
  // Showing the message clears the busy pointer set above, and the box reaches the recorder with
  // the program title.
  rt::ShowMessage("CAN NOT FIND ELEVATION TO MEET Q");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Zelo Bridge Backwater V2");
  EXPECT_FALSE(BusyPointer::IsBusy(&window)) << "a box is never read under an hourglass";
}

TEST(BusyPointer, ScopeGuardPutsThePointerBack) {
  QWidget window;
  window.setCursor(Qt::CrossCursor);
  {
    // The outer guard sets the wait cursor, and the inner guard leaves it set when it ends; only
    // the outermost guard brings back the cross cursor.
    BusyPointer busy(&window);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    {
      BusyPointer inner(&window);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
  // A widget that never had its own cursor reads as the arrow once the guard has ended.
  QWidget plain;
  { BusyPointer busy(&plain); }
  EXPECT_EQ(plain.cursor().shape(), Qt::ArrowCursor);
}

TEST(FileDialogs, ScriptedNamesAndCancel) {
  TestServices services;
  ScopedServices scope(services);
  // One scripted name: the open dialog takes it, and the save dialog then finds the queue empty
  // and returns "", as a cancel would.
  services.fileNames.push_back("/tmp/a.qvx");
  FileDialogRequest r;
  r.filter = "Zelo Bridge Backwater(*.qvx)|*.qvx|All Files(*.*)|*.*";
  r.fileMustExist = true;
  EXPECT_EQ(FileDialogs::ShowOpen(r), "/tmp/a.qvx");
  EXPECT_EQ(FileDialogs::ShowSave(r), "") << "no name left: the user cancelled";
  ASSERT_EQ(services.dialogs.size(), 2u);
  EXPECT_FALSE(services.dialogs[0].save);
  EXPECT_TRUE(services.dialogs[0].request.fileMustExist);
  EXPECT_TRUE(services.dialogs[1].save);
}

TEST(FileDialogs, FiltersBecomeQtFilters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Each description|pattern pair becomes "description (patterns)" and pairs are joined by ";;".
  // "*.*" becomes "*", ";" between patterns becomes a space, and a description with no pattern
  // after it is dropped.
  for (const Case& c : std::vector<Case>{
           {"Zelo Bridge Backwater(*.qvx)|*.qvx|All Files(*.*)|*.*", "Zelo Bridge Backwater (*.qvx);;All Files (*)"},
           {"Export to text(*.txt)|*.txt|All Files(*.*)|*.*", "Export to text (*.txt);;All Files (*)"},
           {"Pictures|*.png;*.jpg", "Pictures (*.png *.jpg)"},
           {"Odd|*.a|Dangling", "Odd (*.a)"},
           {"", ""}}) {
    EXPECT_EQ(FileDialogs::ToQtFilter(c.in), c.out) << c.in;
  }
  // QtFilterAt counts pairs from 1: index 2 is the B pair, and index 3, past the last pair, gives
  // "".
  EXPECT_EQ(FileDialogs::QtFilterAt("A(*.a)|*.a|B(*.b)|*.b", 2), "B (*.b)");
  EXPECT_EQ(FileDialogs::QtFilterAt("A(*.a)|*.a", 3), "");
}

TEST(Clipboard, TextAndFailure) {
  TestServices services;
  ScopedServices scope(services);
  Clipboard::SetText("a\tb");
  EXPECT_EQ(Clipboard::GetText(), "a\tb");
  Clipboard::Clear();
  EXPECT_EQ(Clipboard::GetText(), "");
  // With the recorder set to fail, GetText raises RuntimeFailure 521 instead of returning text.
  services.clipboardFails = true;
  try {
    Clipboard::GetText();
    FAIL();
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, 521);
    EXPECT_EQ(e.description, "Can't open Clipboard");
  }
}

TEST(Clipboard, RealClipboardRoundTrip) {
  // Tabs and CRLF line ends must come back unchanged.
  Clipboard::SetText("x\ty\r\nz\tw");
  EXPECT_EQ(Clipboard::GetText(), "x\ty\r\nz\tw");
}

TEST(Services, WorkAreaTodayAndTwips) {
  TestServices services;
  ScopedServices scope(services);
  services.workArea = {300, 150, 19200, 14000};
  services.today = {2023, 2, 28};
  // WorkArea and Today return the recorder's values; the work area is in twips.
  EXPECT_EQ(WorkArea().width, 19200);
  EXPECT_EQ(Today(), (rt::Date{2023, 2, 28}));
  // The offscreen screen has 96 logical dpi.
  EXPECT_DOUBLE_EQ(Twips::PerPixelX(), 15);
  // 1440 twips at 15 twips per pixel is 96 pixels.
  EXPECT_EQ(Twips::ToPixelsX(1440), 96);
}

TEST(Services, RealBoxesNeverBlockOffscreen) {
  QtServices real;
  // Offscreen, the real boxes return at once: Yes/No gives its default No, OK-only gives OK, and
  // the open dialog returns an empty name.
  EXPECT_EQ(real.ShowMessageBox("Delete?", MsgButtons::YesNo, "T", MsgIcon::None), MsgResult::No);
  EXPECT_EQ(real.ShowMessageBox("Done", MsgButtons::OKOnly, "T", MsgIcon::None), MsgResult::OK);
  EXPECT_EQ(real.OpenFileName(FileDialogRequest{}), "");
}

TEST(Services, RealWorkAreaIsInTwips) {
  // QtServices reports the screen's work area in twips, so any real screen is well over 1000 each
  // way.
  const TwipsRect wa = QtServices().WorkArea();
  EXPECT_GT(wa.width, 1000);
  EXPECT_GT(wa.height, 1000);
}

}  // namespace
