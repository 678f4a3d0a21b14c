/*
 * Exercises the started main window through the ShellTest fixture: menu layout and enablement,
 * File > New, Open, Save and Exit, the close box, the site window, the Edit popup, the once-a-run
 * scour notice, and start-up order and window placement. Window behaviour is replaced with
 * app::RegisterWindow hooks that record calls or raise runtime failures, followed by RefreshMenus
 * before items are triggered. Message boxes are answered from services.answers in order and read
 * back from services.messages, so each test checks both the question asked and what the answer
 * changed. Restart re-runs start-up with the hooks registered so far.
 */
#include <QMdiSubWindow>
#include <QMenuBar>
#include <vector>

#include "ShellFixture.h"
#include "app/Testingfrm.h"
#include "app/frmSiteID.h"
#include "app/modGridEdit.h"
#include "platform/FlexGrid.h"
#include "windows/input/frmXSectionData.h"
#include "model/modCounties.h"
#include "model/modPiers.h"
#include "platform/Form.h"
#include "platform/OnScreen.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"

namespace {

using app::WindowId;

// The File > New confirmation, compared whole; the question sits on its own line after the
// warning.
const char* kNewText =
    "New will clear all existing data from the program. Data that has not been saved to a file will be lost. "
    "\nWould you like to continue with New?";
// The exit question. Exit from the menu adds a second line to it, while the close box asks it
// alone.
const char* kExitQuestion = "Are you sure you want to Exit Zelo Bridge Backwater?";

class MainWindowTest : public ShellTest {
 protected:
  // The state every fresh project must have: no file path, blank site values with the doubles'
  // date, the county list rebuilt in order as upper-case names, and no piers.
  void ExpectNewProject() {
    EXPECT_EQ(main->windowTitle().toStdString(), "Zelo Bridge Backwater v2.0.0, U.S. Units/");
    EXPECT_EQ(modMain::gProjectFilePath, "");
    frmSiteID* site = frmSiteID::Instance();
    ASSERT_NE(site, nullptr);
    const auto v = site->Values();
    EXPECT_EQ(v.county, "");
    for (const auto& t : v.texts) EXPECT_EQ(t, "");
    EXPECT_EQ(v.comments, "");
    EXPECT_EQ(modSiteID::DateText(v), "6/15/2024");  // the doubles' today
    ASSERT_EQ(site->cmboCounty->count(), 99);
    // Each of the 99 entries is the upper-cased name from modCounties, which is numbered from 1.
    for (int i = 0; i < 99; ++i)
      EXPECT_EQ(site->cmboCounty->itemText(i).toStdString(), rt::UCase(modCounties::CountyName(i + 1)));
    EXPECT_EQ(site->cmboCounty->itemText(0), "ADAIR");
    EXPECT_EQ(site->cmboCounty->itemText(98), "WRIGHT");
    EXPECT_EQ(modPiers::GetPiers().NumPiers(), 0);
  }
  // Sets values in three kinds of site field (edit combo, text box, comments) so that a later
  // reset can be seen clearing them.
  void FillSite() {
    frmSiteID* site = frmSiteID::Instance();
    site->cmboCounty->setEditText("Polk");
    site->txtSiteID[modSiteID::kProjectNumber]->setText("12");
    site->setCommentsText("a comment");
  }
  std::vector<TestServices::ShownMessage>& boxes() { return services.messages; }
};

TEST_F(MainWindowTest, StartUpLeavesAnEmptyProjectAndNoWindowShown) {
  ExpectNewProject();
  for (QMdiSubWindow* sub : main->mdiArea()->subWindowList()) EXPECT_FALSE(sub->isVisible());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(boxes().empty());
  // The test window exists, initialised, behind a hidden and disabled item.
  ASSERT_NE(Testingfrm::Instance(), nullptr);
  EXPECT_GT(Testingfrm::Instance()->cmbPierType->count(), 0);
  EXPECT_FALSE(main->mnuTest->isVisible());
  EXPECT_FALSE(main->mnuTest->isEnabled());
}

TEST_F(MainWindowTest, MenuBarInOrderWithEditHidden) {
  std::vector<std::string> titles;
  // Hidden top-level items are left out of the list.
  for (QAction* a : main->menuBar()->actions())
    if (a->isVisible()) titles.push_back(a->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Site", "Design-Q's", "Valley", "Bridge-River-Valley",
                                              "Backwater", "Scour", "About"}));
  std::vector<std::string> file;
  for (QAction* a : main->mnuFile->actions()) file.push_back(a->text().toStdString());
  EXPECT_EQ(file, (std::vector<std::string>{"New", "Open", "Save", "Save As", "Select Printer", "Exit"}));
  std::vector<std::string> edit;
  for (QAction* a : main->mnuEdit->actions()) edit.push_back(a->text().toStdString());
  EXPECT_EQ(edit, (std::vector<std::string>{"Copy", "Paste", "Insert Rows", "Delete Selected Rows"}));
  // Edit is attached to no menu-bar item; it appears as a popup, as the grid right-click test
  // below shows.
  for (QAction* a : main->menuBar()->actions()) EXPECT_NE(a->menu(), main->mnuEdit);
}

