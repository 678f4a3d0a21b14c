// The scour windows of an opened project, first shown after the file was read:
// the example crossing opened with File > Open as the started program does.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ShellFixture.h"
#include "platform/FlexGrid.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"

namespace {

const std::string kExample = std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx";

class OpenedScourGrids : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    main->resize(1400, 950);
    main->show();
    main->bScourWarningShown = true;  // the one-time notice is a modal box of its own
  }
  std::string Messages() const {
    std::string all;
    for (const auto& m : services.messages) all += m.text + "\n";
    return all;
  }
  // Width and height in pixels of the four result grids.
  static std::vector<std::pair<int, int>> Sizes(const frmScour& w) {
    std::vector<std::pair<int, int>> sizes;
    for (const FlexGrid* g : {w.fgGeneralInfo, w.fgScourSummaryResults, w.grdBackWaterCols, w.fgPierCoeffs})
      sizes.emplace_back(g->width(), g->height());
    return sizes;
  }

};

// The file is read while both windows are hidden; each, shown for the first
// time, fits its grids as a compute of the same discharges does, the summary
// grid showing all 20 rows of the example's three piers without scroll bars.
TEST_F(OpenedScourGrids, FitTheirRowsWhenFirstShownAsAfterACompute) {
  OpenFromFileMenu(*main, services, kExample);
  ASSERT_TRUE(services.messages.empty()) << Messages();
  const std::pair<QAction*, frmScour* (*)()> windows[] = {
      {main->mnuBridgeScour, [] { return frmScour::Instance(); }},
      {main->mnuScourOT, [] { return static_cast<frmScour*>(frmScourOT::Instance()); }}};
  for (const auto& [menu, instance] : windows) {
    SCOPED_TRACE(menu->text().toStdString());
    menu->trigger();
    QApplication::processEvents();
    frmScour* w = instance();
    ASSERT_TRUE(w && w->IsShown());
    const FlexGrid& summary = *w->fgScourSummaryResults;
    ASSERT_EQ(summary.Rows(), 20);
    EXPECT_FALSE(summary.verticalScrollBar()->isVisible());
    EXPECT_FALSE(summary.horizontalScrollBar()->isVisible());
    const auto opened = Sizes(*w);

    QTest::mouseClick(w->cmdComputeBackwaters, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(services.messages.empty()) << Messages();
    ASSERT_EQ(summary.Rows(), 20);
    EXPECT_EQ(opened, Sizes(*w));
  }
}

}  // namespace
