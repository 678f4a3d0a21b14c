// The three plot commands and the three plot windows.
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "BackwaterFixture.h"
#include "compute/cBackWater.h"
#include "model/cBridgeRiverValley.h"
#include "platform/RecordingSurface.h"
#include "plots/profiles/UCBridgeBWPlot.h"
#include "plots/profiles/UCBridgeValleyBWXPlots.h"
#include "plots/profiles/UCValleyBWPlot.h"
#include "windows/backwater/frmBWBridgePlot.h"

namespace {

// Adds a helper for a computed crossing and the three plot buttons to the backwater fixture.
class BackwaterPlotTest : public BackwaterTest {
 protected:
  // An ASSERT failure here only returns from this helper; the test that calls it goes on running.
  void Computed(const std::vector<std::pair<std::string, std::string>>& qs) {
    TypeCrossing();
    TypeDesignQs(qs);
    Click(bw->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  // The static array outlives each fixture, so it is refilled on every call from the current
  // window; index 0 is bridge, 1 is valley, 2 is bridge and valley.
  QPushButton* const* Buttons() const {
    static QPushButton* b[3];
    b[0] = bw->cmdPlotBridge;
    b[1] = bw->cmdPlotValley;
    b[2] = bw->cmdPlotBridgeValley;
    return b;
  }
};

TEST_F(BackwaterPlotTest, AColumnMustBeChosenAndHoldResults) {
  Computed({{"100", "1500"}});
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    bw->grdBackWaterCols->Select(5, 0);  // the captions
    services.messages.clear();
    Click(Buttons()[k]);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, frmBackWater::kSelectColumn);
    // With one discharge, column 2 has no results, so the second message is the computed-column
    // one.
    bw->grdBackWaterCols->Select(3, 2);  // an empty column
    Click(Buttons()[k]);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, frmBackWater::kSelectComputedColumn);
    ExpectPointerNormal();
  }
  EXPECT_STREQ(frmBackWater::kSelectColumn,
               "First, click on a column in the Computed Backwater Grid to select a result for plotting.");
  // The valley window exists from start-up but stays hidden, while the bridge window is not
  // created at all until a plot needs it.
  EXPECT_FALSE(frmBWValleyPlot::Instance()->IsShown());
  EXPECT_EQ(frmBWBridgePlot::Instance(), nullptr) << "loaded on first use only";
}

TEST_F(BackwaterPlotTest, EachPlotGetsTheDischargeTheGridShows) {
  Computed({{"10", "500"}, {"50", "850.6"}});
  // 850.6 is shown rounded as "851", and the plots receive 851, the value the grid shows.
  ASSERT_EQ(Cell(1, 2), "851");
  // Snapshot used to show that none of the three plots rewrites the grid.
  const std::string before = Cell(2, 2);

  // Column 2 selects the second discharge, so each plot receives a single backwater with return
  // period "50".
  bw->grdBackWaterCols->Select(4, 2);
  Click(bw->cmdPlotBridge);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  frmBWBridgePlot* bp = frmBWBridgePlot::Instance();
  ASSERT_NE(bp, nullptr);
  EXPECT_TRUE(bp->IsShown());
  const auto& e = bp->UCBridgeBWPlot1->mcBackWaterComps;
  ASSERT_TRUE(e);
  EXPECT_EQ(e->NumBWs(), 1);
  EXPECT_EQ(e->BW_Q(1), 851);
  EXPECT_EQ(e->BW_RP(1), "50");
  EXPECT_TRUE(bp->UCBridgeBWPlot1->PlotWSLine());
  EXPECT_FALSE(bp->UCBridgeBWPlot1->ToPrinter());
  // The bridge plot also receives the crossing relation, with both the valley and the bridge
  // sections attached.
  const auto& rel = bp->UCBridgeBWPlot1->BridgeRiverValley();
  ASSERT_TRUE(rel);
  EXPECT_TRUE(rel->VXSection() && rel->BXSection());

  // The valley and combined commands use the same current cell (4, 2).
  Click(bw->cmdPlotValley);
  EXPECT_TRUE(frmBWValleyPlot::Instance()->IsShown());
  EXPECT_EQ(frmBWValleyPlot::Instance()->UCValleyBWPlot1->mcBackWaterComps->BW_Q(1), 851);
  Click(bw->cmdPlotBridgeValley);
  EXPECT_TRUE(frmBWBridgeValleyPlot::Instance()->IsShown());
  EXPECT_EQ(frmBWBridgeValleyPlot::Instance()->UCBridgeValleyBWXPlots1->mcBackWaterComps->BW_Q(1), 851);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  // The grids stay as they were.
  EXPECT_EQ(Cell(2, 2), before);
  EXPECT_EQ(Cell(1, 1), "500");
  ExpectPointerNormal();
}

