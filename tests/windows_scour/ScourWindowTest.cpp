// The scour windows on the started program: layout, reset, the two input
// checks and the compute command with its four result grids.
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "ScourFixture.h"
#include "platform/TabControl.h"
#include "runtime/NumText.h"
#include "windows/scour/ScourResultRows.h"

namespace {

// Runs the same checks on both twin windows; each Expect row holds the window, its caption, its
// compute-button text and the row count of the details grid after ClearData.
TEST_F(ScourTest, CaptionsPlacesAndTheStateAfterAReset) {
  struct Expect {
    frmScour* w;
    const char* caption;
    const char* compute;
    // Equals the number of label rows alone: 59 without overtopping, 61 with, because the twin has
    // two more labels (Q_Overtop_Left and Q_Overtop_Right at rows 3 and 4).
    long detailRows;
  };
  for (const Expect& e : {Expect{scour, "Bridge Scour (Without Roadway Overtopping)",
                                 "Compute Scour (Without Overtopping)", 59},
                          Expect{scourOT, "Bridge Scour (With Roadway Overtopping)",
                                 "Compute Scour (With Overtopping)", 61}}) {
    frmScour& w = *e.w;
    EXPECT_EQ(w.Caption().toStdString(), e.caption);
    const std::pair<QString, QString> texts[] = {
        {w.fraDesignQs->title(), "Design Q's"},
        {w.Label1->text(), "Enter the Design Q's or"},
        {w.cmdCopy->text(), "Copy"},
        {w.fraContractionScout->title(), "Contraction Scour Method"},
        {w.optContractionMethod[0]->text(), "Live-Bed"},
        {w.optContractionMethod[1]->text(), "Clear-Water"},
        {w.fraFroehlichAbutScour->title(), "Froehlich Abutment Scour"},
        {w.Label5->text(), "Active Flow % for Effective Length"},
        {w.Label7->text(), "%"},
        {w.Label6->text(), "Range: 50 to 100, Recommended: 75"},
        {w.cmdComputeBackwaters->text(), e.compute},
        {w.cmdSendToPrinter->text(), "Print the Results"},
        {w.cmdExportData->text(), "Export the Results"},
        {w.cmdPlotBridgeWithScour->text(), "Plot Scour"},
        {w.SSTab1->TabCaption(0), "Scour Estimates"},
        {w.SSTab1->TabCaption(1), "Details"},
        {w.SSTab1->TabCaption(2), "Coefficients"},
        {w.lblUnitsForScour->text(), "Estimated Scour Depths (ft)"},
        {w.Label3->text(), "Scour Calculation Details"},
        {w.Label2->text(), "The coefficients in this table are not a function of flowrate (Q)."},
    };
    // Each shown text is paired with its expected text, so every mismatch is reported on its own
    // rather than stopping at the first.
    for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
    EXPECT_EQ(w.SSTab1->Tab(), 0);
    // The twins differ by a few twips only.
    const double copyLeft = e.w == scour ? 90 : 120;
    // The tolerance is one pixel's worth of twips, because widgets sit on whole pixels and a twip
    // position read back from them can be off by up to one pixel.
    EXPECT_NEAR(Twips::Left(w.cmdCopy), copyLeft, Twips::PerPixelX());
    EXPECT_NEAR(Twips::Top(w.fgScourSummaryResults), e.w == scour ? 1515 : 1440, Twips::PerPixelY());

    // The reset's state, also after a compute.
    TypeCrossing();
    AddTwoPiers();
    TypeThreeQs(&w);
    w.optContractionMethod[1]->setChecked(true);
    w.txtFroehlichActiveFlowPercent->setText("60");
    // ClearData has to restore the defaults whatever was typed before: Live-Bed, 75 percent, an
    // empty design Q grid, 10 summary rows and 5 coefficient rows, with the pier section reduced
    // to its heading at row 4.
    w.ClearData();
    EXPECT_TRUE(w.optContractionMethod[0]->isChecked());
    EXPECT_EQ(w.txtFroehlichActiveFlowPercent->text(), "75");
    EXPECT_EQ(Cell(w.grdDesignQs, 1, 1), "");
    EXPECT_EQ(w.grdBackWaterCols->Rows(), e.detailRows);
    EXPECT_EQ(w.fgScourSummaryResults->Rows(), 10);
    EXPECT_EQ(Cell(w.fgScourSummaryResults, 3, 0), "Live Bed");
    EXPECT_EQ(w.fgPierCoeffs->Rows(), 5);
    EXPECT_EQ(Cell(w.fgPierCoeffs, 4, 0), "Pier Coefficients");
    EXPECT_EQ(Cell(w.fgGeneralInfo, 0, 5), "Piers_Angle of Attack %");
    // The pier set is recreated at the end of each pass, before the next window's pass adds its
    // two piers.
    modPiers::CreatePiers();
  }
  // From row 3 on, the twin's labels sit two rows lower; for example, HIRE_RA_L_to_y_ratio is the
  // last label in both windows, at index 60 of 61 rows in the twin and at index 58 of 59 in the
  // scour window.
  EXPECT_EQ(Cell(scourOT->grdBackWaterCols, 3, 0), "Q_Overtop_Left");
  EXPECT_EQ(Cell(scourOT->grdBackWaterCols, 4, 0), "Q_Overtop_Right");
  EXPECT_EQ(Cell(scourOT->grdBackWaterCols, 17, 0), "Live-Bed or Clear-Water Calc.");
  EXPECT_EQ(Cell(scourOT->grdBackWaterCols, 60, 0), "HIRE_RA_L_to_y_ratio");
  EXPECT_EQ(Cell(scour->grdBackWaterCols, 58, 0), "HIRE_RA_L_to_y_ratio");
}

TEST_F(ScourTest, ResizingStretchesOnlyTheTabControl) {
  // The frame grows by 150 by 90 pixels; processEvents then lets the resize handling run before
  // anything is measured.
  scour->Frame()->resize(scour->Frame()->width() + 150, scour->Frame()->height() + 90);
  QApplication::processEvents();
  // The tab control's size follows the frame's inner area less fixed margins (2970 + 200 twips
  // across, 1770 + 200 down), while the plot button stays at 630 twips, so only the tab control
  // stretches.
  EXPECT_NEAR(Twips::Width(scour->SSTab1), Twips::Width(scour->fraForm) - 2970 - 200, Twips::PerPixelX());
  EXPECT_NEAR(Twips::Height(scour->SSTab1), Twips::Height(scour->fraForm) - 1770 - 200, Twips::PerPixelY());
  EXPECT_NEAR(Twips::Left(scour->cmdPlotBridgeWithScour), 630, Twips::PerPixelX());
}

TEST_F(ScourTest, ThePercentBoxSelectsItsTextOnFocus) {
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
    w->Display();
    w->txtFroehlichActiveFlowPercent->setText("75");
    // The deselect ensures that any selection seen afterwards comes from the focus handling, not
    // from setText.
    w->txtFroehlichActiveFlowPercent->deselect();
    // A synthetic FocusIn event is sent straight to the box, so the test does not depend on the
    // window really being active.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w->txtFroehlichActiveFlowPercent, &focus);
    QApplication::processEvents();
    EXPECT_EQ(w->txtFroehlichActiveFlowPercent->selectedText(), "75");
  }
}

