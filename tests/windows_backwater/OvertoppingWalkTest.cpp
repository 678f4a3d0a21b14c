// The overtopping road as a new user walks it in the started program: File >
// Open of the example crossing with its two road grade profiles, the Eash
// discharges copied into both backwater windows, three discharges computed
// with overtopping, and each of the five views plotted and printed.
// With ZBB_WALK_SHOTS set to a folder, the windows and the printed pages are
// left there as pictures to be looked at.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MDIMain.h"
#include "app/ShellFixture.h"
#include "app/WindowRegistry.h"
#include "app/modMain.h"
#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "platform/ActivePrinter.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "plots/input/UCRoadGradeOF.h"
#include "windows/backwater/frmBWOTBridgePlot.h"
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"
#include "windows/backwater/frmBWOTValleyPlot.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmUSGSEash2001.h"

namespace {

const std::string kExample = std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx";

class OvertoppingWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    ASSERT_TRUE(modMain::Main());
    main = MDIMain::Instance();
    main->resize(1400, 950);
    main->show();
  }
  void TearDown() override {
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
  }
  static void Type(FlexGrid& g, long row, long col, const char* keys) {
    g.Select(row, col);
    QTest::keyClicks(&g, keys);
    QTest::keyClick(&g, Qt::Key_Return);
  }
  static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  std::string Messages() const {
    std::string all;
    for (const auto& m : services.messages) all += m.text + "\n";
    return all;
  }
  // With ZBB_WALK_SHOTS set, a picture of the widget in that folder.
  static void Shot(QWidget* w, const char* name) {
    const QByteArray folder = qgetenv("ZBB_WALK_SHOTS");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    w->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString(name) + ".png"));
  }
  // The printed page's text; with ZBB_WALK_SHOTS set, its picture too.
  static std::string PrintedText(const QString& pdf, const char* name) {
    const QByteArray folder = qgetenv("ZBB_WALK_SHOTS");
    if (!folder.isEmpty()) {
      QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf,
                                     QDir(QString::fromUtf8(folder)).filePath(QString(name))});
    }
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
  }

  TestServices services;
  ScopedServices scope{services};
  MDIMain* main = nullptr;
};

