// The water-surface plot commands of the backwater window with overtopping
// and their three plot windows.
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "BackwaterOTFixture.h"
#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "model/cBridgeRiverValley.h"
#include "plots/profiles/UCBridgeBWOTPlot.h"
#include "plots/profiles/UCBridgeValleyBWOTXPlots.h"
#include "plots/profiles/UCValleyBWOTPlot.h"
#include "windows/backwater/BackwaterOTPass.h"

namespace {

// Adds helpers that compute over the shared crossing and road, and that read back the state each
// water-surface command leaves in its plot control.
class BackwaterOTPlotTest : public BackwaterOTTest {
 protected:
  // Types the crossing, puts kRoad into the road grade grid and the discharges into the
  // overtopping window, then computes. Any message box stops the test, since every later step
  // assumes a clean compute.
  void Computed(const std::vector<std::string>& qs) {
    TypeCrossing();
    Fill(*roads->grdRoadGradeProfile, kRoad);
    TypeOTQs(qs);
    Click(ot->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  // One water-surface command: its button, window, the run and flags its control holds.
  struct View {
    QPushButton* button;
    PlotWindowFrame* window;
    std::shared_ptr<cBackwaterOT> run;
    std::shared_ptr<cBridgeRiverValley> relation;
    bool plotWSLine, toPrinter;
    const char* caption;
    const char* label;
    double labelLeft, controlLeft, controlTop;
    const char* paperTitle;
  };
  // The flags are copied when this is called, so a View shows the controls as they were at that
  // moment; tests call it again after each click.
  std::vector<View> Views() const {
    auto* b = frmBWOTBridgePlot::Instance();
    auto* v = frmBWOTValleyPlot::Instance();
    auto* bv = frmBWOTBridgeValleyPlot::Instance();
    const auto* cb = b->UCBridgeBWOTPlot1;
    const auto* cv = v->UCValleyBWOTPlot1;
    const auto* cbv = bv->UCBridgeValleyBWOTXPlots1;
    // The layout numbers are in twips, as Twips reads them, and each row ends with the title
    // expected on the printed page.
    return {
        {ot->cmdPlotBridge, b, cb->mcBWOT, cb->BridgeRiverValley(), cb->PlotWSLine(), cb->ToPrinter(),
         "Backwater with Overtopping: Bridge", "Bridge Backwater Plot", 120, 120, 660,
         "BACKWATER (With Overtopping): BRIDGE"},
        {ot->cmdPlotValley, v, cv->mcBWOT, cv->BridgeRiverValley(), cv->PlotWSLine(), cv->ToPrinter(),
         "Backwater (with Overtopping): Valley Plot", "Valley Backwater Plot", 120, 360, 720,
         "BACKWATER (With Overtopping): VALLEY"},
        {ot->cmdPlotBridgeValley, bv, cbv->mcBWOT, cbv->BridgeRiverValley(), cbv->PlotWSLine(), cbv->ToPrinter(),
         "Backwater (with Overtopping): Bridge - Valley Plot", "Bridge - Valley Backwater Plot", 180, 120, 540,
         "BACKWATER(with Overtopping): BRIDGE & VALLEY"},
    };
  }
  // Runs pdftotext on the file and returns what it writes, waiting up to ten seconds; an empty
  // result makes the caller's search fail.
  static std::string PdfText(const std::string& file) {
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(file), "-"});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
  }
  // The same, with pdfinfo, for the page count and page size.
  static std::string PdfInfo(const std::string& file) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(file)});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
  }
};