TEST_F(ScourTest, ClearWaterNeedsAUsableD50AndLiveBedNeverReadsIt) {
  TypeCrossing();
  TypeDesignQs(scour, {{"10", "150"}});
  scour->optContractionMethod[1]->setChecked(true);
  const std::pair<const char*, const char*> refused[] = {
      {"", frmScour::kNoD50}, {"abc", frmScour::kD50NotNumeric}, {"0", frmScour::kD50NotPositive}};
  for (const auto& [d50, message] : refused) {
    services.messages.clear();
    // The soil window is hidden first, so that IsShown after the click shows whether the refused
    // compute brought it up together with its single message.
    soil->HideForm();
    TypeBox(soil->txtD50, d50);
    Click(scour->cmdComputeBackwaters);
    const bool shownBeforeBox = soil->IsShown();
    ASSERT_EQ(services.messages.size(), 1u) << d50;
    EXPECT_EQ(LastMessage(), message);
    EXPECT_TRUE(shownBeforeBox);
    // A refused compute writes nothing into the general-info row, so its first cell stays empty.
    EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 0), "");
  }
  TypeBox(soil->txtD50, "0.5");
  TypeBox(soil->txtSoilClass, "Sand");
  services.messages.clear();
  Click(scour->cmdComputeBackwaters);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  // With a usable D50 the summary labels its contraction row "Clear-Water", and the soil class
  // typed on the soil window shows in column 1 of the general info.
  EXPECT_EQ(Cell(scour->fgScourSummaryResults, 3, 0), "Clear-Water");
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 1), "Sand");

  // Back on Live-Bed, a non-numeric D50 raises no message and does not show the soil window; its
  // text is copied as it stands, and the details report No_D50.
  scour->optContractionMethod[0]->setChecked(true);
  TypeBox(soil->txtD50, "abc");
  soil->HideForm();
  Click(scour->cmdComputeBackwaters);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_FALSE(soil->IsShown());
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 2), "abc");
  EXPECT_EQ(Cell(scour->grdBackWaterCols, 15, 1), "No_D50");
  ExpectPointerNormal(scour);
}