TEST_F(OvertoppingWalk, OpenTheExampleComputeThreeDischargesPlotAndPrintFiveViews) {
  OpenFromFileMenu(*main, services, kExample);
  ASSERT_TRUE(services.messages.empty()) << Messages();

  // The example holds a road grade profile on each side of the bridge.
  main->mnuRoadwayProfile->trigger();
  frmOverFlowProfile* roads = frmOverFlowProfile::Instance();
  ASSERT_TRUE(roads && roads->IsShown());
  EXPECT_FALSE(roads->grdRoadGradeProfile->TextMatrix(1, 2).empty());
  EXPECT_FALSE(roads->grdRoadGradeProfileR->TextMatrix(1, 2).empty());

  // The Eash discharges into both backwater windows.
  frmUSGSEash2001* eash = frmUSGSEash2001::Instance();
  ASSERT_NE(eash, nullptr);
  ASSERT_FALSE(eash->grdQs->TextMatrix(8, 1).empty()) << "the example's Eash discharges";
  main->mnuComputeBackwaterNoOverTopping->trigger();
  frmBackWater* bw = frmBackWater::Instance();
  Click(bw->cmdCopy);
  ASSERT_NE(frmCopyDesignQs::Instance(), nullptr);
  Shot(frmCopyDesignQs::Instance(), "01-copy-dialog");
  EXPECT_TRUE(frmCopyDesignQs::Instance()->optCopyFrom[frmCopyDesignQs::kEash]->isChecked());
  Click(frmCopyDesignQs::Instance()->cmdCopy);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  main->mnuComputeBackwaterWithOverTopping->trigger();
  frmBackWaterOT* ot = frmBackWaterOT::Instance();
  ASSERT_TRUE(ot && ot->IsShown());
  // Empty, the results grid fits the window whole: no scroll bars.
  QApplication::processEvents();
  EXPECT_FALSE(ot->grdBackWaterOT->verticalScrollBar()->isVisible());
  EXPECT_FALSE(ot->grdBackWaterOT->horizontalScrollBar()->isVisible());
  Click(ot->cmdCopy);
  ASSERT_NE(frmCopyDesignQs::Instance(), nullptr);
  Click(frmCopyDesignQs::Instance()->cmdCopy);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (long r = 1; r <= 8; ++r) {
    EXPECT_EQ(bw->grdDesignQs->TextMatrix(r, 1), eash->grdQs->TextMatrix(r, 1));
    EXPECT_EQ(ot->grdDesignQs->TextMatrix(r, 1), eash->grdQs->TextMatrix(r, 1));
  }

  // Three discharges large enough to overtop, typed over the copied list.
  ot->ClearDesignQGrid();
  const char* qs[][2] = {{"100", "12,969"}, {"200", "20,000"}, {"500", "30,000"}};
  for (long r = 0; r < 3; ++r) {
    Type(*ot->grdDesignQs, r + 1, 0, qs[r][0]);
    Type(*ot->grdDesignQs, r + 1, 1, qs[r][1]);
  }
  Click(ot->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << Messages();
  const FlexGrid& g = *ot->grdBackWaterOT;
  EXPECT_EQ(g.TextMatrix(1, 3), "30,000");
  EXPECT_EQ(g.TextMatrix(1, 4), "");
  EXPECT_NE(g.TextMatrix(3, 3), "0") << "the largest discharge overtops the road";
  EXPECT_NE(g.TextMatrix(7, 3), "N/A");
  EXPECT_NE(g.TextMatrix(9, 3), "N/A");
  Shot(main, "02-backwater-with-overtopping");

  // Column 3, each view on the screen and on paper.
  QTest::mouseClick(ot->grdBackWaterOT->viewport(), Qt::LeftButton, {}, g.CellRect(5, 3).center());
  ASSERT_EQ(g.Col(), 3);
  QTemporaryDir dir;
  struct Step {
    QPushButton* button;
    PlotWindowFrame* (*window)();
    const char* name;
    const char* printed;
  };
  const Step steps[] = {
      {ot->cmdPlotBridge, [] { return static_cast<PlotWindowFrame*>(frmBWOTBridgePlot::Instance()); }, "03-bridge",
       "BACKWATER (With Overtopping): BRIDGE"},
      {ot->cmdPlotValley, [] { return static_cast<PlotWindowFrame*>(frmBWOTValleyPlot::Instance()); }, "04-valley",
       "BACKWATER (With Overtopping): VALLEY"},
      {ot->cmdPlotBridgeValley,
       [] { return static_cast<PlotWindowFrame*>(frmBWOTBridgeValleyPlot::Instance()); }, "05-bridge-valley",
       "BACKWATER(with Overtopping): BRIDGE & VALLEY"},
      {ot->cmdPlotRoadGradeOT, [] { return static_cast<PlotWindowFrame*>(frmRoadGradeOTPlot::Instance()); },
       "06-road-left", "LOB-ROAD GRADE OVERFLOW"},
      {ot->cmdPlotRoadGradeOTRight, [] { return static_cast<PlotWindowFrame*>(frmRoadGradeOTPlot::Instance()); },
       "07-road-right", "ROB-ROAD GRADE OVERFLOW"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Click(s.button);
    ASSERT_TRUE(services.messages.empty()) << Messages();
    PlotWindowFrame* w = s.window();
    ASSERT_TRUE(w && w->IsShown());
    w->resize(1100, 750);
    Click(s.button);  // drawn again at the size the user gave it
    Shot(w, s.name);
    const QString pdf = QDir(dir.path()).filePath(QString(s.name) + ".pdf");
    services.fileNames = {pdf.toStdString()};
    Click(w->cmdPrintThePlot);
    ASSERT_TRUE(services.messages.empty()) << Messages();
    const std::string text = PrintedText(pdf, (std::string(s.name) + "-page").c_str());
    EXPECT_NE(text.find(s.printed), std::string::npos) << text;
    EXPECT_NE(text.find("30,000"), std::string::npos) << text;
    Click(w->cmdClose);
  }
  EXPECT_EQ(frmBWOTValleyPlot::Instance()->UCValleyBWOTPlot1->mcBWOT->Backwater()->BW_Q(1), 30000);
}

}  // namespace
