// A compute that the scour window refuses before it reaches the engine leaves
// its result grids as a fresh project shows them: the caption column of the
// summary as wide as its captions, every grid its fresh size, no scroll bar.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "app/ShellFixture.h"
#include "platform/FlexGrid.h"
#include "platform/Twips.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"

namespace {

class RefusedCompute : public ShellTest {
 protected:
  void SetUp() override {
    services.workArea = {0, 0, Twips::FromPixelsX(1366), Twips::FromPixelsY(768)};
    ShellTest::SetUp();
    main->show();
    main->bScourWarningShown = true;  // the one-time notice is a modal box of its own
  }
};

struct Look {
  double captionWidth;       // the summary grid's
  std::vector<QSize> sizes;  // the four result grids'
  bool bars;                 // the summary grid's

  bool operator==(const Look&) const = default;
};

Look LookOf(const frmScour& w) {
  const FlexGrid& summary = *w.fgScourSummaryResults;
  Look look{summary.ColWidth(0), {},
            summary.horizontalScrollBar()->isVisibleTo(&summary) || summary.verticalScrollBar()->isVisibleTo(&summary)};
  for (const FlexGrid* g : {w.fgGeneralInfo, w.fgScourSummaryResults, w.grdBackWaterCols, w.fgPierCoeffs})
    look.sizes.push_back(g->size());
  return look;
}

void PrintTo(const Look& l, std::ostream* os) {
  *os << "caption column " << l.captionWidth << ", bars " << l.bars << ", sizes";
  for (const QSize& s : l.sizes) *os << " " << s.width() << "x" << s.height();
}

TEST_F(RefusedCompute, LeavesTheResultGridsAsAFreshProjectShowsThem) {
  struct Case {
    const char* name;
    QAction* MDIMain::*menu;
    std::function<frmScour*()> window;
    bool clearWater;  // refused for its missing D50, else for the missing discharges
    const char* message;
  };
  const auto plain = [] { return frmScour::Instance(); };
  const auto overtopping = [] { return static_cast<frmScour*>(frmScourOT::Instance()); };
  const Case cases[] = {
      {"no discharges", &MDIMain::mnuBridgeScour, plain, false, "No \"Design Q\" values have been entered."},
      {"no D50", &MDIMain::mnuBridgeScour, plain, true, frmScour::kNoD50},
      {"overtopping, no discharges", &MDIMain::mnuScourOT, overtopping, false,
       "No \"Design Q\" values have been entered."},
      {"overtopping, no D50", &MDIMain::mnuScourOT, overtopping, true, frmScour::kNoD50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.answers = {MsgResult::Yes};
    main->mnuFileNew->trigger();
    (main->*c.menu)->trigger();
    QApplication::processEvents();
    frmScour* w = c.window();
    ASSERT_TRUE(w && w->IsShown());
    const Look fresh = LookOf(*w);
    EXPECT_FALSE(fresh.bars);

    w->optContractionMethod[c.clearWater ? 1 : 0]->setChecked(true);
    services.messages.clear();
    QTest::mouseClick(w->cmdComputeBackwaters, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.back().text, c.message);
    EXPECT_EQ(LookOf(*w), fresh);
  }
}

}  // namespace
