/*
 * Tests the road grade overflow plot window on its own, each test with its own TestServices
 * installed through ScopedServices. They check the window's first size and place from the work
 * area and its minimum size, that the close box and the Close button only hide it, and that
 * printing gives one page or one error box. The printing test sends the plot's screen and paper
 * drawing to plotfix surfaces, so the page's text can be read back and compared.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "plots/PlotFixtures.h"
#include "platform/BusyPointer.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "plots/input/UCRoadGradeOF.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"

using namespace plotfix;

// The window sits 100 twips inside the work area on each side: left 300 + 100 = 400, top 150 + 100
// = 250, width 20000 - 200 = 19800 and height 12000 - 200 = 11800. The 15-twip tolerance allows
// for rounding.
TEST(frmRoadGradeOTPlot, SizedFromTheWorkAreaWithItsMinimum) {
  TestServices services;
  services.workArea = {300, 150, 20000, 12000};
  ScopedServices scope(services);
  frmRoadGradeOTPlot w;
  w.Form_Load();
  EXPECT_EQ(w.Caption().toStdString(), "Road Grade Overflow Plot");
  EXPECT_NEAR(w.Width(), 19800, 15);
  EXPECT_NEAR(w.Height(), 11800, 15);
  EXPECT_NEAR(w.Left(), 400, 15);
  EXPECT_NEAR(w.Top(), 250, 15);
  // Once shown, the plot ends 100 twips inside the client area.
  w.Display();
  // The width leaves a 120-twip margin plus the 100-twip inset, and the height leaves 600 twips
  // plus the same inset.
  EXPECT_NEAR(Twips::Width(w.UCRoadGradeOF1), w.ScaleWidth() - 120 - 100, 15);
  EXPECT_NEAR(Twips::Height(w.UCRoadGradeOF1), w.ScaleHeight() - 600 - 100, 15);
  // Dragged smaller, it snaps back to 6870 x 6495.
  w.setWidth(3000);
  w.setHeight(2000);
  EXPECT_NEAR(w.Width(), 6870, 15);
  EXPECT_NEAR(w.Height(), 6495, 15);
}

TEST(frmRoadGradeOTPlot, CloseBoxAndCloseButtonOnlyHide) {
  TestServices services;
  ScopedServices scope(services);
  frmRoadGradeOTPlot w;
  w.Form_Load();
  w.Display();
  ASSERT_TRUE(w.IsShown());
  // The window object still exists after close(), so Display can show it again below.
  w.close();
  EXPECT_FALSE(w.IsShown());
  w.Display();
  w.cmdClose->click();
  EXPECT_FALSE(w.IsShown());
}

TEST(frmRoadGradeOTPlot, PrintThePlotPrintsOnePageOrReportsTheFailure) {
  // Error boxes are collected in services.messages, where the assertions below read them.
  Messages::InstallAsNotifier();
  FixedSite site;
  TestServices services;
  ScopedServices scope(services);
  frmRoadGradeOTPlot w;
  auto screen = Screen();
  auto paper = Paper();
  // Screen drawing and printing both go to recording surfaces, so no real printer is needed.
  w.UCRoadGradeOF1->RedirectForTests(screen.get(), paper.get());

  // Without a result the drawing fails: the pointer is back and the error box shows.
  w.cmdSendToPrinter->click();
  EXPECT_FALSE(BusyPointer::IsBusy(&w));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  // An rfind at position 0 only matches at the start, so this checks the text's prefix.
  EXPECT_EQ(services.messages[0].text.rfind("Error Number: 91, ", 0), 0u) << services.messages[0].text;
  EXPECT_EQ(paper->EndDocs(), 0);

  // With the host's result it prints one page, twice in a row the same page.
  auto* plot = w.UCRoadGradeOF1;
  plot->setRoadGradeProfile(Road({{"0", "105"}, {"100", "100"}, {"200", "106"}}));
  plot->setLOB(true);
  // The overflow elevation of 101 is 1 above the profile's low point of 100, which matches the
  // maximum depth of 1.
  plot->setQOTElev(101);
  plot->setOTMaxDepth(1);
  w.cmdSendToPrinter->click();
  EXPECT_EQ(paper->EndDocs(), 1);
  EXPECT_TRUE(plot->ToPrinter());
  EXPECT_FALSE(plot->PlotProfileOnly());
  EXPECT_NE(FindText(*paper, "LOB-ROAD GRADE OVERFLOW"), nullptr);
  const auto first = paper->Texts();
  // The calls are cleared so that the second print's texts stand alone for the comparison.
  paper->calls.clear();
  w.cmdSendToPrinter->click();
  EXPECT_EQ(paper->Texts(), first);
  // Printing draws nothing on the screen surface.
  EXPECT_TRUE(screen->calls.empty());
  // Still only the one box from the failed print, so neither successful print added a message.
  EXPECT_EQ(services.messages.size(), 1u);
}
