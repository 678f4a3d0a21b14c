// The piers window: modes, the pier list, DataIsOK, deletion, the angle of
// attack reader and the pier sketch.
#include <cmath>

#include "InputWindowsFixture.h"
#include "model/cPiers.h"
#include "platform/PictureBox.h"
#include "platform/RecordingSurface.h"

namespace {

// These helpers drive the piers window the way a user does and read back the list grid.
struct Piers : InputWindows {
  // Adds a pier through the window, as the user does.
  void Add(const char* station, const char* top, const char* type, const char* width, const char* length) {
    // cmdAdd[0] starts a new pier and cmdDone[0] accepts it. If DataIsOK refuses the entry, no row
    // is added.
    piers->cmdAdd[0]->click();
    piers->txtStation->setText(station);
    piers->txtTOPElev->setText(top);
    // findText gives -1 for an unknown name, which leaves no type selected. DataIsOK then asks for
    // a Pier Type.
    piers->cmboPierType->setCurrentIndex(piers->cmboPierType->findText(type));
    piers->txtPierWidth->setText(width);
    piers->txtPierLength->setText(length);
    piers->cmdDone[0]->click();
  }
  // Row 0 is the header, so the loop starts at 1. Only the data rows are returned, and the result
  // is empty for a header-only grid.
  std::vector<std::string> Column(long col) const {
    std::vector<std::string> out;
    for (long r = 1; r < piers->grdPiers->Rows(); ++r) out.push_back(piers->grdPiers->TextMatrix(r, col));
    return out;
  }
};

TEST_F(Piers, ANewProjectShowsAnEmptyListInDisplayMode) {
  // A single row means the grid holds only its header.
  EXPECT_EQ(piers->grdPiers->Rows(), 1);
  EXPECT_EQ(piers->lblNumPiers->text(), "There are 0 Piers.");
  EXPECT_EQ(piers->lblMode->text(), "");
  EXPECT_EQ(piers->Mode(), "DISPLAY");
  // In DISPLAY mode the entry fields and Done are disabled, while Add stays live.
  EXPECT_FALSE(piers->txtStation->isEnabled());
  EXPECT_FALSE(piers->cmboPierType->isEnabled());
  EXPECT_FALSE(piers->cmdDone[0]->isEnabled());
  EXPECT_TRUE(piers->cmdAdd[0]->isEnabled());
  EXPECT_EQ(piers->cmboAngleOfAttack->currentText(), "0");
  // There are ten angles. Index 1 is 5 degrees and index 9 is 45, as the angle tests below rely
  // on.
  EXPECT_EQ(piers->cmboAngleOfAttack->count(), 10);
  EXPECT_EQ(piers->cmboAngleOfAttack->itemText(9), "45");
  // The pier types are listed by name, each carrying its type number.
  ASSERT_EQ(piers->cmboPierType->count(), 9);
  EXPECT_EQ(piers->cmboPierType->itemText(0), "Frame Pier");
  // Each item's data is its type number, not its position: item 0 carries 7 and item 8 carries 3.
  EXPECT_EQ(piers->cmboPierType->itemData(0).toInt(), 7);
  EXPECT_EQ(piers->cmboPierType->itemText(1), "Pile Bent Encased");
  EXPECT_EQ(piers->cmboPierType->itemData(8).toInt(), 3);

  // cmdAdd[1] edits and cmdAdd[2] deletes. With no rows, each only reports.
  piers->cmdAdd[1]->click();
  EXPECT_EQ(LastMessage(), "No Row to Edit.");
  piers->cmdAdd[2]->click();
  EXPECT_EQ(LastMessage(), "There are no piers entered.");
}

TEST_F(Piers, PiersAreListedInStationOrderWithTheirRecordNumbers) {
  // The piers are added out of station order to show the sorting.
  Add("300", "110", "Frame Pier", "2", "20");
  Add("100", "111", "T Pier", "1.5", "0");
  Add("200", "112", "Two Round Columns", "2.50", "10");
  Add("200", "113", "Frame Pier", "3", "10");
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"100", "200", "200", "300"}));
  // The two piers at station 200 keep the order they were added in: the 112 pier comes before the
  // 113 one.
  EXPECT_EQ(Column(2), (std::vector<std::string>{"111", "112", "113", "110"})) << "equal stations in the order added";
  EXPECT_EQ(Column(3)[1], "Two Round Columns");
  // The typed width "2.50" is shown as "2.5", so the grid shows the stored number rather than the
  // typed text.
  EXPECT_EQ(Column(4)[1], "2.5");
  // RowData holds the record number in the pier set. Row 1 (station 100) is the second pier added
  // and row 4 (station 300) is the first. Column 0 shows only the row position.
  EXPECT_EQ(piers->grdPiers->RowData(1), 2);
  EXPECT_EQ(piers->grdPiers->RowData(2), 3);
  EXPECT_EQ(piers->grdPiers->RowData(4), 1);
  EXPECT_EQ(piers->lblNumPiers->text(), "There are 4 Piers.");
  // Record 3 was added as "Two Round Columns" and its stored type is 3. So the set keeps the
  // item's type number, not the combo index.
  EXPECT_EQ(modPiers::GetPiers().PierType(3), 3);
  // Row 1 is shown after every update.
  EXPECT_EQ(piers->lblPierNum->text(), "1");
  EXPECT_EQ(piers->txtStation->text(), "100");
  EXPECT_EQ(piers->cmboPierType->currentText(), "T Pier");
}

