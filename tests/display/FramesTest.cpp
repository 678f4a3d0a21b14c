// Windows framed by a real window manager: the outer frame, title bar and
// borders included, lies on the screen, and a child window's frame lies in the
// main window's client area. Run on a 1600 x 1000 and on a 1366 x 768 screen.
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWindow>

#include "DisplayFixture.h"
#include "platform/Twips.h"
#include "plots/PlotControl.h"
#include "windows/PlotWindowFrame.h"
#include "windows/backwater/frmBWBridgePlot.h"
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/valley/frmFloodwayPlot.h"

namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " + std::to_string(r.right()) + "," +
         std::to_string(r.bottom());
}

// The frame the window manager drew, once it has framed the window.
QRect SettledFrame(QWidget* w) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWindowSystemWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, kWindowSystemWaitMs));
  // The window is placed again for the frame it got: wait until the window
  // manager has done so and the frame stays where it is.
  QRect last = w->frameGeometry();
  int steady = 0;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const QRect now = w->frameGeometry();
        steady = now == last ? steady + 1 : 0;
        last = now;
        return steady >= 10;
      },
      kWindowSystemWaitMs));
  return last;
}

class FramesTest : public DisplayTest {};

TEST_F(FramesTest, TheMainWindowsFrameIsTheWorkAreaLess200Twips) {
  const QRect frame = SettledFrame(main);
  EXPECT_FALSE(main->windowHandle()->frameMargins().isNull()) << "the window manager framed it";
  const QRect expected(Twips::ToPixelsX(100), Twips::ToPixelsY(100), Screen().width() - Twips::ToPixelsX(200),
                       Screen().height() - Twips::ToPixelsY(200));
  EXPECT_TRUE(Screen().contains(frame)) << "frame " << Text(frame);
  EXPECT_NEAR(frame.left(), expected.left(), 1);
  EXPECT_NEAR(frame.top(), expected.top(), 1);
  EXPECT_NEAR(frame.right(), expected.right(), 1);
  EXPECT_NEAR(frame.bottom(), expected.bottom(), 1);
}

TEST_F(FramesTest, PlotWindowsShowTheirWholeFrameAndPlotOnTheScreen) {
  PlotWindowFrame* windows[] = {&frmBWBridgePlot::Load(main), &frmBWOTBridgeValleyPlot::Load(main),
                                &frmRoadGradeOTPlot::Load(main), &frmFloodwayPlot::Load(main)};
  for (PlotWindowFrame* w : windows) {
    SCOPED_TRACE(w->Caption().toStdString());
    w->Display();
    const QRect frame = SettledFrame(w);
    EXPECT_TRUE(Screen().contains(frame)) << "frame " << Text(frame);
    // The plot, whose bottom holds the axis title, ends inside the window and the screen.
    const QRect plot(w->Control()->mapToGlobal(QPoint(0, 0)), w->Control()->size());
    EXPECT_TRUE(w->geometry().contains(plot)) << "plot " << Text(plot) << " in " << Text(w->geometry());
    EXPECT_NEAR(frame.height(), Screen().height() - Twips::ToPixelsY(200), 1);
    w->HideForm();
  }
}

// Each child window as its menu item first shows it, once the window manager
// has framed the main window: its frame, title bar and borders included, lies
// in the client area, so nothing needs scrolling.
TEST_F(FramesTest, ChildWindowsAsFirstShownLieInsideTheClientArea) {
  SettledFrame(main);
  main->bScourWarningShown = true;  // no notice over the scour windows
  QWidget* client = main->mdiArea()->viewport();
  QAction* items[] = {main->mnuSiteIdentification, main->mnuDesignQsLara1987, main->mnuDesignQsEash2001,
                      main->mnuValleyCrossSection, main->mnuValleyRatingCurve1, main->mnuValleyQStageCalcs,
                      main->mnuValleyFloodway, main->mnuGeometryBridgeXSec, main->mnuBridgePiers,
                      main->mnuBridgeRiverValley, main->mnuRoadwayProfile, main->mnuComputeBackwaterNoOverTopping,
                      main->mnuComputeBackwaterWithOverTopping, main->mnuClearWaterD50, main->mnuBridgeScour,
                      main->mnuScourOT};
  for (QAction* item : items) {
    SCOPED_TRACE(item->text().toStdString());
    item->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(client->rect().contains(sub->geometry()))
        << "frame " << Text(sub->geometry()) << " in " << Text(client->rect());
    sub->hide();
  }
}

// A child window keeps its size when the main window is made narrower; the
// client area then scrolls, so its right border and title-bar buttons can be
// brought into view.
TEST_F(FramesTest, AChildWindowWiderThanTheClientAreaScrollsIntoReach) {
  SettledFrame(main);
  main->mnuValleyCrossSection->trigger();
  QApplication::processEvents();
  QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  QWidget* client = main->mdiArea()->viewport();
  const int width = sub->width();
  main->resize(width / 2, main->height());
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->width() <= width / 2; }, kWindowSystemWaitMs));
  EXPECT_EQ(sub->width(), width);
  QScrollBar* bar = main->mdiArea()->horizontalScrollBar();
  ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, kWindowSystemWaitMs)) << "the client area shows a scroll bar";
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(client->rect().contains(sub->geometry().topRight()))
      << "frame " << Text(sub->geometry()) << " in " << Text(client->rect());
}

}  // namespace