TEST_F(ScourTest, ActiveFlowPercentChecksComeAfterTheDesignDischarges) {
  TypeCrossing();
  // No discharges: their message comes first, whatever the percentage.
  scour->txtFroehlichActiveFlowPercent->setText("x");
  Click(scour->cmdComputeBackwaters);
  EXPECT_EQ(LastMessage(), "No \"Design Q\" values have been entered.");

  // The middle discharge row is left blank, so the check further down can show that blank rows are
  // dropped before the percentage is read.
  TypeDesignQs(scour, {{"10", "150"}, {"", ""}, {"100", "900"}});
  // The refused values bracket the accepted range of 50 to 100: empty, non-numeric, and 49.99 and
  // 100.01 just outside each end.
  const std::pair<const char*, const char*> refused[] = {
      {"", frmScour::kPercentEmpty},
      {"x", frmScour::kPercentNotNumeric},
      {"49.99", frmScour::kPercentLow},
      {"100.01", frmScour::kPercentHigh},
  };
  for (const auto& [text, message] : refused) {
    services.messages.clear();
    scour->txtFroehlichActiveFlowPercent->setText(text);
    Click(scour->cmdComputeBackwaters);
    ASSERT_EQ(services.messages.size(), 1u) << text;
    EXPECT_EQ(LastMessage(), message);
    // The title is whatever Messages::EffectiveTitle gives for an empty title.
    EXPECT_EQ(services.messages.back().title, Messages::EffectiveTitle(""));
    EXPECT_EQ(Cell(scour->fgScourSummaryResults, 1, 1), "");
    // The blank row between the discharges is gone.
    EXPECT_EQ(Cell(scour->grdDesignQs, 2, 1), "900");
  }
  // Both ends, 50 and 100, are accepted, and so is a padded " 75 ", which is stored trimmed as
  // "75".
  for (const char* text : {"50", "100", " 75 "}) {
    services.messages.clear();
    scour->txtFroehlichActiveFlowPercent->setText(text);
    Click(scour->cmdComputeBackwaters);
    EXPECT_TRUE(services.messages.empty()) << text << ": " << LastMessage();
    EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 4), rt::Trim(text));
  }
  ExpectPointerNormal(scour);
}

