// The two regional regression windows: gathering the areas, the checks'
// messages, the results as text, and the results grid's keys.
#include "InputWindowsFixture.h"
#include "compute/modUSGSEash2001.h"
#include "compute/modUSGSLara1987.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include <QGroupBox>
#include "windows/input/InputGridEdit.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"

namespace {

// Records, with each box, what the results showed when it appeared.
struct SnapshotServices : TestServices {
  // The snapshot is called each time a message box appears, and its text is pushed to seen, so
  // seen[i] shows the results as they stood when messages[i] was shown.
  std::function<std::string()> snapshot;
  std::vector<std::string> seen;
  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override {
    // With no snapshot set an empty string is pushed, so seen stays one-to-one with the recorded
    // messages.
    seen.push_back(snapshot ? snapshot() : "");
    return TestServices::ShowMessageBox(text, buttons, title, icon);
  }
};

// The fixture builds the two windows fresh in a bare MDI area of its own, outside the started
// program.
struct RegressionWindows : ::testing::Test {
  SnapshotServices services;
  ScopedServices scoped{services};
  QMdiArea area;
  frmUSGSLara1987* lara = nullptr;
  frmUSGSEash2001* eash = nullptr;

  void SetUp() override {
    Messages::InstallAsNotifier();
    // Both equation sets are initialised before any window computes from them.
    modUSGSLara1987::InitLara1987Equations();
    modUSGSEash2001::InitEash2001Equations();
    area.resize(1300, 900);
    area.show();
    lara = new frmUSGSLara1987;
    eash = new frmUSGSEash2001;
    // Each window is attached to the area before Initialize, and ClearData then leaves both as
    // they are after a reset.
    for (RegionalQsWindow* w : std::vector<RegionalQsWindow*>{lara, eash}) {
      w->AttachToMdi(&area);
      w->Initialize();
    }
    lara->ClearData();
    eash->ClearData();
  }
  // An empty list gives "" instead of calling back() on an empty vector.
  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }
  // The text joins column 1 from row 1 to the last row, each cell followed by "|". A blank Lara
  // grid (7 rows) gives "||||||" and a blank Eash grid (9 rows) gives "||||||||".
  static std::string Column(const RegionalQsWindow& w) {
    std::string s;
    for (long r = 1; r < w.grdQs->Rows(); ++r) s += w.grdQs->TextMatrix(r, 1) + "|";
    return s;
  }
  // Every region box is written, and boxes past the end of the list are emptied, so each case
  // starts from its own areas only.
  static void SetAreas(RegionalQsWindow& w, const std::vector<std::string>& areas) {
    for (size_t i = 0; i < w.TxtDA.size(); ++i)
      w.TxtDA[i]->setText(i < areas.size() ? QString::fromStdString(areas[i]) : QString());
  }
};

TEST_F(RegressionWindows, LaraLaysOutItsGridAndSitsAtItsMinimumSize) {
  const FlexGrid& g = *lara->grdQs;
  // Seven rows are the header plus six return periods, the last of them 100; the Eash grid's row 8
  // holds 500.
  EXPECT_EQ(g.Rows(), 7);
  EXPECT_EQ(g.TextMatrix(0, 1), "Q    \r\n(ft^3/s) ");
  EXPECT_EQ(g.TextMatrix(6, 0), "100");
  EXPECT_EQ(eash->grdQs->TextMatrix(8, 0), "500");
  EXPECT_NEAR(g.TotalWidth() + 0, 2500, 30);
  for (RegionalQsWindow* w : std::vector<RegionalQsWindow*>{lara, eash}) {
    EXPECT_NEAR(w->Width(), w->MinWidth(), 15);
    EXPECT_NEAR(w->Height(), w->MinHeight(), 15);
    EXPECT_NEAR(w->Left(), 200, 15);
    EXPECT_NEAR(w->Top(), 200, 15);
    // The inner width of each window equals the width of Frame1 to within 15 twips.
    EXPECT_NEAR(w->ScaleWidth(), Twips::Width(w->Frame1), 15);
  }
}