TEST_F(MainWindowTest, WindowItemsAreEnabledOnlyOnceTheirWindowIsRegistered) {
  const std::pair<QAction*, WindowId> items[] = {
      {main->mnuSiteIdentification, WindowId::frmSiteID},
      {main->mnuDesignQsLara1987, WindowId::frmUSGSLara1987},
      {main->mnuValleyCrossSection, WindowId::frmXSectionData},
      {main->mnuSurveyCrossSection, WindowId::frmXSectionData},
      {main->mnuRoadwayProfile, WindowId::frmOverFlowProfile},
      {main->mnuComputeBackwaterWithOverTopping, WindowId::frmBackWaterOT},
      {main->mnuClearWaterD50, WindowId::frmSoilD50},
      {main->mnuScourOT, WindowId::frmScourOT},
  };
  // Each item's enabled state matches whether its window is registered, and the site window is
  // registered at start.
  for (auto [action, id] : items) EXPECT_EQ(action->isEnabled(), app::IsRegistered(id)) << app::WindowName(id);
  EXPECT_TRUE(main->mnuSiteIdentification->isEnabled());

  int shown = 0;
  // Registering a show hook and then refreshing the menus enables the roadway item, and triggering
  // it calls the hook once.
  app::RegisterWindow(WindowId::frmOverFlowProfile, OnShow([&] { ++shown; }));
  main->RefreshMenus();
  EXPECT_TRUE(main->mnuRoadwayProfile->isEnabled());
  main->mnuRoadwayProfile->trigger();
  EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowTest, BothValleyItemsShowTheSameWindow) {
  std::vector<std::string> calls;
  // The valley and survey cross-section items both lead to frmXSectionData, so one hook sees both
  // triggers.
  app::RegisterWindow(WindowId::frmXSectionData, OnShow([&] { calls.push_back("valley"); }));
  main->RefreshMenus();
  main->mnuValleyCrossSection->trigger();
  main->mnuSurveyCrossSection->trigger();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MainWindowTest, SiteItemShowsTheWindowAndTheCloseBoxOnlyHidesIt) {
  FillSite();
  main->mnuSiteIdentification->trigger();
  frmSiteID* site = frmSiteID::Instance();
  EXPECT_TRUE(site->IsShown());
  // Closing the sub-window only hides it. The values survive, and the site line still reads date,
  // project and county, with an empty trailing field.
  site->SubWindow()->close();
  EXPECT_FALSE(site->IsShown());
  main->mnuSiteIdentification->trigger();
  EXPECT_TRUE(site->IsShown());
  EXPECT_EQ(modSiteID::GetSiteIDLine(), "6/15/2024, 12, Polk, ");
}