TEST_F(ScourTest, ThreeDischargesAndTwoPiersFillTheFourGrids) {
  TypeCrossing();
  AddTwoPiers();
  TypeThreeQs(scour);
  // Combo index 3 stands for 15 degrees here, the angle given to the reference engine below and
  // shown in column 5 of the general info.
  piers->cmboAngleOfAttack->setCurrentIndex(3);
  Click(scour->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  ExpectPointerNormal(scour);

  const FlexGrid* details = scour->grdBackWaterCols;
  const FlexGrid* summary = scour->fgScourSummaryResults;
  const FlexGrid* coeffs = scour->fgPierCoeffs;
  // Each pier adds 4 detail rows after the 59 labels: pier 1 takes rows 59 to 62 and pier 2 rows
  // 63 to 66. The summary has 10 base rows, a "Pier Scour" heading and 3 rows per pier, making 17.
  // The coefficients have 5 base rows and 6 per pier, also 17.
  EXPECT_EQ(details->Rows(), 59 + 8);
  EXPECT_EQ(summary->Rows(), 17);
  EXPECT_EQ(coeffs->Rows(), 17);

  // This builds an independent engine from the same inputs; its raw values, formatted the way the
  // grid formats them, are what the cells must show. For example, 12345.6 with no decimals and
  // grouping gives "12,346".
  auto engine = Expected({{"10", 150}, {"50", 2500}, {"100", 12345.6}});
  // The 15-degree angle is set both on the pier data and on the engine before ComputeScour, so the
  // reference values use the same angle as the window.
  modPiers::GetPiers().setAngleOfAttackDeg(15);
  engine->setAngleOfAttack(15);
  engine->ComputeScour();
  // A few rows as the user reads them: each row's own quantity with its own
  // decimals and digit grouping.
  struct DetailRowCase {
    long row;
    const char* label;
    std::array<const char*, 3> texts;
  };
  const DetailRowCase shown[] = {
      {0, "Return Period", {"10", "50", "100"}},
      {1, "Design Q", {"150", "2,500", "12,346"}},
      {15, "Live-Bed or Clear-Water Calc.", {"No_D50", "No_D50", "No_D50"}},
      {16, "Bridge b-Width Elev.", {"97.96", "101.47", "105.73"}},
      {22, "contraction: y2", {"2.63", "10.61", "18.26"}},
      {23, "Projected An2", {"139.0", "495.9", "840.0"}},
      {26, "Qb", {"150", "2,248", "9,727"}},
      {40, "ActiveFlow_LA(%)", {"0.0", "78.2", "75.2"}},
      {44, "HIRE_LA_Q_RATIO", {"0.0", "10.1", "14.2"}},
      {45, "HIRE_LA_Q", {"0.0", "12.7", "186.4"}},
      {58, "HIRE_RA_L_to_y_ratio", {"0.0", "9.2", "12.3"}},
  };
  for (const DetailRowCase& c : shown) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Cell(details, c.row, 0), c.label);
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(Cell(details, c.row, i), c.texts[static_cast<size_t>(i - 1)]) << i;
  }
  EXPECT_EQ(Cell(details, 59, 0), "Pier-1 Station:40.00");
  // A pier heading row carries only its label; its value cells stay blank.
  EXPECT_EQ(Cell(details, 59, 1), "");
  EXPECT_EQ(Cell(details, 63, 0), "Pier-2 Station:60.00");
  EXPECT_EQ(Cell(details, 64, 0), "Depth at Pier");
  EXPECT_EQ(Cell(details, 66, 2), rt::FormatFixed(engine->CSU_KTotal(2, 2), 2, true));
  // Only three discharges were entered, so column 4 stays empty.
  EXPECT_EQ(Cell(details, 0, 4), "");

  EXPECT_EQ(Cell(summary, 1, 3), "12,346");
  EXPECT_EQ(Cell(summary, 3, 0), "Live-Bed");
  EXPECT_EQ(Cell(summary, 10, 0), "Pier Scour");
  EXPECT_EQ(Cell(summary, 11, 0), "Pier-1 Station:40.00");
  EXPECT_EQ(Cell(summary, 14, 0), "Pier-2 Station:60.00");
  EXPECT_EQ(Cell(summary, 16, 0), "CSU");
  EXPECT_EQ(Cell(summary, 11, 1), "");
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(Cell(summary, 3, i), rt::FormatFixed(engine->LiveBedYs(i), 1, true));
    EXPECT_EQ(Cell(summary, 5, i), rt::FormatFixed(engine->ys_Froehlich_LA(i), 1, true));
    EXPECT_EQ(Cell(summary, 6, i),
              engine->HIRE_LA_NotApplicable(i) ? "N/A" : rt::FormatFixed(engine->HIRE_LA_ys(i), 1, true));
    EXPECT_EQ(Cell(summary, 9, i),
              engine->HIRE_RA_NotApplicable(i) ? "N/A" : rt::FormatFixed(engine->HIRE_RA_ys(i), 1, true));
    EXPECT_EQ(Cell(summary, 16, i), rt::FormatFixed(engine->CSU_PierScour(i, 2), 1, true));
  }
  // After a compute the summary's current cell is left at row 1, column 1.
  EXPECT_EQ(summary->Row(), 1);
  EXPECT_EQ(summary->Col(), 1);

  EXPECT_EQ(Cell(coeffs, 5, 0), "Pier-1 Station:40.00");
  EXPECT_EQ(Cell(coeffs, 6, 0), "Bottom Elevation");
  EXPECT_EQ(Cell(coeffs, 6, 1), rt::FormatFixed(engine->Pier_Bottom_Elev(1), 2, true));
  EXPECT_EQ(Cell(coeffs, 9, 3), "K3");
  EXPECT_EQ(Cell(coeffs, 11, 0), "Pier-2 Station:60.00");
  EXPECT_EQ(Cell(coeffs, 16, 2), rt::FormatFixed(engine->CSU_K2(2), 2, true));

  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 0), "Live-Bed");
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 4), "75");
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 5), "15");
  // The compute writes the elevation adjustment back to the brv window as "0.200".
  EXPECT_EQ(brv->txtElevAdjustment->text(), "0.200");
}