// Right after a compute, without a click on the grid, every command plots
// column 1, recomputed alone with the discharge as the grid shows it.
TEST_F(BackwaterOTPlotTest, RightAfterAComputeEachPlotsColumnOneAsShown) {
  Computed({"850.6", "3000"});
  // The grid shows 850.6 rounded to 851, and the plot run must use 851, the shown value, not the
  // typed one.
  ASSERT_EQ(OT(1, 1), "851");
  // Column 2's text is kept so the end of the test can show that plotting column 1 left the other
  // columns alone.
  const std::string before = OT(2, 1);
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Click(Views()[k].button);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    // Taken after the click, so the run and flags are the ones this command set.
    const View v = Views()[k];
    EXPECT_TRUE(v.window->IsShown());
    ASSERT_TRUE(v.run);
    const auto& engine = v.run->Backwater();
    ASSERT_TRUE(engine);
    // The run holds only one discharge, the first row's, with return period "10".
    EXPECT_EQ(engine->NumBWs(), 1);
    EXPECT_EQ(engine->BW_Q(1), 851);
    EXPECT_EQ(engine->BW_RP(1), "10");
    EXPECT_TRUE(v.run->RoadGradeL() && v.run->RoadGradeL()->ThereIsData());
    ASSERT_TRUE(v.relation);
    EXPECT_TRUE(v.relation->VXSection() && v.relation->BXSection());
    EXPECT_TRUE(v.plotWSLine);
    EXPECT_FALSE(v.toPrinter);
  }
  EXPECT_EQ(OT(2, 1), before);
  EXPECT_EQ(ot->grdBackWaterOT->Col(), 1);
  ExpectPointerNormal();
}

TEST_F(BackwaterOTPlotTest, FailuresAsTheWaterSurfaceCommandsReportThem) {
  // With one discharge, column 4 is past the results and column 0 holds captions; with either
  // selected, a click shows no window and no box.
  Computed({"1500"});
  // The caption column or a blank column: nothing at all.
  for (long col : {0L, 4L}) {
    ot->grdBackWaterOT->Select(2, col);
    for (const View& v : Views()) {
      Click(v.button);
      EXPECT_FALSE(v.window->IsShown());
    }
  }
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  ot->grdBackWaterOT->Select(2, 1);

  // A bridge check fails: its message alone, the bridge window raised.
  bridge->txtLowStructureElevation->setText("abc");
  // The bridge window is hidden first, so the check can be seen raising it again.
  bridge->HideForm();
  Click(ot->cmdPlotBridge);
  ASSERT_EQ(services.messages.size(), 1u);
  // rfind at 0 tests for a prefix; npos means the message comes without the bridge prefix.
  EXPECT_EQ(services.messages[0].text.rfind("BRIDGE CROSS-SECTION: ", 0), std::string::npos) << "no prefix";
  EXPECT_TRUE(bridge->IsShown());
  EXPECT_FALSE(frmBWOTBridgePlot::Instance()->IsShown());
  TypeBox(bridge->txtLowStructureElevation, "108");

  // Missing pier lengths: the piers window with its message.
  modPiers::GetPiers().AddAPier(50, 110, 1, 2, 0);
  piers->UpdateTheGrid();
  // A pier plus an angle of attack of 10 makes the piers check fail with kMissingLengths; the
  // angle is set back to 0 afterwards.
  piers->cmboAngleOfAttack->setCurrentIndex(piers->cmboAngleOfAttack->findText("10"));
  piers->HideForm();
  services.messages.clear();
  Click(ot->cmdPlotBridgeValley);
  EXPECT_EQ(LastMessage(), frmPiers::kMissingLengths);
  EXPECT_TRUE(piers->IsShown());
  EXPECT_FALSE(frmBWOTBridgeValleyPlot::Instance()->IsShown());
  piers->cmboAngleOfAttack->setCurrentIndex(piers->cmboAngleOfAttack->findText("0"));

  // No profile on either side, after the offset box was rewritten.
  roads->ClearTheData();
  brv->txtElevAdjustment->setText("old");
  services.messages.clear();
  Click(ot->cmdPlotValley);
  EXPECT_EQ(LastMessage(), BackwaterOTPass::kNoRoadGradeMessage);
  // The failed command still rewrites the offset box from "old" to 0.200, while the results grid
  // keeps its grouped 1,500.
  EXPECT_EQ(brv->txtElevAdjustment->text().toStdString(), "0.200");
  EXPECT_FALSE(frmBWOTValleyPlot::Instance()->IsShown());
  EXPECT_EQ(OT(1, 1), "1,500");
  ExpectPointerNormal();

  // An unexpected failure: the "ERROR" box; the valley command alone then
  // shows its window with what it last drew, never before the box.
  struct WindowAtBox : PointerWatchingServices {
    PlotWindowFrame* window = nullptr;
    std::vector<bool> shownAtBox;
    MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                             MsgIcon icon) override {
      // Records whether the plot window was already shown when the box came up, to prove the
      // window can appear only after the box.
      shownAtBox.push_back(window->IsShown());
      return PointerWatchingServices::ShowMessageBox(text, buttons, title, icon);
    }
  } watching;
  ScopedServices watch{watching};
  // With the road grade window gone, every command fails in a way it does not expect, and each box
  // starts with error number 91.
  delete roads;
  roads = nullptr;
  for (const View& v : Views()) {
    // Reset for each command so the box and flags belong to it alone; the window is set after the
    // reset, which would clear it.
    watching = {};
    watching.window = v.window;
    Click(v.button);
    ASSERT_EQ(watching.messages.size(), 1u);
    EXPECT_EQ(watching.messages[0].title, "ERROR");
    EXPECT_EQ(watching.messages[0].text.rfind("Error Number: 91, ", 0), 0u) << watching.messages[0].text;
    EXPECT_FALSE(watching.shownAtBox[0]) << v.caption;
    EXPECT_FALSE(watching.busyAtBox[0]) << v.caption;
    // Only the valley command shows its window after the failure.
    EXPECT_EQ(v.window->IsShown(), v.button == ot->cmdPlotValley) << v.caption;
  }
  ExpectPointerNormal();
}

