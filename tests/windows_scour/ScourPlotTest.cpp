// "Plot Scour" of the scour window and the scour plot window it creates.
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ScourFixture.h"
#include "runtime/NumText.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/scour/frmScourPlot.h"

namespace {

// Notes, for each box, whether the scour plot window was on the screen.
struct PlotWatchingServices : PointerWatchingServices {
  // Holds one entry per message box, in the order the boxes came up.
  std::vector<bool> plotShownAtBox;
  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override {
    // The plot state is noted first, then the base is called, so it still records the text and the
    // busy pointer for each box.
    plotShownAtBox.push_back(frmScourPlot::Instance() && frmScourPlot::Instance()->IsShown());
    return PointerWatchingServices::ShowMessageBox(text, buttons, title, icon);
  }
};

class ScourPlotTest : public ScourTest {
 protected:
  // Types the crossing and the given discharges into the plain window and computes, requiring that
  // no message comes up.
  void Computed(const std::vector<std::pair<std::string, std::string>>& qs) {
    TypeCrossing();
    TypeDesignQs(scour, qs);
    Click(scour->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  // With both abutment elevations set, a plot comes up without the missing-elevation box.
  void TypeAbutmentElevations() {
    TypeBox(bridge->txtElevAbutScour[0], "104");
    TypeBox(bridge->txtElevAbutScour[1], "104");
  }
  // Lets the windows closed so far be deleted.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Reads the engine held by the plot control, so it needs a plot window to exist.
  static const cScour& Plotted() { return *frmScourPlot::Instance()->UCScourPlot1->mcScour(); }
};

// A click with nothing computed, or with the label column or a column past the one computed
// discharge selected, does nothing at all.
TEST_F(ScourPlotTest, WithoutADischargeInTheCurrentColumnNothingHappens) {
  Click(scour->cmdPlotBridgeWithScour);  // nothing computed yet
  Computed({{"10", "150"}});
  scour->fgScourSummaryResults->Select(1, 0);  // the labels
  Click(scour->cmdPlotBridgeWithScour);
  scour->fgScourSummaryResults->Select(1, 2);  // beyond the computed column
  Click(scour->cmdPlotBridgeWithScour);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(frmScourPlot::Instance(), nullptr);
  ExpectPointerNormal(scour);
}

// The checks run before the grid column is read. Each check stops with one message and leaves no
// plot window.
TEST_F(ScourPlotTest, TheChecksComeFirstAndCreateNoWindow) {
  // The bed material is checked before the grid is looked at.
  scour->optContractionMethod[1]->setChecked(true);
  // The D50 check must bring the hidden soil window back up.
  soil->HideForm();
  Click(scour->cmdPlotBridgeWithScour);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(LastMessage(), frmScour::kNoD50);
  EXPECT_TRUE(soil->IsShown());

  scour->optContractionMethod[0]->setChecked(true);
  services.messages.clear();
  Computed({{"10", "150"}});
  TypeBox(scour->txtFroehlichActiveFlowPercent, "40");
  Click(scour->cmdPlotBridgeWithScour);
  EXPECT_EQ(LastMessage(), frmScour::kPercentLow);
  TypeBox(scour->txtFroehlichActiveFlowPercent, "75");
  // Once the percent is valid again, a slope of "x" makes the valley check stop with its own
  // message.
  TypeBox(valley->txtChannelSlope, "x");  // a bad valley stops with its own message
  services.messages.clear();
  Click(scour->cmdPlotBridgeWithScour);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(frmScourPlot::Instance(), nullptr);
  ExpectPointerNormal(scour);
}

// The grid shows 1,234.6 as 1,235, and that shown value is what gets plotted, as the one record
// for return period 100.
TEST_F(ScourPlotTest, PlotsTheDischargeTheGridShowsAndTellsOfMissingElevationsOverThePlot) {
  PlotWatchingServices watching;
  ScopedServices scope(watching);
  TypeCrossing();
  AddTwoPiers();
  TypeDesignQs(scour, {{"10", "150"}, {"100", "1,234.6"}});
  Click(scour->cmdComputeBackwaters);
  ASSERT_TRUE(watching.messages.empty());
  ASSERT_EQ(Cell(scour->fgScourSummaryResults, 1, 2), "1,235");
  scour->fgScourSummaryResults->Select(1, 2);
  Click(scour->cmdPlotBridgeWithScour);

  frmScourPlot* w = frmScourPlot::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), "Scour - Bridge");
  EXPECT_EQ(w->Label1->text(), "Scour - NO Overtopping");
  const cScour& plotted = Plotted();
  ASSERT_EQ(plotted.NumFWs(), 1);
  EXPECT_EQ(plotted.Record(1).FW_RP, "100");
  EXPECT_EQ(plotted.Record(1).FW_Q, 1235);
  EXPECT_FALSE(plotted.ScourWithOverTopping());
  EXPECT_EQ(plotted.Q_Overtop_Left(1), 0);
  EXPECT_EQ(plotted.Q_Overtop_Right(1), 0);
  // Live-bed scour must equal a direct engine run of the same 1,235 discharge.
  EXPECT_EQ(plotted.LiveBedYs(1), Expected({{"100", 1235}})->LiveBedYs(1));
  EXPECT_EQ(w->UCScourPlot1->Piers()->NumPiers(), 2);
  EXPECT_FALSE(w->UCScourPlot1->ToPrinter());