TEST_F(ScourTest, SkewedCrossingAbutmentCoefficients) {
  TypeCrossing();
  TypeBox(brv->txtBridgeRiverAngle, "30");
  bridge->CmboAbutments->setCurrentIndex(1);
  TypeDesignQs(scour, {{"", "2500"}});
  Click(scour->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  const FlexGrid* g = scour->fgPierCoeffs;
  // With the river angle typed as 30, the left and right Theta values are 60 and 120, each 30 away
  // from 90. With no piers the grid keeps only its 5 base rows.
  EXPECT_EQ(Cell(g, 2, 1), "0.82");
  EXPECT_EQ(Cell(g, 3, 1), "0.82");
  EXPECT_EQ(Cell(g, 2, 2), "60.00");
  EXPECT_EQ(Cell(g, 3, 2), "120.00");
  EXPECT_EQ(Cell(g, 2, 3), "0.95");
  EXPECT_EQ(Cell(g, 3, 3), "1.04");
  EXPECT_EQ(g->Rows(), 5);
}

TEST_F(ScourTest, AbutmentK2BelowOneTenthIsWrittenScientific) {
  const std::pair<double, const char*> cases[] = {
      {0.05, "5.00E-02"}, {0.0999, "9.99E-02"}, {0.1, "0.10"}, {1.0, "1.00"}};
  for (const auto& [k2, text] : cases) EXPECT_EQ(ScourResultRows::K2Text(k2), text);
}

TEST_F(ScourTest, ARelationStopLeavesTheMethodAndBedMaterialOfTheAttempt) {
  TypeCrossing();
  TypeDesignQs(scour, {{"10", "150"}});
  Click(scour->cmdComputeBackwaters);
  ASSERT_EQ(Cell(scour->fgScourSummaryResults, 1, 1), "150");
  // Clearing a distance on the brv window makes the second compute stop with one message and that
  // window shown. Only the method column is written. The percent and angle columns, the results
  // and the pier detail rows are cleared, back to 59 rows.
  brv->txtValleyToBridgeDistance->clear();
  Click(scour->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(brv->IsShown());
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 0), "Live-Bed");
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 4), "");
  EXPECT_EQ(Cell(scour->fgGeneralInfo, 1, 5), "");
  EXPECT_EQ(Cell(scour->fgScourSummaryResults, 1, 1), "");
  EXPECT_EQ(scour->grdBackWaterCols->Rows(), 59);
  ExpectPointerNormal(scour);
}

