// Windows framed by a real window manager: the outer frame, title bar and
// borders included, lies on the screen.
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
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, 5000));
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
      5000));
  return last;
}

TEST_F(DisplayTest, TheMainWindowsFrameIsTheWorkAreaLess200Twips) {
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

TEST_F(DisplayTest, PlotWindowsShowTheirWholeFrameAndPlotOnTheScreen) {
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

}  // namespace