TEST_F(MainWindowTest, ConfirmNew) {
  FillSite();
  main->mnuSiteIdentification->trigger();
  modPiers::GetPiers().AddAPier(100, 900, 1, 2, 20);
  modMain::gProjectFilePath = "/data/crossing.qvx";

  // No leaves the site values, the pier and the file path untouched, and the question is the only
  // box.
  services.answers = {MsgResult::No};
  main->mnuFileNew->trigger();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kNewText);
  EXPECT_EQ(boxes()[0].title, "Confirm New");
  EXPECT_EQ(boxes()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(modSiteID::GetSiteIDLine(), "6/15/2024, 12, Polk, ");
  EXPECT_EQ(modPiers::GetPiers().NumPiers(), 1);
  EXPECT_EQ(modMain::gProjectFilePath, "/data/crossing.qvx");

  // Yes returns everything to the start-up state but does not close the site window that is shown.
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  EXPECT_EQ(boxes().size(), 2u);
  ExpectNewProject();
  EXPECT_TRUE(frmSiteID::Instance()->IsShown());  // open windows stay open, now empty
}

TEST_F(MainWindowTest, RealWindowsAreClearedByNewAndOpenTheEditMenu) {
  frmXSectionData* valley = frmXSectionData::Instance();
  ASSERT_NE(valley, nullptr);
  ASSERT_TRUE(app::IsRegistered(WindowId::frmXSectionData));
  EXPECT_TRUE(main->mnuValleyCrossSection->isEnabled());
  main->mnuValleyCrossSection->trigger();
  EXPECT_TRUE(valley->IsShown());
  valley->grdXSection->setTextMatrix(3, 1, "125.5");

  // A right-button press (button 2) on the real cross-section grid makes it the active grid with
  // renumbering on and shows the Edit popup. The popup is hidden again before File > New.
  emit valley->grdXSection->MouseDown(2, 0, 300, 300);
  EXPECT_EQ(modGridEdit::ActiveGrid(), valley->grdXSection);
  EXPECT_TRUE(modGridEdit::RenumberRows());
  EXPECT_TRUE(main->mnuEdit->isVisible());
  main->mnuEdit->hide();

  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  // New clears the cell and brings the grid back to 51 rows while the window stays shown.
  EXPECT_EQ(valley->grdXSection->TextMatrix(3, 1), "");
  EXPECT_EQ(valley->grdXSection->Rows(), 51);
  EXPECT_TRUE(valley->IsShown());
}