TEST_F(Piers, EditingMovesThePierAndShowsTheFirstRow) {
  Add("300", "110", "Frame Pier", "2", "20");
  Add("100", "111", "T Pier", "1.5", "0");
  Add("200", "112", "T Pier", "1", "10");
  // Row 3 is station 300 after sorting. The click loads that pier into the fields.
  piers->grdPiers->Select(3, 1);
  piers->grdPiers_Click();
  EXPECT_EQ(piers->txtStation->text(), "300");
  piers->cmdAdd[1]->click();
  EXPECT_EQ(piers->Mode(), "EDIT");
  EXPECT_EQ(piers->lblMode->text(), "EDITING THE PIER INFORMATION");
  // In EDIT mode the grid and Plot are disabled, so the selection cannot change mid-edit. The
  // angle choice and Print stay enabled.
  EXPECT_FALSE(piers->grdPiers->isEnabled());
  EXPECT_FALSE(piers->cmdPlot->isEnabled());
  EXPECT_TRUE(piers->cmboAngleOfAttack->isEnabled());
  EXPECT_TRUE(piers->cmdPrintThePlot->isEnabled());
  // " 50 " is stored trimmed. The pier moves to row 1 and keeps record number 1.
  piers->txtStation->setText(" 50 ");
  piers->cmdDone[0]->click();
  EXPECT_EQ(piers->Mode(), "DISPLAY");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"50", "100", "200"}));
  EXPECT_EQ(piers->grdPiers->RowData(1), 1);
  EXPECT_EQ(piers->txtStation->text(), "50");
  // Cancel in ADDNEW stores nothing.
  piers->cmdAdd[0]->click();
  EXPECT_EQ(piers->lblMode->text(), "ADDING A NEW PIER");
  EXPECT_EQ(piers->txtStation->text(), "");
  piers->txtStation->setText("999");
  // cmdDone[1] cancels: the set still holds 3 piers, and the fields show row 1 again.
  piers->cmdDone[1]->click();
  EXPECT_EQ(modPiers::GetPiers().NumActivePiers(), 3);
  EXPECT_EQ(piers->txtStation->text(), "50");
}

