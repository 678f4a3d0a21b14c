// The input windows with a plot, each opened from its menu in the started
// program with the example crossing and plotted right away: the plot, and the
// station title under it, lie inside the window's client area as the user
// sees it, before any resize.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ShellFixture.h"
#include "platform/RecordingSurface.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "plots/input/UCRoadGradeOF.h"
#include "plots/input/UCXSecPlot.h"
#include "plots/profiles/UCBridgeValleyXPlots.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

namespace {

const std::string kExample = std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx";

// The screen's size in pixels, turned into twips for the work area in SetUp.
struct Screen {
  int width, height;
};

// The started program on a screen of the given size, the example opened.
class FirstSize : public ShellTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    // The work area is set before ShellTest::SetUp, so the started program lays out its windows
    // for this screen size.
    services.workArea = {0, 0, Twips::FromPixelsX(GetParam().width), Twips::FromPixelsY(GetParam().height)};
    ShellTest::SetUp();
    main->show();
    OpenFromFileMenu(*main, services, kExample);
    // gtest builds the streamed text only when the assertion fails, so front() is read only when a
    // message exists.
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
  }
};

struct Parts {
  Form* window;
  QPushButton* plotButton;
  PlotControl* plot;
};

struct PlotCase {
  const char* name;
  QAction* MDIMain::*menu;
  // Called only after the menu has been triggered, so the window it looks up is the one the menu
  // just showed.
  std::function<Parts()> parts;
  const char* stationTitle;  // the title under the plot's bottom axis
  // The value -1 means no tab is picked. Both road cases share the one frmOverFlowProfile, and
  // each picks the tab that holds its plot.
  int tab = -1;              // the tab the user picks first, if any
};

TEST_P(FirstSize, APlotRightAfterTheWindowFirstShowsLiesInsideItsClientArea) {
  const PlotCase cases[] = {
      {"valley", &MDIMain::mnuSurveyCrossSection,
       [] {
         auto* w = frmXSectionData::Instance();
         return Parts{w, w->cmdPlotXSection, w->XSecPlot};
       },
       "Station (ft)"},
      {"bridge", &MDIMain::mnuGeometryBridgeXSec,
       [] {
         auto* w = frmBridgeXSection::Instance();
         return Parts{w, w->cmdPlotXSection, w->UCBridgeXSecPlot1};
       },
       "Station (ft)"},
      {"relation", &MDIMain::mnuBridgeRiverValley,
       [] {
         auto* w = frmBridgeRiverValley::Instance();
         return Parts{w, w->cmdPlotXSecs, w->UCBridgeValleyXPlots1};
       },
       "Valley Station (ft)"},
      {"piers", &MDIMain::mnuBridgePiers,
       [] {
         auto* w = frmPiers::Instance();
         return Parts{w, w->cmdPlot, w->UCBridgeXSecPlot1};
       },
       "Station (ft)"},
      {"left road", &MDIMain::mnuRoadwayProfile,
       [] {
         auto* w = frmOverFlowProfile::Instance();
         return Parts{w, w->cmdPlot, w->UCRoadGradeOF1};
       },
       "Station (ft)", 0},
      {"right road", &MDIMain::mnuRoadwayProfile,
       [] {
         auto* w = frmOverFlowProfile::Instance();
         return Parts{w, w->cmdPlotR, w->UCRoadGradeOF2};
       },
       "Station (ft)", 1},
  };
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    (main->*c.menu)->trigger();
    QApplication::processEvents();
    const Parts p = c.parts();
    ASSERT_TRUE(p.window->IsShown());
    if (c.tab >= 0) {
      static_cast<frmOverFlowProfile*>(p.window)->SSTab1->setTab(c.tab);
      QApplication::processEvents();
    }
    // The recording surface has the plot's current pixel size in twips, so the title's position is
    // measured against the size the user sees.
    RecordingSurface screen(Twips::FromPixelsX(p.plot->width()), Twips::FromPixelsY(p.plot->height()));
    p.plot->RedirectForTests(&screen, nullptr);
    QTest::mouseClick(p.plotButton, Qt::LeftButton);
    QApplication::processEvents();
    // The redirect is removed so that later drawing goes to the widget again.
    p.plot->RedirectForTests(nullptr, nullptr);

    QMdiSubWindow* sub = p.window->SubWindow();
    const QRect client = sub->contentsRect();
    // The plot's rectangle is mapped into sub-window coordinates, the same coordinates that
    // contentsRect uses.
    const QRect plot(p.plot->mapTo(sub, QPoint(0, 0)), p.plot->size());
    EXPECT_TRUE(client.contains(plot)) << "plot " << plot.top() << "-" << plot.bottom() << " in a client area "
                                       << client.top() << "-" << client.bottom();
    const RecordingSurface::Call* title = nullptr;
    // If the title is drawn more than once, the last drawing found is the one checked.
    for (const auto& call : screen.calls)
      if (call.op == "Text" && call.text == c.stationTitle) title = &call;
    ASSERT_NE(title, nullptr);
    // The line height scales with the font: 240 twips at size 10, so size 8 gives 240 * 8 / 10 =
    // 192.
    const double titleBottom = title->y1 + 240.0 * title->fontSize / 10.0;  // the surface's line height
    // QRect::bottom() is top + height - 1, hence the + 1 when the title's lower edge is compared.
    EXPECT_LE(plot.top() + Twips::ToPixelsY(titleBottom), client.bottom() + 1);
  }
}

// Each suite instance is named by its screen size, for example 1366x768.
INSTANTIATE_TEST_SUITE_P(Screens, FirstSize, ::testing::Values(Screen{1366, 768}, Screen{1600, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