TEST_F(MainWindowTest, ExitFromTheMenuAsksOnceWithTwoLines) {
  int unloads = 0;
  // unloadAllWindows is replaced by a counter so that a Yes can be seen without tearing the
  // program down.
  main->unloadAllWindows = [&] { ++unloads; };
  services.answers = {MsgResult::No};
  main->mnuFileExit->trigger();
  ASSERT_EQ(boxes().size(), 1u);
  // From the menu, the question gains a second line warning about unsaved data.
  EXPECT_EQ(boxes()[0].text, std::string(kExitQuestion) + "\nDATA NOT SAVED TO A FILE WILL BE LOST.");
  EXPECT_EQ(boxes()[0].title, "Confirm Program Exit");
  EXPECT_EQ(boxes()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(unloads, 0);
  services.answers = {MsgResult::Yes};
  main->mnuFileExit->trigger();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(MainWindowTest, ExitYesClosesEverythingWithoutASecondQuestion) {
  main->mnuSiteIdentification->trigger();
  services.answers = {MsgResult::Yes};
  // With the real unload, Yes does close the program: the main window hides and
  // Form::ProgramEnding turns true. The closing asks nothing more, leaving one box.
  main->mnuFileExit->trigger();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(Form::ProgramEnding());
}

TEST_F(MainWindowTest, CloseBoxAsksOneLineAndOnlyTheUsersCloseAsks) {
  int unloads = 0;
  main->unloadAllWindows = [&] { ++unloads; };
  bool cancel = false;
  services.answers = {MsgResult::No};
  // The user's close box, vbFormControlMenu, asks the one-line question, and No sets cancel.
  main->QueryUnload(cancel, Form::vbFormControlMenu);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kExitQuestion);
  EXPECT_EQ(boxes()[0].title, "Confirm Program Exit");
  EXPECT_EQ(boxes()[0].buttons, MsgButtons::YesNo);

  services.answers = {MsgResult::Yes};
  main->QueryUnload(cancel, Form::vbFormControlMenu);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(unloads, 1);

  // The other three unload modes neither ask nor cancel, so the box count stays at the two from
  // above.
  for (int mode : {Form::vbFormCode, Form::vbAppWindows, Form::vbAppTaskManager}) {
    main->QueryUnload(cancel, mode);
    EXPECT_FALSE(cancel);
  }
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(MainWindowTest, HandlerFailuresEndInTheirBoxes) {
  // Failures are raised from a show hook, a reset hook and the open handler.
  app::RegisterWindow(WindowId::frmXSectionData, OnShow([] { rt::Fail(rt::kDivisionByZero); }));
  app::RegisterWindow(WindowId::frmPiers, OnReset([] { rt::Fail(rt::kSubscriptOutOfRange); }));
  app::RegisterProjectFile({.OpenProject = [] { rt::Fail(rt::kTypeMismatch); },
                            .SaveProject = [](std::string&) {},
                            .SaveProjectAs = [] {}});
  main->RefreshMenus();
  main->mnuValleyCrossSection->trigger();
  // Yes to New, OK to the reset's failure, Yes to Open.
  services.answers = {MsgResult::Yes, MsgResult::OK, MsgResult::Yes};
  main->mnuFileNew->trigger();
  main->mnuFileOpen->trigger();
  // Five boxes in order: the show hook's division-by-zero error, Confirm New, the reset's
  // subscript error, Confirm Open, and the open failure. The open failure puts the text before the
  // number and uses the application title. The main window survives all three failures.
  ASSERT_EQ(boxes().size(), 5u);
  EXPECT_EQ(boxes()[0].text, "Error Number: 11, Division by zero");
  EXPECT_EQ(boxes()[0].title, "ERROR");
  EXPECT_EQ(boxes()[2].text, "Error Number: 9, Subscript out of range");
  EXPECT_EQ(boxes()[2].title, "ERROR");
  EXPECT_EQ(boxes()[3].title, "Confirm Open");
  EXPECT_EQ(boxes()[4].text, "Type mismatch, 13");
  EXPECT_EQ(boxes()[4].title, rt::kAppTitle);
  EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, SaveAsksForANameUntilTheProjectHasAPath) {
  std::vector<std::string> calls;
  app::RegisterProjectFile({.OpenProject = [] {},
                            .SaveProject = [&](std::string& p) { calls.push_back("save " + p); },
                            .SaveProjectAs = [&] { calls.push_back("save as"); }});
  main->RefreshMenus();
  // Save calls SaveProjectAs until gProjectFilePath is set, then SaveProject with that path. Save
  // As always asks, and New empties the path, so Save asks again.
  main->mnuFileSave->trigger();
  modMain::gProjectFilePath = "/data/crossing.qvx";
  main->mnuFileSave->trigger();
  main->mnuFileSaveAs->trigger();
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  main->mnuFileSave->trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"save as", "save /data/crossing.qvx", "save as", "save as"}));
}

TEST_F(MainWindowTest, ScourNoticeShowsOnceARun) {
  std::vector<std::string> calls;
  const auto rec = [&](const char* s) { return [&calls, s] { calls.push_back(s); }; };
  app::RegisterWindow(WindowId::frmSoilD50, OnShow(rec("bed material")));
  app::RegisterWindow(WindowId::frmScour, OnShow(rec("scour")));
  app::RegisterWindow(WindowId::frmScourOT, OnShow(rec("scour OT")));
  app::RegisterWindow(WindowId::frmScourWarning, OnShow(rec("notice")));
  main->RefreshMenus();
  // The first scour item shows its window and then the notice. Later scour items, even after File
  // > New, show only their windows, because bScourWarningShown stays set.
  main->mnuBridgeScour->trigger();
  main->mnuClearWaterD50->trigger();
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  main->mnuScourOT->trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"scour", "notice", "bed material", "scour OT"}));
  EXPECT_TRUE(main->bScourWarningShown);
}

