// The main road as a new user walks it in the started program: the menus open
// the input windows, the crossing is typed in, Backwater > "Compute Backwater
// (Without Roadway Overtopping)" opens the backwater window, three discharges
// are computed, one is plotted on screen and printed.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MDIMain.h"
#include "app/WindowRegistry.h"
#include "app/modMain.h"
#include "compute/cBackWater.h"
#include "platform/ActivePrinter.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "windows/backwater/frmBWBridgeValleyPlot.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmXSectionData.h"

namespace {

// Starts the whole program through modMain::Main, as a user would, and drives it only through
// menus, key clicks and mouse clicks.
class NewUserWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    // No system printers are offered, so the print at the end writes to the file named in
    // services.fileNames.
    ActivePrinter::SetSystemPrintersForTests({}, "");
    ASSERT_TRUE(modMain::Main());
    main = MDIMain::Instance();
  }
  // Tears down in reverse of SetUp, so the next test starts with no registered windows and the
  // default printer setup.
  void TearDown() override {
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
  }
  // Selects the cell, types into it and presses Return to commit, as a user would.
  static void Type(FlexGrid& g, long row, long col, const char* keys) {
    g.Select(row, col);
    QTest::keyClicks(&g, keys);
    QTest::keyClick(&g, Qt::Key_Return);
  }
  // Clears the box first so the typed text replaces any default in it instead of being appended to
  // it.
  static void TypeBox(QLineEdit* box, const char* text) {
    box->clear();
    QTest::keyClicks(box, text);
  }

  TestServices services;
  ScopedServices scope{services};
  MDIMain* main = nullptr;
};

TEST_F(NewUserWalk, TypeTheCrossingComputeThreeDischargesPlotAndPrint) {
  main->mnuValleyCrossSection->trigger();
  frmXSectionData* valley = frmXSectionData::Instance();
  ASSERT_TRUE(valley && valley->IsShown());
  const char* v[][3] = {{"0", "110", "0.06"}, {"100", "102", "0.035"}, {"150", "95", ""}, {"200", "102", "0.06"},
                        {"300", "110", ""}};
  // Entry rows and columns start at 1 in this grid. Empty strings are skipped, so rows 3 and 5 get
  // no roughness typed.
  for (long r = 0; r < 5; ++r)
    for (long c = 0; c < 3; ++c)
      if (*v[r][c]) Type(*valley->grdXSection, r + 1, c + 1, v[r][c]);
  TypeBox(valley->txtChannelSlope, "0.002");
  TypeBox(valley->txtValleyOverBanks[0], "100");
  TypeBox(valley->txtValleyOverBanks[1], "200");

  main->mnuGeometryBridgeXSec->trigger();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  ASSERT_TRUE(bridge && bridge->IsShown());
  const char* b[][2] = {{"0", "108"}, {"30", "96"}, {"70", "96"}, {"100", "108"}};
  for (long r = 0; r < 4; ++r)
    for (long c = 0; c < 2; ++c) Type(*bridge->grdBridgeXSection, r + 1, c + 1, b[r][c]);
  bridge->CmboAbutments->setCurrentIndex(0);
  TypeBox(bridge->txtLowStructureElevation, "108");

  main->mnuBridgeRiverValley->trigger();
  frmBridgeRiverValley* brv = frmBridgeRiverValley::Instance();
  ASSERT_TRUE(brv && brv->IsShown());
  TypeBox(brv->txtBridgeRiverAngle, "0");
  TypeBox(brv->txtChannelStation[0], "50");
  TypeBox(brv->txtChannelStation[1], "150");
  TypeBox(brv->txtValleyToBridgeDistance, "100");

  // Fails early if the typed crossing has not enabled the menu command.
  ASSERT_TRUE(main->mnuComputeBackwaterNoOverTopping->isEnabled());
  main->mnuComputeBackwaterNoOverTopping->trigger();
  frmBackWater* bw = frmBackWater::Instance();
  ASSERT_TRUE(bw && bw->IsShown());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), bw->SubWindow());
  // Column 0 of the design-discharge grid holds the return period and column 1 holds the Q.
  Type(*bw->grdDesignQs, 1, 0, "10");
  Type(*bw->grdDesignQs, 1, 1, "900");
  Type(*bw->grdDesignQs, 2, 0, "50");
  Type(*bw->grdDesignQs, 2, 1, "1500");
  Type(*bw->grdDesignQs, 3, 0, "100");
  Type(*bw->grdDesignQs, 3, 1, "2200");
  QTest::mouseClick(bw->cmdComputeBackwaters, Qt::LeftButton);
  ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
  const FlexGrid& g = *bw->grdBackWaterCols;
  // Each discharge has its own results column: row 1 shows the Q with digit grouping and row 0 its
  // return period. Column 4 stays empty because only three discharges were entered.
  EXPECT_EQ(g.TextMatrix(1, 1), "900");
  EXPECT_EQ(g.TextMatrix(1, 2), "1,500");
  EXPECT_EQ(g.TextMatrix(1, 3), "2,200");
  EXPECT_EQ(g.TextMatrix(0, 3), "100");
  EXPECT_EQ(g.TextMatrix(1, 4), "");

  // A click on the second column, then the combined plot, on screen and on paper.
  QTest::mouseClick(bw->grdBackWaterCols->viewport(), Qt::LeftButton, {}, g.CellRect(5, 2).center());
  EXPECT_EQ(g.Col(), 2);
  QTest::mouseClick(bw->cmdPlotBridgeValley, Qt::LeftButton);
  ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
  frmBWBridgeValleyPlot* plot = frmBWBridgeValleyPlot::Instance();
  ASSERT_TRUE(plot && plot->IsShown());
  EXPECT_EQ(plot->UCBridgeValleyBWXPlots1->mcBackWaterComps->BW_Q(1), 1500);

  QTemporaryDir dir;
  const QString pdf = QDir(dir.path()).filePath("plot.pdf");
  services.fileNames = {pdf.toStdString()};
  QTest::mouseClick(plot->cmdPrintThePlot, Qt::LeftButton);
  EXPECT_TRUE(services.messages.empty());
  QProcess p;
  // With -layout and "-", pdftotext writes the page's text to standard output. The test waits up
  // to ten seconds and needs the tool installed.
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(10000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains("RP = 50, Q = 1,500")) << text.toStdString();

  // File > New empties the list and the results; the plot window keeps its drawing.
  modMain::ResetProject();
  // After the reset, the results grid and the design-discharge list are empty, while the plot
  // window stays shown.
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(1, 1), "");
  EXPECT_TRUE(plot->IsShown());
}

}  // namespace