TEST_F(RegressionWindows, LaraComputesOrExplainsWhyNot) {
  // A result first, to see the failures blank it.
  SetAreas(*lara, {"", " 3 ", "", "4.25"});
  lara->cmdComputeQs_Click();
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(lara->lblTotalDA->text(), "7.25");
  EXPECT_EQ(lara->TxtDA[1]->text(), " 3 ") << "the box keeps what was typed";
  // The 100-year discharge in row 6 is weighted by area: 3/7.25 of region 2's equation plus
  // 4.25/7.25 of region 4's, each taken at the total area of 7.25 and shown with no decimals.
  const double q100 = 3 / 7.25 * modUSGSLara1987::Lara1987Q(2, 6, 7.25) +
                      4.25 / 7.25 * modUSGSLara1987::Lara1987Q(4, 6, 7.25);
  EXPECT_EQ(lara->grdQs->TextMatrix(6, 1), rt::FormatFixed(q100, 0, true));

  struct Case {
    std::vector<std::string> areas;
    const char* message;
  };
  // Regions are checked in order. A negative in region 1 is reported before the letters in region
  // 3, and letters alone name their own region. An empty list and all zeros both give a total of
  // 0.
  const std::vector<Case> cases = {
      {{}, "Total drainage area is = 0. Can not compute Q's."},
      {{"0", "0", "0", "0", "0"}, "Total drainage area is = 0. Can not compute Q's."},
      {{"-1", "", "abc"}, "Drainage area for Region 1 is < 0. Drainage area must be >= 0.0"},
      {{"", "", "abc"}, "Drainage area for Region 3 can not be evaluated as a number. Please re-enter."},
  };
  for (const Case& c : cases) {
    SetAreas(*lara, c.areas);
    services.messages.clear();
    lara->cmdComputeQs_Click();
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(services.messages.back().title, Messages::EffectiveTitle(""));
    // Every failure blanks the discharges and the total label, even right after the success above.
    EXPECT_EQ(Column(*lara), "||||||");
    EXPECT_EQ(lara->lblTotalDA->text(), "");
  }

  SetAreas(*lara, {"0.1", "0.2"});
  services.messages.clear();
  lara->cmdComputeQs_Click();
  // The total is shown as "0.3", not as the longer digits of the binary sum 0.1 + 0.2.
  EXPECT_EQ(lara->lblTotalDA->text(), "0.3");
}

TEST_F(RegressionWindows, AnOverflowingTotalIsAnErrorBoxNotInfinity) {
  // The sum 1E308 + 1E308 exceeds the largest double, so the total overflows.
  SetAreas(*lara, {"1E308", "1E308"});
  lara->cmdComputeQs_Click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Overflow, 6");
  EXPECT_EQ(services.messages.back().title, "ERROR");
  EXPECT_EQ(Column(*lara).find("inf"), std::string::npos);
  EXPECT_EQ(lara->lblTotalDA->text(), "");
}

TEST_F(RegressionWindows, ResultsGridDeletesDischargesOnlyAndNeverPastes) {
  FlexGrid& g = *lara->grdQs;
  SetAreas(*lara, {"10"});
  lara->cmdComputeQs_Click();
  // The selection covers the header row and the return period column, yet Delete blanks only the
  // discharge cells.
  g.Select(0, 0, 6, 1);
  QTest::keyClick(&g, Qt::Key_Delete);
  EXPECT_EQ(Column(*lara), "||||||");
  EXPECT_EQ(g.TextMatrix(1, 0), "2") << "the return periods stay";
  EXPECT_EQ(g.TextMatrix(0, 1), "Q    \r\n(ft^3/s) ");

  // A value is put on the clipboard so that an ignored paste can be seen: the results cell stays
  // blank.
  services.clipboard = "999";
  g.Select(1, 1);
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  g.Select(2, 0);
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  // Copying from the return period column still works; row 2 holds "5".
  EXPECT_EQ(services.clipboard, "5");
}