TEST_F(BackwaterPlotTest, InputErrorsAsThePlotsReportThem) {
  Computed({{"100", "1500"}});
  valley->grdXSection->setTextMatrix(2, 1, "abc");
  valley->HideForm();
  Click(bw->cmdPlotValley);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text.rfind("VALLEY CHANNEL CROSS-SECTION: ", 0), 0u) << LastMessage();
  // The prefix must be followed by the actual detail text.
  EXPECT_GT(services.messages[0].text.size(), std::string("VALLEY CHANNEL CROSS-SECTION: ").size());
  EXPECT_TRUE(valley->IsShown());
  EXPECT_FALSE(frmBWValleyPlot::Instance()->IsShown());
  ExpectPointerNormal();

  // A relation error shows only its message: the relation window stays hidden.
  valley->grdXSection->setTextMatrix(2, 1, "100");
  // 95 lies outside the allowed -90 to 90 degrees.
  brv->txtBridgeRiverAngle->setText("95");
  brv->HideForm();
  services.messages.clear();
  Click(bw->cmdPlotBridgeValley);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The Bridge Skew Angle must be between -90 and 90 degrees.");
  // Unlike the valley error, a relation error does not raise the relation window.
  EXPECT_FALSE(brv->IsShown());
  EXPECT_FALSE(frmBWBridgeValleyPlot::Instance()->IsShown());
  ExpectPointerNormal();
}

TEST_F(BackwaterPlotTest, PlotWindowsFrame) {
  // Work area of left 300, top 150, width 20000, height 12000 twips.
  services.workArea = {300, 150, 20000, 12000};
  Computed({{"100", "1500"}});
  Click(bw->cmdPlotBridge);
  // The bridge window, loaded by its first plot, took the work area of that moment.
  EXPECT_NEAR(frmBWBridgePlot::Instance()->Width(), 19800, 15);
  EXPECT_NEAR(frmBWBridgePlot::Instance()->Height(), 11800, 15);
  EXPECT_NEAR(frmBWBridgePlot::Instance()->Left(), 400, 15);
  EXPECT_NEAR(frmBWBridgePlot::Instance()->Top(), 250, 15);
  struct W {
    PlotWindowFrame* w;
    const char* caption;
    const char* label;
    double controlLeft;
  };
  // The combined plot's control starts at 180 twips from the left, the other two at 120.
  const W windows[] = {
      {frmBWBridgePlot::Instance(), "Backwater: Bridge", "Bridge Backwater Plot", 120},
      {frmBWValleyPlot::Instance(), "Backwater: Valley Plot", "Valley Backwater Plot", 120},
      {frmBWBridgeValleyPlot::Instance(), "Backwater: Bridge - Valley Plot", "Bridge - Valley Backwater Plot", 180},
  };
  for (const W& x : windows) {
    SCOPED_TRACE(x.caption);
    ASSERT_NE(x.w, nullptr);
    EXPECT_TRUE(x.w->isWindow()) << "a window of its own, not a child of the main window";
    EXPECT_EQ(x.w->Caption(), x.caption);
    EXPECT_EQ(x.w->Label1->text(), x.label);
    EXPECT_EQ(x.w->cmdPrintThePlot->text(), "Print the Plot");
    EXPECT_EQ(x.w->cmdClose->text(), "Close");
    EXPECT_EQ(x.w->MinWidth(), 6870);
    EXPECT_EQ(x.w->MinHeight(), 6495);
    // Dragged below the minimum, it snaps back; the control fills it less the margins.
    x.w->Display();
    x.w->setWidth(3000);
    x.w->setHeight(2000);
    EXPECT_NEAR(x.w->Width(), 6870, 15);
    EXPECT_NEAR(x.w->Height(), 6495, 15);
    QWidget* c = x.w->Control();
    EXPECT_NEAR(Twips::Left(c), x.controlLeft, 15);
    EXPECT_NEAR(Twips::Top(c), 540, 15);
    // The control fills the client area less its left offset and a 100-twip right margin; the
    // height is the client height less 540 at the top and 100 at the bottom.
    EXPECT_NEAR(Twips::Width(c), x.w->ScaleWidth() - x.controlLeft - 100, 15);
    EXPECT_NEAR(Twips::Height(c), x.w->ScaleHeight() - 540 - 100, 15);
  }
  frmBWBridgePlot* bp = frmBWBridgePlot::Instance();

  // Close hides; the next plot shows the same window where the user left it.
  bp->Move(1000, 1200, 9000, 7000);
  QTest::mouseClick(bp->cmdClose, Qt::LeftButton);
  EXPECT_FALSE(bp->IsShown());
  Click(bw->cmdPlotBridge);
  EXPECT_EQ(frmBWBridgePlot::Instance(), bp);
  EXPECT_TRUE(bp->IsShown());
  EXPECT_NEAR(bp->Width(), 9000, 15);
  EXPECT_NEAR(bp->Left(), 1000, 15);
  // The window's own close box also only hides it: Instance still returns the same window.
  bp->close();  // the close box
  EXPECT_FALSE(bp->IsShown());
  EXPECT_EQ(frmBWBridgePlot::Instance(), bp);
}