  ASSERT_EQ(watching.messages.size(), 1u);
  // There is one box because neither abutment elevation was entered.
  EXPECT_EQ(watching.messages[0].text,
            "Left Abutment  and Right Abutment  scour  are not plotted because Elev. value(s) have not been entered "
            "for Abutment Scour Plotting in the Bridge Cross-Section form.");
  // The box comes up over the plot, which is already on screen, and with the normal pointer.
  EXPECT_TRUE(watching.plotShownAtBox[0]);
  EXPECT_FALSE(watching.busyAtBox[0]);
  EXPECT_FALSE(Busy(scour));

  // With both elevations the plot comes alone, in the same window.
  TypeAbutmentElevations();
  Click(scour->cmdPlotBridgeWithScour);
  EXPECT_EQ(watching.messages.size(), 1u);
  EXPECT_EQ(frmScourPlot::Instance(), w);
}

// Both ways of closing delete the window. Each new plot sizes it to the work area less 200 twips,
// inset by 100 on each side, within 15.
TEST_F(ScourPlotTest, ClosingDiscardsTheWindowAndTheNextPlotCreatesItAfresh) {
  Computed({{"10", "150"}});
  TypeAbutmentElevations();
  const TwipsRect wa = services.workArea;
  for (int way = 0; way < 2; ++way) {
    Click(scour->cmdPlotBridgeWithScour);
    frmScourPlot* w = frmScourPlot::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->Width(), wa.width - 200, 15);
    EXPECT_NEAR(w->Height(), wa.height - 200, 15);
    EXPECT_NEAR(w->Left(), wa.left + 100, 15);
    EXPECT_NEAR(w->Top(), wa.top + 100, 15);
    // This size is lost on close, so the second round must find the default size and place again.
    w->Move(500, 400, 8000, 7000);  // the user's size is not kept over a close
    if (way == 0)
      Click(w->cmdClose);
    else
      w->close();  // the close box
    // Runs the deferred deletion that the close scheduled, so Instance() can be checked.
    Settle();
    EXPECT_EQ(frmScourPlot::Instance(), nullptr) << way;
  }
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

TEST_F(ScourPlotTest, PrintThePlotTwicePrintsTwoLandscapePagesWithoutTheScreenMessage) {
  Computed({{"10", "150"}});
  Click(scour->cmdPlotBridgeWithScour);
  // The one box is the missing-elevation notice; the print clicks below must add no other box.
  ASSERT_EQ(services.messages.size(), 1u);  // the elevations are missing
  frmScourPlot* w = frmScourPlot::Instance();
  // A deep copy of the screen image is kept so it can be compared after printing.
  const QImage screen = w->UCScourPlot1->Plot()->Image().copy();
  QTemporaryDir dir;
  const std::string a = dir.filePath("one.pdf").toStdString();
  const std::string b = dir.filePath("two.pdf").toStdString();
  // Each print takes the next queued file name.
  services.fileNames = {a, b};
  Click(w->cmdPrintThePlot);
  Click(w->cmdPrintThePlot);
  EXPECT_EQ(services.messages.size(), 1u) << LastMessage();
  EXPECT_TRUE(w->UCScourPlot1->ToPrinter());
  EXPECT_EQ(w->UCScourPlot1->Plot()->Image(), screen);
  for (const std::string& f : {a, b}) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(f)});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // Each PDF has exactly one page of 792 by 612 points, that is, landscape.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612"))) << info.toStdString();
  }
  // The printing flag stays set after printing, and the next plot clears it again.
  EXPECT_FALSE(BusyPointer::IsBusy(w));
  Click(scour->cmdPlotBridgeWithScour);
  EXPECT_FALSE(w->UCScourPlot1->ToPrinter());
}

