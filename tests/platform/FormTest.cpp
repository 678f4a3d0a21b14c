#include "platform/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "platform/FlexGrid.h"
#include "platform/OnScreen.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"
#include "support/Waits.h"

namespace {

class GridForm : public Form {
 public:
  FlexGrid* grid = new FlexGrid(this);
  int resizes = 0;
  int failWith = 0;

 protected:
  void FormResize() override {
    ++resizes;
    if (failWith) throw rt::RuntimeFailure(failWith, failWith == 384 ? "Can't size" : "Overflow");
  }
};

struct Mdi {
  QMdiArea area;
  GridForm* form = new GridForm;
  Mdi() {
    area.resize(1000, 700);
    area.show();
    form->AttachToMdi(&area);
    form->setMinimumSizeTwips(7875, 5490);
  }
};

TEST(Form, ChildWindowIsSizedToTheClientAreaLess200AndCentred) {
  Mdi m;
  m.form->SizeToMdiClient();
  const double cw = Twips::FromPixelsX(m.area.viewport()->width());
  const double ch = Twips::FromPixelsY(m.area.viewport()->height());
  EXPECT_NEAR(m.form->Width(), cw - 200, 15);
  EXPECT_NEAR(m.form->Height(), ch - 200, 15);
  EXPECT_NEAR(m.form->Left(), (cw - m.form->Width()) / 2, 15);
  EXPECT_NEAR(m.form->Top(), (ch - m.form->Height()) / 2, 15);
  // Read while hidden, as a window's set-up does: the frame's allowances are
  // those it will have when shown.
  const double bw = m.form->BorderWidth(), bh = m.form->BorderHeight();
  EXPECT_GT(bh, bw) << "the MDI frame has a title bar";
  EXPECT_LT(bh, 1000);
  m.form->Display();
  EXPECT_DOUBLE_EQ(m.form->BorderWidth(), bw);
  EXPECT_DOUBLE_EQ(m.form->BorderHeight(), bh);
}

// Sized while hidden on a client area that has changed by the time it shows
// (the main window framed, or resized by the user), a child window takes the
// area as it is when first shown; from then on its size is the user's. Its
// minimum never exceeds the area.
TEST(Form, AChildWindowFirstShownFitsTheClientAreaAsItIsThen) {
  Mdi m;
  QWidget* client = m.area.viewport();
  QMdiSubWindow* sub = m.form->SubWindow();
  m.form->SizeToMdiClient();
  m.area.resize(900, 600);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->height() <= 600; }, kWindowSystemWaitMs));
  m.form->Display();
  EXPECT_TRUE(client->rect().contains(sub->geometry()));
  EXPECT_NEAR(m.form->Height(), Twips::FromPixelsY(client->height()) - 200, 15);

  sub->resize(600, 400);
  m.form->HideForm();
  m.area.resize(1000, 700);
  m.form->Display();
  EXPECT_EQ(sub->size(), QSize(600, 400));

  m.area.resize(400, 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->height() <= 300; }, kWindowSystemWaitMs));
  EXPECT_LE(sub->minimumWidth(), client->width());
  EXPECT_LE(sub->minimumHeight(), client->height());
}

TEST(Form, ResizingBelowTheMinimumSnapsBack) {
  Mdi m;
  m.form->Display();
  m.form->SubWindow()->resize(100, 80);
  EXPECT_NEAR(m.form->Width(), 7875, 15);
  EXPECT_NEAR(m.form->Height(), 5490, 15);
  m.form->setWidth(3000);
  EXPECT_NEAR(m.form->Width(), 7875, 15);
  EXPECT_GT(m.form->resizes, 0);
}

TEST(Form, ResizeFailuresAreShownExcept384) {
  TestServices services;
  ScopedServices scope(services);
  Mdi m;
  m.form->Display();
  m.form->failWith = 384;
  m.form->SubWindow()->resize(900, 600);
  EXPECT_TRUE(services.messages.empty());
  m.form->failWith = 6;
  m.form->SubWindow()->resize(850, 600);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Overflow, Error Number: 6");
}

TEST(Form, CloseBoxHidesAndKeepsTheGridsText) {
  Mdi m;
  m.form->grid->setTextMatrix(1, 1, "123.4");
  m.form->Display();
  EXPECT_TRUE(m.form->IsShown());
  m.form->SubWindow()->close();  // what the close box does
  EXPECT_FALSE(m.form->IsShown());
  m.form->Display();
  EXPECT_TRUE(m.form->IsShown());
  EXPECT_EQ(m.form->grid->TextMatrix(1, 1), "123.4");
  EXPECT_EQ(m.area.subWindowList().size(), 1);
}

TEST(Form, ProgramEndClosesForReal) {
  Mdi m;
  m.form->Display();
  Form::setProgramEnding(true);
  EXPECT_TRUE(m.form->close());
  Form::setProgramEnding(false);
  EXPECT_FALSE(m.form->isVisible());
  m.form->Display();
  m.form->Unload();
  EXPECT_FALSE(m.form->isVisible());
}

