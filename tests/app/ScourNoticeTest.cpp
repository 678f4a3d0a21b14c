// The scour applicability notice on the started program: once a run, after
// the window chosen, whichever of the three scour items comes first.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ShellFixture.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "windows/input/frmSoilD50.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/scour/frmScourWarning.h"

namespace {

class ScourNoticeTest : public ShellTest {
 protected:
  // What the notice looked like each time it came up.
  struct Seen {
    std::string caption, notes, applic, ok;
    double left = 0, top = 0;
    bool scourShown = false, scourOTShown = false, soilShown = false;
    bool pictureDrawn = false;
  };
  // A runner that notes the notice and closes it with "OK" or its close box.
  app::ModalRunner Recorder(bool withOK) {
    return [this, withOK](QDialog& d) {
      auto& n = dynamic_cast<frmScourWarning&>(d);
      d.show();
      Seen s;
      s.caption = n.windowTitle().toStdString();
      s.notes = n.lblDesignerNotes->text().toStdString();
      s.applic = n.lblScourApplic->text().toStdString();
      s.ok = n.cmdOK->text().toStdString();
      s.left = Twips::FromPixelsX(n.x());
      s.top = Twips::FromPixelsY(n.y());
      s.scourShown = frmScour::Instance()->IsShown();
      s.scourOTShown = frmScourOT::Instance()->IsShown();
      s.soilShown = frmSoilD50::Instance()->IsShown();
      const QImage& img = n.Picture1->Image();
      for (int y = 0; y < img.height() && !s.pictureDrawn; y += 4)
        for (int x = 0; x < img.width(); x += 4)
          if (img.pixel(x, y) != qRgb(255, 255, 255)) s.pictureDrawn = true;
      seen.push_back(s);
      if (withOK)
        QTest::mouseClick(n.cmdOK, Qt::LeftButton);
      else
        d.close();
      EXPECT_FALSE(d.isVisible());
    };
  }
  std::vector<Seen> seen;
};

TEST_F(ScourNoticeTest, ComesOnceARunAfterTheFirstScourWindowAndLooksAsDesigned) {
  services.workArea = {300, 150, 28800, 15600};
  app::ScopedModalRunner runner(Recorder(false));  // the close box counts as OK
  main->mnuScourOT->trigger();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(main->bScourWarningShown);
  const Seen& s = seen[0];
  EXPECT_TRUE(s.scourOTShown);
  EXPECT_FALSE(s.scourShown);
  EXPECT_EQ(s.caption, "Scour Applicablity");
  EXPECT_EQ(s.notes,
            "Please Note: The designer needs to apply engineering judgement in comparing results obtained from "
            "scour computations with available hydrologic and hydraulic data to achieve a reasonable and prudent "
            "design.");
  EXPECT_EQ(s.applic,
            "Scour computations in this program are only applicable for the case shown below: Abutments at the "
            "edge of the channel.");
  EXPECT_EQ(s.ok, "OK");
  // Centred on the work area's size, its offset not added.
  EXPECT_NEAR(s.left, 9397.5, Twips::PerPixelX());
  EXPECT_NEAR(s.top, 3427.5, Twips::PerPixelY());
  EXPECT_TRUE(s.pictureDrawn);

  main->mnuBridgeScour->trigger();
  main->mnuClearWaterD50->trigger();
  main->mnuScourOT->trigger();
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  main->mnuBridgeScour->trigger();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(frmScour::Instance()->IsShown());
  EXPECT_TRUE(frmSoilD50::Instance()->IsShown());
  EXPECT_EQ(services.messages.size(), 1u);  // File > New's question only
}

TEST_F(ScourNoticeTest, TheBedMaterialItemShowsItToo) {
  app::ScopedModalRunner runner(Recorder(true));
  main->mnuClearWaterD50->trigger();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].soilShown);
  EXPECT_TRUE(main->bScourWarningShown);
  main->mnuBridgeScour->trigger();
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
