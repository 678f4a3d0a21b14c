// The design-discharge copy dialog: its options, its re-targeting and the copy itself.
#include <QLabel>
#include <QRadioButton>

#include "BackwaterFixture.h"
#include "windows/backwater/frmCopyDesignQs.h"

namespace {

class CopyDesignQsTest : public BackwaterTest {
 protected:
  // TearDown deletes any copy dialog a test left open before the base fixture tears down, because
  // Instance() is static and would otherwise hand the next test a dialog from this one.
  void TearDown() override {
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    BackwaterTest::TearDown();
  }
  // Throws instead of returning a null reference, so a dialog that failed to open fails the test
  // at this call instead of crashing later on a dereference.
  static frmCopyDesignQs& Dialog() {
    frmCopyDesignQs* d = frmCopyDesignQs::Instance();
    if (!d) throw std::runtime_error("no copy dialog");
    return *d;
  }
};

TEST_F(CopyDesignQsTest, OpensWithEveryOptionButTheCallersAndClosesWithoutCopying) {
  TypeDesignQs({{"10", "12,500"}, {"", "300"}});
  Click(bw->cmdCopy);
  frmCopyDesignQs& d = Dialog();
  EXPECT_TRUE(d.isWindow());
  EXPECT_TRUE(d.IsShown());
  EXPECT_EQ(d.Caption(), "Copy the Design Q's");
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
  EXPECT_EQ(d.Label1->text(), "Copy the Design Q's from:");
  const char* captions[] = {"USGS - Lara - 1987 form",
                            "USGS -Eash - 2001 form",
                            "Bridge Backwater without Overtopping form",
                            "Bridge Backwater with Overtopping form",
                            "Valley Floodway form",
                            "Scour without Overtopping  form",
                            "Scour with Overtopping  form"};
  for (int i = 0; i < frmCopyDesignQs::kOptions; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.optCopyFrom[i]->text(), captions[i]);
    // The dialog was opened from the backwater window, so kBackWater is the one hidden option and
    // the other six show.
    EXPECT_EQ(d.optCopyFrom[i]->isHidden(), i == frmCopyDesignQs::kBackWater);
  }
  EXPECT_EQ(d.cmdCopy->text(), "COPY");
  EXPECT_EQ(d.cmdClose->text(), "CLOSE");
  // Centred on the work area.
  const TwipsRect wa = services.workArea;
  // Centring puts the dialog's left edge at half the spare work-area width past the work area's
  // left edge. For example, a work area 15360 wide at left 0 and a dialog 4800 wide give 5280; the
  // 15-twip slack absorbs pixel rounding.
  EXPECT_NEAR(d.Left(), (wa.width - d.Width()) / 2 + wa.left, 15);
  EXPECT_NEAR(d.Top(), (wa.height - d.Height()) / 2 + wa.top, 15);

  // The user's close does nothing; CLOSE unloads and copies nothing.
  d.close();
  EXPECT_TRUE(Dialog().IsShown());
  Click(Dialog().cmdClose);
  // The dialog is only gone once posted deferred deletions run, so this flush comes before
  // checking that Instance() is null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmCopyDesignQs::Instance(), nullptr);
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(1, 1), "12,500");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(2, 1), "300");
}

}  // namespace