TEST_F(BackwaterPlotTest, LoadedFromTheWorkArea) {
  // Start-up loaded the valley and combined windows with the doubles' work area.
  const TwipsRect wa = services.workArea;
  for (PlotWindowFrame* w : {static_cast<PlotWindowFrame*>(frmBWValleyPlot::Instance()),
                          static_cast<PlotWindowFrame*>(frmBWBridgeValleyPlot::Instance())}) {
    EXPECT_FALSE(w->IsShown());
    EXPECT_NEAR(w->Width(), wa.width - 200, 15);
    EXPECT_NEAR(w->Height(), wa.height - 200, 15);
    EXPECT_NEAR(w->Left(), wa.left + 100, 15);
    EXPECT_NEAR(w->Top(), wa.top + 100, 15);
  }
}

TEST_F(BackwaterPlotTest, PrintThePlotTwicePrintsTwoLandscapePages) {
  Computed({{"100", "1500"}});
  Click(bw->cmdPlotValley);
  frmBWValleyPlot* vp = frmBWValleyPlot::Instance();
  // A deep copy of the screen drawing, compared after printing.
  const QImage screen = vp->UCValleyBWPlot1->Plot()->Image().copy();
  QTemporaryDir dir;
  const std::string a = QDir(dir.path()).filePath("one.pdf").toStdString();
  const std::string b = QDir(dir.path()).filePath("two.pdf").toStdString();
  // Two queued file names, one for each print click, so each print goes to its own PDF.
  services.fileNames = {a, b};
  QTest::mouseClick(vp->cmdPrintThePlot, Qt::LeftButton);
  QTest::mouseClick(vp->cmdPrintThePlot, Qt::LeftButton);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_TRUE(vp->UCValleyBWPlot1->ToPrinter()) << "left set until the next plot command";
  EXPECT_EQ(vp->UCValleyBWPlot1->Plot()->Image(), screen) << "the screen drawing is untouched";
  for (const std::string& f : {a, b}) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(f)});
    // pdfinfo must finish within 10 seconds; its report is then searched for the page count and
    // the page size.
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // 792 x 612 points is 11 x 8.5 inches at 72 points per inch: a letter page in landscape.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612"))) << info.toStdString();
  }
  ExpectPointerNormal();
  // The next plot command draws on the screen again.
  Click(bw->cmdPlotValley);
  EXPECT_FALSE(vp->UCValleyBWPlot1->ToPrinter());
}

}  // namespace