TEST_F(ScourPlotTest, AnUnexpectedFailureEndsInTheErrorBox) {
  Computed({{"10", "150"}});
  // With the bridge window deleted, the plot command fails in a way it does not expect. It must
  // end in the error box, titled "ERROR" and with a message starting "Error Number: 91, ", leaving
  // no plot window and a normal pointer.
  delete bridge->SubWindow();  // the bridge window is gone: the command cannot read the opening
  bridge = nullptr;
  Click(scour->cmdPlotBridgeWithScour);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(services.messages[0].text.rfind("Error Number: 91, ", 0), 0u) << services.messages[0].text;
  EXPECT_EQ(frmScourPlot::Instance(), nullptr);
  ExpectPointerNormal(scour);
}

// The twin's "Plot Scour" reruns the backwater-and-overtopping split for the chosen discharge.
class ScourOTPlotTest : public ScourPlotTest {
 protected:
  // Shows the twin over the plain window that the base fixture displayed.
  void SetUp() override {
    ScourPlotTest::SetUp();
    scourOT->Display();
  }
  // Like Computed, but it also types the left road so the discharges can overtop, and it computes
  // in the twin.
  void ComputedOT(const std::vector<std::pair<std::string, std::string>>& qs) {
    TypeCrossing();
    TypeLeftRoad();
    TypeDesignQs(scourOT, qs);
    Click(scourOT->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  std::string Detail(long r, long c) const { return Cell(scourOT->grdBackWaterCols, r, c); }
};

TEST_F(ScourOTPlotTest, StopsBeforeThePlot) {
  // Nothing computed, nothing chosen: nothing happens.
  Click(scourOT->cmdPlotBridgeWithScour);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  // The bed material comes first, whatever the column.
  scourOT->optContractionMethod[1]->setChecked(true);
  Click(scourOT->cmdPlotBridgeWithScour);
  EXPECT_EQ(LastMessage(), frmScour::kNoD50);
  scourOT->optContractionMethod[0]->setChecked(true);
  services.messages.clear();

  // With two discharges computed, column 0 (the labels) and column 3 (past the last discharge)
  // again do nothing.
  ComputedOT({{"10", "150"}, {"100", "6000"}});
  scourOT->fgScourSummaryResults->Select(1, 0);
  Click(scourOT->cmdPlotBridgeWithScour);
  scourOT->fgScourSummaryResults->Select(1, 3);
  Click(scourOT->cmdPlotBridgeWithScour);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();

  scourOT->fgScourSummaryResults->Select(1, 2);
  // A bad left profile stops with its side's message; the percentage is checked after the split.
  FillRoad(*roads->grdRoadGradeProfile, {{"50", "104"}, {"0", "103"}});
  TypeBox(scourOT->txtFroehlichActiveFlowPercent, "40");
  Click(scourOT->cmdPlotBridgeWithScour);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(LastMessage().rfind("Road Grade Profile - LOB: ", 0), 0u) << LastMessage();
  // No road points at all.
  roads->ClearTheData();
  Click(scourOT->cmdPlotBridgeWithScour);
  EXPECT_EQ(LastMessage(), frmScourOT::kNoRoadData);
  TypeLeftRoad();
  // The offset is blanked so that its rewrite to "0.200" proves the split ran before the low
  // percent stopped the plot.
  brv->txtElevAdjustment->setText("");
  Click(scourOT->cmdPlotBridgeWithScour);
  EXPECT_EQ(LastMessage(), frmScour::kPercentLow);
  EXPECT_EQ(brv->txtElevAdjustment->text(), "0.200") << "the split ran before the percentage";
  // Exactly three messages: the LOB one, no road data, and the low percent.
  EXPECT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(frmScourPlot::Instance(), nullptr);
  ExpectPointerNormal(scourOT);
}

TEST_F(ScourOTPlotTest, PlotsTheSplitOfTheGridsDischargeWithOvertopping) {
  TypeAbutmentElevations();
  // The grid shows 5,999.6 as 6,000, and the plot splits that shown 6,000.
  ComputedOT({{"10", "150"}, {"100", "5,999.6"}});
  ASSERT_EQ(Detail(1, 2), "6,000");
  scourOT->fgScourSummaryResults->Select(1, 2);
  // Right skew text is not read when there are no right points, so "abc" raises nothing.
  roads->txtFlowSkewR->setText("abc");  // never read without right points
  brv->txtElevAdjustment->setText("");
  Click(scourOT->cmdPlotBridgeWithScour);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();

  frmScourPlot* w = frmScourPlot::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Label1->text(), "Scour - WITH Overtopping");
  const cScour& plotted = Plotted();
  ASSERT_EQ(plotted.NumFWs(), 1);
  EXPECT_EQ(plotted.Record(1).FW_RP, "100");
  EXPECT_EQ(plotted.Record(1).FW_Q, 6000);
  EXPECT_TRUE(plotted.ScourWithOverTopping());
  // The flows the compute wrote for that discharge (it split 5,999.6; the plot splits 6,000).
  EXPECT_GT(plotted.Q_Overtop_Left(1), 0);
  // The plot's split of 6,000 is allowed to differ by 2 from the compute's split of 5,999.6.
  EXPECT_NEAR(plotted.Q_Overtop_Left(1), rt::ToDouble(Detail(3, 2)), 2);
  EXPECT_NEAR(plotted.Bridge_Q(1), rt::ToDouble(Detail(2, 2)), 2);
  EXPECT_EQ(plotted.Q_Overtop_Right(1), 0);
  EXPECT_EQ(brv->txtElevAdjustment->text(), "0.200");
  ExpectPointerNormal(scourOT);

  // The scour window's plot turns the label back, in the same window.
  Computed({{"10", "150"}});
  Click(scour->cmdPlotBridgeWithScour);
  EXPECT_EQ(frmScourPlot::Instance(), w);
  EXPECT_EQ(w->Label1->text(), "Scour - NO Overtopping");
  EXPECT_FALSE(Plotted().ScourWithOverTopping());
}

// Same as the plain window's failure: the bridge window is deleted before the twin's plot runs.
TEST_F(ScourOTPlotTest, AnUnexpectedFailureEndsInTheErrorBox) {
  ComputedOT({{"100", "6000"}});
  delete bridge->SubWindow();
  bridge = nullptr;
  Click(scourOT->cmdPlotBridgeWithScour);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(frmScourPlot::Instance(), nullptr);
  ExpectPointerNormal(scourOT);
}

}  // namespace