TEST_F(RegressionWindows, EashChecksAndWarnsInItsOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> areas;
    const char* mcs;
    const char* dml;
    const char* message;  // the error, or "" when the discharges are computed
    bool warning;
    const char* fraction;
  };
  // Fraction examples: areas 3 + 3 = 6 with DML 2 give 2/6 = "0.333", and DML 8 against a total of
  // 8 gives "1.000", while 8.01 is refused. The warning comes only with a region 2 area, an MCS
  // value and a blank DML. Area checks come before the MCS check.
  const std::vector<Case> cases = {
      {"region 2, MCS, no DML: warned", {"5", "3"}, "10", "", "", true, ""},
      {"DML 0: full equation, no warning", {"5", "3"}, "10", "0", "", false, "0.000"},
      {"MCS without region 2", {"5"}, "10", "", "", false, ""},
      {"DML without MCS", {"", "3", "3"}, "", "2", "", false, "0.333"},
      {"DML equal to the total", {"5", "3"}, "10", "8", "", false, "1.000"},
      {"DML above the total", {"5", "3"}, "10", "8.01",
       "The Des Moines Lobe Area (DML) must <= the total Watershed Drainage Area.", false, ""},
      {"MCS 0", {"5"}, "0", "", "The Main Channel Slope (MCS) must be >0.", false, ""},
      {"MCS letters", {"5"}, "steep", "",
       "The Main Channel Slope (MCS) can not be evaluated as a number. Please re-enter.", false, ""},
      {"DML negative", {"5"}, "", "-1", "The Des Moines Lobe Area (DML) must >=0.", false, ""},
      {"DML letters", {"5"}, "", "x",
       "The Des Moines Lobe Area (DML) can not be evaluated as a number. Please re-enter.", false, ""},
      {"an area message before an MCS one", {"", "x"}, "steep", "",
       "Drainage area for Region 2 can not be evaluated as a number. Please re-enter.", false, ""},
      {"no area, valid MCS", {}, "10", "", "Total drainage area is = 0. Can not compute Q's.", false, ""},
  };
  // The snapshot reads the Eash results column each time a box appears, so a warning can be
  // checked to come after the results were written.
  services.snapshot = [this] { return Column(*eash); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAreas(*eash, c.areas);
    eash->TxtWSChar[0]->setText(c.mcs);
    eash->TxtWSChar[1]->setText(c.dml);
    services.messages.clear();
    services.seen.clear();
    eash->cmdComputeQs_Click();
    // An empty expected message means the case computes; computing is told apart by a column that
    // is not all eight blanks.
    const bool computed = !*c.message;
    EXPECT_EQ(Column(*eash) != "||||||||", computed);
    EXPECT_EQ(eash->lblDMLFraction->text().toStdString(), c.fraction);
    if (!computed) {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(LastMessage(), c.message);
      EXPECT_EQ(eash->lblTotalDA->text(), "");
    } else if (c.warning) {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0].title, frmUSGSEash2001::kWarningTitle);
      // The column at the moment the warning appeared equals the final column, so the discharges
      // were already in the grid.
      EXPECT_EQ(services.seen[0], Column(*eash)) << "the results are written before the warning";
    } else {
      EXPECT_TRUE(services.messages.empty()) << LastMessage();
    }
  }
}

TEST_F(RegressionWindows, EashWarningIsTheSevenPiecesJoined) {
  // Only region 2 has an area, with MCS set and DML blank: the one case that gives the warning,
  // and the total is 3.
  SetAreas(*eash, {"", "3"});
  eash->TxtWSChar[0]->setText("10");
  eash->cmdComputeQs_Click();
  ASSERT_EQ(services.messages.size(), 1u);
  const std::string expected =
      std::string("WARNING: You have entered a Drainage Area for Region 2 and a Main Channel Slope (MCS) value, ") +
      " but you have not entered a value for the Des Moines Lobe (DML) drainage area. " +
      " The Q contribution of Region 2 has been computed using the equation based only on drainage area. " +
      " To use the equation for Region 2 that uses drainage area, main channel slope " +
      " and Des Moines lobe, you must enter a value for the Main Channel Slope (MCS) and a value for the area of the " +
      " watershed in the Des Moines lobe (DML). If the area of the watershed in the Des Moines lobe (DML) " +
      " is 0, enter 0 for DML. ";
  EXPECT_EQ(LastMessage(), expected);
  EXPECT_EQ(eash->lblTotalDA->text(), "3");

  // ClearData blanks the discharges and the MCS box but keeps the return periods, so row 8 still
  // reads 500.
  eash->ClearData();
  EXPECT_EQ(Column(*eash), "||||||||");
  EXPECT_EQ(eash->TxtWSChar[0]->text(), "");
  EXPECT_EQ(eash->grdQs->TextMatrix(8, 0), "500");
}

TEST_F(RegressionWindows, FocusSelectsTheWholeBox) {
  for (QLineEdit* box : {lara->TxtDA[2], eash->TxtWSChar[1]}) {
    box->setText("12.5");
    // The cursor is put mid-text so that a whole-box selection can only come from the focus-in
    // handling.
    box->setCursorPosition(2);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    // Pending events are processed before reading, so a selection made through the event queue is
    // also seen.
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "12.5");
  }
}

}  // namespace