TEST_F(MainWindowTest, StartUpAndResetRunTheWindowsInTheirOrder) {
  std::vector<std::string> calls;
  // Every window id gets recording hooks for start-up, reset and after-start-up-reset.
  for (int i = 0; i < static_cast<int>(WindowId::kCount); ++i) {
    const auto id = static_cast<WindowId>(i);
    const std::string name = app::WindowName(id);
    app::RegisterWindow(id, {.startup = [&calls, name] { calls.push_back("init " + name); },
                             .reset = [&calls, name] { calls.push_back("clear " + name); },
                             .show = [] {},
                             .afterStartupReset = [&calls, name] { calls.push_back("after " + name); }});
  }
  ASSERT_TRUE(Restart());  // the stand-ins keep their places over the real windows
  // Start-up runs 21 startup hooks in this order, then 16 reset hooks in a different order, and
  // the bed-material window's after hook last. Not every registered window takes part in each
  // step.
  const std::vector<std::string> expected = {
      "init frmUSGSLara1987",       "init frmUSGSEash2001",    "init frmXSectionData",
      "init frmXSectionRatingCurve", "init frmBridgeXSection", "init frmOverFlowProfile",
      "init frmBridgeRiverValley",  "init frmPiers",           "init frmBackWater",
      "init frmSiteID",             "init frmValleyStageCalcs",   "init frmFloodWay",        "init frmBWBridgeValleyPlot",
      "init frmBWValleyPlot",       "init frmBackWaterOT",     "init frmRoadGradeOTPlot",
      "init frmBWOTBridgePlot",     "init frmBWOTValleyPlot",  "init frmBWOTBridgeValleyPlot",
      "init frmScour",              "init frmScourOT",         "clear frmXSectionData",
      "clear frmXSectionRatingCurve", "clear frmBridgeXSection", "clear frmPiers",
      "clear frmBridgeRiverValley", "clear frmUSGSLara1987",   "clear frmUSGSEash2001",
      "clear frmBackWater",         "clear frmScour",          "clear frmFloodWay",
      "clear frmValleyStageCalcs",  "clear frmOverFlowProfile", "clear frmBackWaterOT",
      "clear frmScourOT",           "clear frmSiteID",         "clear frmSoilD50",        "after frmSoilD50",
  };
  // Every window's afterStartupReset ran; the only one that matters here is the bed material's.
  std::vector<std::string> got;
  for (const auto& c : calls)
    if (c.rfind("after ", 0) != 0 || c == "after frmSoilD50") got.push_back(c);
  EXPECT_EQ(got, expected);
  // These items are enabled after the restart with every window registered.
  for (QAction* a : {main->mnuValleyFloodway, main->mnuBridgePiers, main->mnuScourOT}) EXPECT_TRUE(a->isEnabled());
  calls.clear();
  // A project reset alone produces 16 calls, the same count as the clear entries at start-up.
  modMain::ResetProject();
  EXPECT_EQ(calls.size(), 16u);
}

TEST_F(MainWindowTest, StartUpFailureShowsOneMessageAndTakesTheWindowsDown) {
  // A startup hook that throws makes Main return false and leaves no main window. It reports one
  // sentence with the error's text and number.
  app::RegisterWindow(WindowId::frmBackWater, OnStartup([] { rt::Fail(rt::kOverflow); }));
  EXPECT_FALSE(Restart());
  EXPECT_EQ(MDIMain::Instance(), nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Zelo Bridge Backwater could not start: Overflow (Error Number 6).");
}

TEST_F(MainWindowTest, InitializePlacesTheWindowFromTheWorkArea) {
  // The work area in twips: left 1500, top 600, width 24000, height 12000.
  services.workArea = TwipsRect{1500, 600, 24000, 12000};
  main->Initialize();
  // The outer window, frame included, is the work area less 200 twips; the client the rest.
  const QRect outer(Twips::ToPixelsX(1600), Twips::ToPixelsY(700), Twips::ToPixelsX(23800), Twips::ToPixelsY(11800));
  // The work area is inset 100 twips on each side: left 1500+100 = 1600, top 600+100 = 700, width
  // 24000-200 = 23800, height 12000-200 = 11800.
  EXPECT_EQ(FrameGeometryOf(main), outer);
  EXPECT_EQ(main->size(), outer.marginsRemoved(FrameMargins(main)).size());
  EXPECT_LT(main->height(), outer.height()) << "a title bar is allowed for";
  // The client area is laid out before the window is shown: children size themselves on it.
  EXPECT_GT(main->ClientWidth(), 23800 - 600);
  EXPECT_GT(main->ClientHeight(), 11800 - 1500);
}

}  // namespace