TEST_F(Piers, DataIsOKGivesTheFirstBrokenRulesMessage) {
  // Each case breaks one rule. A nullptr message means the entry is accepted, and type false means
  // no pier type is selected.
  struct Case {
    const char *station, *top, *width, *length;
    bool type;
    const char* message;  // nullptr: accepted
  };
  // The checks run in order: station, top elevation, width, length, then type. Each case makes
  // every earlier field valid, so its message is the first broken rule. A width must be above 0,
  // but a length of 0 is allowed.
  const Case cases[] = {
      {"", "1", "1", "1", true, "You must enter a Station for the Pier."},
      {"abc", "1", "1", "1", true, "Station value can not be evaluated as a number. Please re-enter."},
      {"1", " ", "1", "1", true, "You must enter an Elevation for the Top of the Pier."},
      {"1", "1..2", "1", "1", true,
       "Elevation for the Top of the Pier can not be evaluated as a number. Please re-enter."},
      {"1", "1", "", "1", true, "You must enter a Pier Width."},
      {"1", "1", "w", "1", true, "Pier Width value can not be evaluated as a number. Please re-enter."},
      {"1", "1", "0", "1", true, "Pier Width must be > 0."},
      {"1", "1", "1", "", true,
       "You must enter a Pier Length. If the Angle of Attack = 0, you can enter a Pier Length = 0."},
      {"1", "1", "1", "L", true, "Pier Length value can not be evaluated as a number. Please re-enter."},
      {"1", "1", "1", "-1", true, "Pier Length must be >= 0."},
      {"1", "1", "1", "0", false, "You must select a Pier Type."},
      {" 12.50 ", "1", "1", "0", true, nullptr},
  };
  // DataIsOK is called directly while the window is in ADDNEW mode.
  piers->cmdAdd[0]->click();
  for (const Case& c : cases) {
    // The messages are cleared for each case, so LastMessage belongs to the current case.
    services.messages.clear();
    piers->txtStation->setText(c.station);
    piers->txtTOPElev->setText(c.top);
    piers->txtPierWidth->setText(c.width);
    piers->txtPierLength->setText(c.length);
    // Index -1 clears the type selection.
    piers->cmboPierType->setCurrentIndex(c.type ? 0 : -1);
    EXPECT_EQ(piers->DataIsOK(), c.message == nullptr) << c.station << c.top << c.width << c.length;
    if (c.message) {
      EXPECT_EQ(LastMessage(), c.message);
    }
  }
  // A refused Update keeps the mode and the typed texts.
  piers->txtPierWidth->setText("0");
  piers->cmdDone[0]->click();
  EXPECT_EQ(piers->Mode(), "ADDNEW");
  // While the entry is refused, the station keeps its spaces and trailing zero. Once it is
  // accepted, it is stored as 12.5.
  EXPECT_EQ(piers->txtStation->text(), " 12.50 ");
  piers->txtPierWidth->setText("1");
  piers->cmdDone[0]->click();
  EXPECT_EQ(Column(1), std::vector<std::string>{"12.5"});
}

TEST_F(Piers, DeletingAnUpwardSelectionAsksAboutEachPier) {
  // This adds five piers, rows 1 to 5 at stations 100 to 500.
  for (const char* s : {"100", "200", "300", "400", "500"}) Add(s, "110", "Frame Pier", "2", "0");
  // The selection is anchored at row 4 and extended up to row 2.
  piers->grdPiers->Select(4, 1, 2, 1);
  // Answering No deletes nothing. The question still lists the piers in ascending order, joined by
  // commas and "and".
  services.answers = {MsgResult::No};
  piers->cmdAdd[2]->click();
  ASSERT_FALSE(services.messages.empty());
  const auto& ask = services.messages.back();
  EXPECT_EQ(ask.text, "You have chosen to delete Pier #2, Pier #3, and Pier #4.\r\nAre you sure you want to do this?");
  EXPECT_EQ(ask.title, "Confirm Deletion(s)");
  EXPECT_EQ(ask.buttons, MsgButtons::YesNo);
  EXPECT_EQ(modPiers::GetPiers().NumActivePiers(), 5);

  piers->grdPiers->Select(4, 1, 2, 1);
  services.answers = {MsgResult::Yes};
  piers->cmdAdd[2]->click();
  // Answering Yes deletes stations 200 to 400, and the two rows that remain are renumbered 1 and
  // 2.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"100", "500"}));
  EXPECT_EQ(piers->lblNumPiers->text(), "There are 2 Piers.");

  piers->grdPiers->Select(2, 1);
  services.answers = {MsgResult::Yes};
  piers->cmdAdd[2]->click();
  // A single pier is named "Pier # 2", with a space, unlike the "Pier #2" form used in a list.
  EXPECT_EQ(services.messages.back().text, "You have chosen to delete Pier # 2.\r\nAre you sure you want to do this?");
  EXPECT_EQ(Column(1), std::vector<std::string>{"100"});
}

TEST_F(Piers, CtrlCCopiesTheListAndNothingElseChangesIt) {
  Add("100", "110", "Frame Pier", "2", "0");
  FlexGrid& g = *piers->grdPiers;
  g.show();
  g.Select(1, 1, 1, 2);
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  // A single selected row is copied with no trailing CRLF.
  EXPECT_EQ(services.clipboard, "100\t110");
  // Paste, Delete and typing change nothing on the pier grid. Its cells come only from the pier
  // set.
  services.clipboard = "9\t9";
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&g, Qt::Key_Delete);
  QTest::keyClicks(&g, "5");
  EXPECT_EQ(g.TextMatrix(1, 1), "100");
  EXPECT_EQ(g.TextMatrix(1, 2), "110");
}