// The windows' layout, and "Print the Plot" twice: two landscape pages of
// the plot on the screen, which stays as it was; the next plot command draws
// on the screen again.
TEST_F(BackwaterOTPlotTest, PlotWindowsPrintTwiceHideAndDrawAgain) {
  // Two discharges, so a second column exists for the redraw after Close.
  Computed({"1500", "3000"});
  QTemporaryDir dir;
  for (size_t k = 0; k < 3; ++k) {
    const View first = Views()[k];
    SCOPED_TRACE(first.caption);
    PlotWindowFrame& w = *first.window;
    EXPECT_TRUE(w.isWindow()) << "a window of its own";
    EXPECT_EQ(w.Caption(), first.caption);
    ASSERT_NE(w.Label1, nullptr);
    EXPECT_EQ(w.Label1->text(), first.label);
    EXPECT_NEAR(Twips::Left(w.Label1), first.labelLeft, 15);
    EXPECT_EQ(w.cmdPrintThePlot->text(), "Print the Plot");
    EXPECT_EQ(w.cmdClose->text(), "Close");
    EXPECT_NEAR(Twips::Left(w.Control()), first.controlLeft, 15);
    EXPECT_NEAR(Twips::Top(w.Control()), first.controlTop, 15);

    Click(first.button);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    const QImage screen = w.Control()->grab().toImage();
    const std::string a = QDir(dir.path()).filePath("a.pdf").toStdString();
    const std::string b = QDir(dir.path()).filePath("b.pdf").toStdString();
    // Two file names are queued, one for each print, so each click writes its own PDF.
    services.fileNames = {a, b};
    Click(w.cmdPrintThePlot);
    Click(w.cmdPrintThePlot);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    for (const std::string& f : {a, b}) {
      const std::string info = PdfInfo(f);
      // Each print is one page of 792 x 612 points, a landscape letter page.
      EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
      EXPECT_NE(info.find("Page size:       792 x 612"), std::string::npos) << info;
      EXPECT_NE(PdfText(f).find(first.paperTitle), std::string::npos) << PdfText(f);
    }
    EXPECT_EQ(w.Control()->grab().toImage(), screen) << "the screen drawing is untouched";
    EXPECT_TRUE(Views()[k].toPrinter) << "left set until the next plot command";
    ExpectPointerNormal();

    // Close hides; the next plot command shows the window and draws on the screen.
    Click(w.cmdClose);
    EXPECT_FALSE(w.IsShown());
    // Row 3, column 2 holds the second discharge, 3000, so the new screen drawing must differ from
    // the first.
    ot->grdBackWaterOT->Select(3, 2);
    Click(first.button);
    EXPECT_TRUE(w.IsShown());
    const View again = Views()[k];
    EXPECT_FALSE(again.toPrinter);
    EXPECT_EQ(again.run->Backwater()->BW_Q(1), 3000);
    EXPECT_NE(w.Control()->grab().toImage(), screen);
    w.close();  // the close box
    EXPECT_FALSE(w.IsShown());
    // Column 1 is selected again so the next command starts from the first result.
    ot->grdBackWaterOT->Select(3, 1);
  }
}

}  // namespace