TEST_F(ScourTest, TwelvePiersComputeBeyondTheOldRowReserve) {
  TypeCrossing();
  TypeLeftRoad();
  // The twelve piers stand at 10 + 6.5 × p, that is stations 16.5 up to 88.
  for (long p = 1; p <= 12; ++p) modPiers::GetPiers().AddAPier(10 + 6.5 * p, 108, 1, 1, 5);
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
    const long labels = w->DetailLabelCount();
    SCOPED_TRACE(labels);
    TypeDesignQs(w, {{"10", "150"}, {"100", "900"}});
    Click(w->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    // The twelve piers add 48 detail rows (4 each). The summary has 10 + 1 + 3 × 12 = 47 rows and
    // the coefficients 5 + 6 × 12 = 77. Pier 12's heading sits at labels + 44, after eleven blocks
    // of 4 rows.
    EXPECT_EQ(w->grdBackWaterCols->Rows(), labels + 48);
    EXPECT_EQ(w->fgScourSummaryResults->Rows(), 47);
    EXPECT_EQ(w->fgPierCoeffs->Rows(), 77);
    EXPECT_EQ(Cell(w->grdBackWaterCols, labels + 44, 0), "Pier-12 Station:88.00");
    EXPECT_NE(Cell(w->grdBackWaterCols, labels + 47, 2), "");
    // Filled while its tab is not showing, the long details grid still stops
    // 100 twips short of the tab control's bottom edge.
    ASSERT_NE(w->SSTab1->Tab(), 1);
    // The one-pixel allowance covers rounding between twips and whole pixels.
    EXPECT_LE(Twips::Top(w->grdBackWaterCols) + Twips::Height(w->grdBackWaterCols) + 100,
              Twips::Height(w->SSTab1) + Twips::PerPixelY());
  }
}

TEST_F(ScourTest, AnUnexpectedFailureEndsInTheErrorBox) {
  TypeCrossing();
  TypeLeftRoad();
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) TypeDesignQs(w, {{"10", "150"}});
  // The twin reads the road grade window after its backwater pass: with that
  // window gone the failure comes midway, after the offset was written back.
  delete roads->SubWindow();
  // The fixture pointer is nulled because its window has just been deleted.
  roads = nullptr;
  Click(scourOT->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  // rfind with position 0 only matches at the start, so this checks that the text begins with
  // error number 91.
  EXPECT_EQ(services.messages[0].text.rfind("Error Number: 91, ", 0), 0u) << services.messages[0].text;
  // The offset written back before the failure stays in the box, while no result reaches the
  // summary.
  EXPECT_FALSE(brv->txtElevAdjustment->text().isEmpty());
  ExpectPointerNormal(scourOT);
  EXPECT_EQ(Cell(scourOT->fgScourSummaryResults, 1, 1), "");

  services.messages.clear();
  delete piers->SubWindow();  // the pier window is gone: the command cannot read its angle
  piers = nullptr;
  Click(scour->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(services.messages[0].text.rfind("Error Number: 91, ", 0), 0u) << services.messages[0].text;
  ExpectPointerNormal(scour);
  EXPECT_EQ(Cell(scour->fgScourSummaryResults, 1, 1), "");
}

}  // namespace