TEST(Form, TopLevelPlotWindowTakesTheWorkAreaLess200) {
  TestServices services;
  ScopedServices scope(services);
  services.workArea = {300, 450, 24000, 15000};
  Form f;
  f.SizeToWorkArea();
  EXPECT_NEAR(f.Width(), 23800, 15);
  EXPECT_NEAR(f.Height(), 14800, 15);
  EXPECT_NEAR(f.Left(), 400, 15);
  EXPECT_NEAR(f.Top(), 550, 15);
  // The minimum never pushes a window past a smaller work area: it takes the work area.
  services.workArea = {0, 0, 3000, 3000};
  Form small;
  small.SizeToWorkArea();
  EXPECT_NEAR(small.Width(), 3000, 15);
  EXPECT_NEAR(small.Height(), 3000, 15);
  EXPECT_NEAR(small.Left(), 0, 15);
  EXPECT_NEAR(small.Top(), 0, 15);
  small.show();
  small.resize(10, 10);
  EXPECT_NEAR(small.Width(), 3000, 15);
}

// A window of a 1600 x 1000 screen whose outer frame is the work area less 200
// twips (13 px at 96 dpi) at 100 twips in: the client is what the frame leaves.
TEST(Form, FrameArithmetic) {
  const QRect screen(0, 0, 1600, 1000);
  const QRect outer(7, 7, 1587, 987);
  struct Case {
    QMargins frame;
    QRect client;
  } cases[] = {
      {QMargins(1, 20, 1, 5), QRect(8, 27, 1585, 962)},  // a window manager's thin frame
      {QMargins(4, 28, 4, 4), QRect(11, 35, 1579, 955)},  // the style's estimate
      {QMargins(), outer},                                 // no window manager: no frame
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientForFrame(outer, c.frame), c.client);
    EXPECT_EQ(FrameForClient(c.client, c.frame), outer);
    EXPECT_TRUE(screen.contains(FrameForClient(c.client, c.frame)));
  }
  // A frame that would end below or right of the area is moved in, then cut to it.
  EXPECT_EQ(FitInside(QRect(7, 40, 1587, 987), screen), QRect(7, 13, 1587, 987));
  EXPECT_EQ(FitInside(QRect(-5, 7, 1700, 1100), screen), screen);
  EXPECT_EQ(FitInside(outer, screen), outer);
}

// Sized before it is shown, a window can only estimate its frame; once the
// window system reports the real one, the frame takes the rectangle it was given.
TEST(Form, TopLevelWindowKeepsItsOuterSizeOnceTheFrameIsKnown) {
  TestServices services;
  ScopedServices scope(services);
  services.workArea = {0, 0, 24000, 15000};
  Form f;
  f.setMinimumSizeTwips(Form::kPlotMinWidth, Form::kPlotMinHeight);
  f.SizeToWorkArea();
  const QRect outer(Twips::ToPixelsX(100), Twips::ToPixelsY(100), Twips::ToPixelsX(23800), Twips::ToPixelsY(14800));
  EXPECT_EQ(FrameGeometryOf(&f), outer);
  EXPECT_EQ(f.size(), outer.marginsRemoved(EstimatedFrameMargins(&f)).size()) << "before showing: the estimate";
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, kWindowSystemWaitMs));
  EXPECT_EQ(f.frameGeometry(), outer) << "the frame the platform reports";
  EXPECT_EQ(f.size(), outer.marginsRemoved(f.windowHandle()->frameMargins()).size());
  EXPECT_NEAR(f.Width(), 23800, 15);
  EXPECT_NEAR(f.ScaleHeight(), Twips::FromPixelsY(f.height()), 1);
}

// Given a frame rectangle, then moved or resized the plain way while still
// hidden, a window shows where and as large as it was asked last: move() puts
// the frame's corner, resize() sizes the inside, setGeometry() places the inside.
TEST(Form, APlainChangeWhileHiddenOutlastsTheFrameGivenBefore) {
  struct Case {
    const char* what;
    std::function<void(QWidget&)> change;
    std::function<QRect(const QWidget&)> asked;
  } cases[] = {
      {"resized", [](QWidget& w) { w.resize(500, 300); }, [](const QWidget& w) { return QRect(w.pos(), w.size()); }},
      {"moved", [](QWidget& w) { w.move(80, 90); }, [](const QWidget& w) { return QRect(w.pos(), w.size()); }},
      {"placed", [](QWidget& w) { w.setGeometry(120, 140, 450, 250); }, [](const QWidget& w) { return w.geometry(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    SetFrameGeometry(&w, QRect(50, 60, 600, 400));
    c.change(w);
    const QRect asked = c.asked(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kWindowSystemWaitMs));
    EXPECT_EQ(c.asked(w), asked);
  }
}

TEST(Form, TopLevelCloseBoxHides) {
  Form f;
  f.show();
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