TEST_F(Piers, MissingLengthsStopACommandAtAnAngleAboveZero) {
  // One pier has length 0 and the other 0.001.
  Add("100", "110", "Frame Pier", "2", "0");
  Add("200", "110", "Frame Pier", "2", "0.001");
  cPiers& set = modPiers::GetPiers();
  // At angle 0, a length of 0 is accepted, so the reader returns true without a message.
  EXPECT_TRUE(piers->ReadPierAngleOfAttack(valley)) << "angle 0: lengths of 0 are fine";
  EXPECT_TRUE(services.messages.empty());

  // The piers window is hidden and the bridge window shown, so the test can see the piers window
  // brought back.
  piers->HideForm();
  bridge->Display();
  piers->cmboAngleOfAttack->setCurrentIndex(1);
  // At 5 degrees, the pier with length 0 fails the check. The angle is still stored, and the piers
  // window is shown and made the active sub-window.
  EXPECT_FALSE(piers->ReadPierAngleOfAttack(bridge));
  EXPECT_EQ(LastMessage(), frmPiers::kMissingLengths);
  EXPECT_DOUBLE_EQ(set.AngleOfAttackDeg(), 5);
  EXPECT_TRUE(piers->IsShown());
  EXPECT_EQ(area.activeSubWindow(), piers->SubWindow());

  // Deleted piers do not count.
  piers->grdPiers->Select(1, 1);
  services.answers = {MsgResult::Yes};
  piers->cmdAdd[2]->click();
  services.messages.clear();
  piers->cmboAngleOfAttack->setCurrentIndex(9);
  // With only a pier of nonzero length left, 45 degrees is accepted.
  EXPECT_TRUE(piers->ReadPierAngleOfAttack(bridge));
  EXPECT_DOUBLE_EQ(set.AngleOfAttackDeg(), 45);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(Piers, AResetEmptiesTheListAndTheAngle) {
  // The reset runs midway through an ADDNEW, in the same call order the fixture uses, to show it
  // still returns to DISPLAY mode.
  Add("100", "110", "Frame Pier", "2", "1");
  piers->cmboAngleOfAttack->setCurrentIndex(3);
  piers->cmdAdd[0]->click();
  modPiers::CreatePiers();
  piers->ClearData();
  piers->ClearAngleOfAttackInfo();
  EXPECT_EQ(piers->Mode(), "DISPLAY");
  EXPECT_EQ(piers->grdPiers->Rows(), 1);
  EXPECT_EQ(piers->lblNumPiers->text(), "There are 0 Piers.");
  EXPECT_EQ(piers->cmboAngleOfAttack->currentText(), "0");
  EXPECT_EQ(piers->txtStation->text(), "");
}

// The sketch, drawn on a recording surface of the picture box's size.
struct Sketch {
  // RecordingSurface keeps the drawing calls instead of pixels.
  RecordingSurface s{3615, 4215};
  // The sketch is drawn once, when the object is constructed.
  explicit Sketch(long angle) { frmPiers::DrawPierOn(s, angle); }
  // Of keeps only the calls of one operation that use the given colour.
  std::vector<RecordingSurface::Call> Of(const std::string& op, long color) const {
    std::vector<RecordingSurface::Call> out;
    for (const auto& c : s.CallsOf(op))
      if (c.color == color) out.push_back(c);
    return out;
  }
  // Text returns the first Text call whose string matches exactly, or nullptr if there is none.
  const RecordingSurface::Call* Text(const std::string& t) const {
    for (const auto& c : s.calls)
      if (c.op == "Text" && c.text == t) return &c;
    return nullptr;
  }
};

TEST(PierSketch, AtZeroDegreesTheFlowRunsUpTheAxis) {
  Sketch k(0);
  const double H = 4215, cx = 3615 / 2.0;
  ASSERT_FALSE(k.s.calls.empty());
  // Cls is the first call, so every draw starts from a cleared surface.
  EXPECT_EQ(k.s.calls.front().op, "Cls");
  // Pier outline at pen width 2, nose arc through the top.
  const auto arcs = k.s.CallsOf("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  // The single arc starts at (cx - 150, H - 2350) and is drawn at pen width 2.
  EXPECT_DOUBLE_EQ(arcs[0].x1, cx - 150);
  EXPECT_DOUBLE_EQ(arcs[0].y1, H - 2350);
  EXPECT_EQ(arcs[0].drawWidth, 2);
  // No dashed reference line.
  for (const auto& c : k.s.CallsOf("Line")) EXPECT_NE(c.drawStyle, Surface::kDash);
  const auto blue = k.Of("Line", 0xFF0000);
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_DOUBLE_EQ(blue[0].x1, cx - 150);
  // The flow line starts 450 above the nose, at H - 2800, and runs straight up at x = cx - 150 to
  // y = 100.
  EXPECT_DOUBLE_EQ(blue[0].y1, H - 2350 - 450);
  EXPECT_DOUBLE_EQ(blue[0].x2, cx - 150);
  EXPECT_DOUBLE_EQ(blue[0].y2, 100);
  // A symmetric arrowhead at the inner end.
  EXPECT_DOUBLE_EQ(blue[1].x2, cx - 300);
  EXPECT_DOUBLE_EQ(blue[2].x2, cx);
  EXPECT_DOUBLE_EQ(blue[1].y2, H - 2800 - 150);
  const auto* label = k.Text("0\u00B0");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, 0x0000FF);
  for (const char* t : {"Lp", "Wp", "Pier", "river"}) EXPECT_NE(k.Text(t), nullptr) << t;
  // The "Lp" label is placed at cx - 550 minus twice its text width.
  EXPECT_DOUBLE_EQ(k.Text("Lp")->x1, cx - 550 - 2 * k.s.TextWidth("Lp"));
}

TEST(PierSketch, At45DegreesTheFlowLeansRightWithADottedArc) {
  Sketch k(45);
  const double H = 4215, cx = 3615 / 2.0;
  // With H = 4215, the nose is at ny = 1865, so lf = 1765 and r = 450 + 882.5 = 1332.5.
  const double nx = cx - 150, ny = H - 2350, lf = ny - 100, r = 450 + lf / 2;
  const double sa = std::sin(45 * 3.14159265358979 / 180);
  bool dashed = false;
  // A dashed line appears only at a nonzero angle. It rises from the nose's x to y = 100, marking
  // the 0 degree direction.
  for (const auto& c : k.s.CallsOf("Line"))
    if (c.drawStyle == Surface::kDash) {
      dashed = true;
      EXPECT_DOUBLE_EQ(c.x1, nx);
      EXPECT_DOUBLE_EQ(c.y2, 100);
    }
  EXPECT_TRUE(dashed);
  const auto blue = k.Of("Line", 0xFF0000);
  ASSERT_EQ(blue.size(), 3u);
  // At 45 degrees, the flow line's end is lf·sin 45 ≈ 1248.1 right of and above the nose, since
  // sin and cos are equal at 45 degrees.
  EXPECT_NEAR(blue[0].x2 - nx, lf * sa, 1e-9);
  EXPECT_NEAR(ny - blue[0].y2, lf * sa, 1e-9);
  const auto arcs = k.Of("Arc", 0x0000FF);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].drawStyle, Surface::kDot);
  // The dotted arc has radius r and spans 45 to 90 degrees, given in radians.
  EXPECT_DOUBLE_EQ(arcs[0].x2, r);
  EXPECT_NEAR(arcs[0].start, 45 * 3.14159265358979 / 180, 1e-12);
  EXPECT_NEAR(arcs[0].end, 90 * 3.14159265358979 / 180, 1e-12);
  // The slanted arrowhead: both barbs 150 back along the line and 150 across it.
  const double tx = blue[0].x1, ty = blue[0].y1;
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(blue[i].x1, tx);
    EXPECT_NEAR(std::hypot(blue[i].x2 - tx, blue[i].y2 - ty), 150 * std::sqrt(2.0), 1e-9);
  }
  ASSERT_NE(k.Text("45\u00B0"), nullptr);
}

TEST_F(Piers, ChoosingAnAngleRedrawsTheWholeSketch) {
  piers->cmboAngleOfAttack->setCurrentIndex(9);
  // copy() takes a snapshot, so later drawing on the box cannot alter it.
  const QImage at45 = piers->picAngleAttack->Image().copy();
  piers->cmboAngleOfAttack->setCurrentIndex(0);
  const QImage at0 = piers->picAngleAttack->Image().copy();
  EXPECT_NE(at45, at0);
  piers->cmboAngleOfAttack->setCurrentIndex(9);
  // Redrawing at 45 after 0 gives the same image, because each draw clears the box first.
  EXPECT_EQ(piers->picAngleAttack->Image(), at45) << "nothing of the previous angle remains";
}

}  // namespace
