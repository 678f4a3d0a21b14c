// The example project a new user opens first: a made-up small crossing with
// round values, every analysis computed, saved by the program. DISABLED_WriteTheExample writes it again
// (run with --gtest_also_run_disabled_tests) after the windows change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "AnalysisWindows.h"
#include "ProjectFileFixture.h"
#include "app/modMain.h"
#include "model/modPiers.h"
#include "project_file/FileHandling.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"

namespace {

using analysis::kExample;

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class ExampleTest : public ProjectFileTest {};

// Fills rows[r] into grid row r + 1 from column 1, leaving heading row 0 and column 0 untouched;
// rows may differ in length.
void SetPoints(FlexGrid& g, const std::vector<std::vector<const char*>>& rows) {
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) g.setTextMatrix(static_cast<long>(r + 1), static_cast<long>(c + 1), rows[r][c]);
}

// Builds the example through the windows in input order (site, valley, bridge, piers, bridge-river
// angles, road, soil, discharges) and then every analysis, and saves it over the example file in
// the source tree.
TEST_F(ExampleTest, DISABLED_WriteTheExample) {
  frmSiteID& s = Site();
  s.cmboCounty->setEditText("STORY");
  const char* texts[] = {"D-1", "P-2024-07", "A. Engineer", "Walnut Creek", "F-17", "NE", "12", "84N", "24W"};
  // Nine texts for the nine site boxes, indexes 0 to 8.
  for (int i = 0; i < 9; ++i) s.txtSiteID[i]->setText(texts[i]);
  s.setDateValue({2024, 6, 15});
  s.setCommentsText("An example crossing to learn the program with.\r\nEvery value is made up and round.");

  SetPoints(*Valley().grdXSection, {{"0", "910", "0.06"},   {"100", "906", "0.06"},  {"200", "904", "0.06"},
                                    {"300", "903", "0.06"}, {"400", "902.5", "0.06"}, {"500", "902", "0.06"},
                                    {"520", "898", "0.035"}, {"540", "894", "0.035"}, {"560", "892", "0.035"},
                                    {"580", "892", "0.035"}, {"600", "894", "0.035"}, {"620", "898", "0.05"},
                                    {"640", "902", "0.05"}, {"700", "903", "0.05"},  {"800", "904", "0.05"},
                                    {"900", "906", "0.05"}, {"1000", "910", "0.05"}});
  Valley().txtChannelSlope->setText("0.001");
  Valley().txtValleyOverBanks[0]->setText("520");
  Valley().txtValleyOverBanks[1]->setText("620");

  SetPoints(*Bridge().grdBridgeXSection, {{"470", "904"}, {"490", "898"}, {"520", "896"}, {"540", "893"},
                                          {"560", "891"}, {"580", "891"}, {"600", "893"}, {"620", "896"},
                                          {"650", "898"}, {"670", "904"}});
  Bridge().txtAbutStation[0]->setText("470");
  Bridge().txtAbutStation[1]->setText("670");
  Bridge().txtAbutElev[0]->setText("906");
  Bridge().txtAbutElev[1]->setText("906");
  Bridge().txtElevAbutScour[0]->setText("896");
  Bridge().txtElevAbutScour[1]->setText("896");
  Bridge().CmboAbutments->setCurrentIndex(0);
  Bridge().txtLowStructureElevation->setText("906");

  cPiers& p = modPiers::GetPiers();
  // The three piers go straight into the model's pier list before the piers window's ClearData is
  // called.
  for (double station : {520.0, 570.0, 620.0}) p.AddAPier(station, 906, 1, 3, 30);
  Piers().ClearData();

  Brv().txtBridgeRiverAngle->setText("15");
  Brv().txtChannelStation[0]->setText("570");
  Brv().txtChannelStation[1]->setText("570");
  Brv().lblCopyChannelSlope->setText("0.001");
  Brv().txtValleyToBridgeDistance->setText("100");
  // Called only after the angle, channel stations, slope and distance above are set.
  Brv().ComputeElevDistance();

  SetPoints(*Road().grdRoadGradeProfile, {{"0", "910"}, {"200", "909"}, {"400", "908.5"}, {"470", "908.5"}});
  SetPoints(*Road().grdRoadGradeProfileR, {{"670", "908.5"}, {"800", "909"}, {"1000", "910"}});

  frmSoilD50& soil = *frmSoilD50::Instance();
  soil.txtSoilClass->setText("Sand");
  soil.txtD50->setText("0.02");
  soil.txtD95->setText("0.08");

  frmUSGSLara1987& lara = *frmUSGSLara1987::Instance();
  lara.TxtDA[0]->setText("25");
  lara.cmdComputeQs_Click();
  frmUSGSEash2001& eash = *frmUSGSEash2001::Instance();
  eash.TxtDA[0]->setText("25");
  eash.TxtWSChar[0]->setText("5");
  eash.cmdComputeQs_Click();
  // One check covers both discharge computations.
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;

  // Every analysis computed, as a user would before saving: the rating curve,
  // a stage table, the floodway, backwater without and with overtopping, and
  // scour without and with overtopping, all on the same six design discharges.
  frmXSectionRatingCurve& rating = analysis::Rating();
  rating.txtStartElev->setText("892");
  rating.txtEndElev->setText("910");
  rating.txtIncrement->setText("1");
  // The rating curve runs from 892 to 910 in steps of 1.
  rating.cmdComputePlotRatingCurve_Click();
  FlexGrid& stage = *analysis::Stage().grdStageCalcs;
  // The six discharges go into rows 1 to 6 of the stage table before option 0 is chosen and the
  // table is computed.
  analysis::TypeDesignQs(stage);
  analysis::Stage().optCalc[0]->setChecked(true);
  analysis::Stage().cmdCompute_Click();
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  // Each analysis gets the same six discharges so all results share one input set.
  for (FlexGrid* g : {analysis::Floodway().grdDesignQs, analysis::BackWater().grdDesignQs,
                      analysis::BackWaterOT().grdDesignQs, analysis::Scour().grdDesignQs, analysis::ScourOT().grdDesignQs})
    analysis::TypeDesignQs(*g);
  analysis::Floodway().cmdComputeFloodway_Click();
  analysis::BackWater().cmdComputeBackwaters_Click();
  analysis::BackWaterOT().cmdComputeBackwaters_Click();
  analysis::Scour().cmdComputeBackwaters_Click();
  analysis::ScourOT().cmdComputeBackwaters_Click();
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;

  // Saved through FileHandling directly, not the Save As dialog, so no file name needs queuing.
  FileHandling::SaveProject(kExample);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
}

// The example must open with no message, show its saved input and results in every window without
// recomputing, and save back to the same bytes.
TEST_F(ExampleTest, OpensIntoEveryWindowAndSavesTheSameBytes) {
  const std::string bytes = ReadBytes(kExample);
  // "<missing>" is what ReadBytes returns when the file cannot be opened.
  ASSERT_NE(bytes, "<missing>");
  Open(kExample);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  EXPECT_EQ(Caption(), "Zelo Bridge Backwater v2.0.0, U.S. Units/" + kExample);
  EXPECT_EQ(Site().Values().texts[modSiteID::kOver], "Walnut Creek");
  // Row 17 is the last of the 17 valley points that SetPoints wrote from row 1, and its station is
  // 1000.
  EXPECT_EQ(Valley().grdXSection->TextMatrix(17, 1), "1000");
  EXPECT_EQ(Valley().txtValleyOverBanks[1]->text(), "620");
  EXPECT_EQ(Bridge().grdBridgeXSection->TextMatrix(10, 2), "904");
  EXPECT_EQ(Bridge().CmboAbutments->currentIndex(), 0);
  EXPECT_EQ(modPiers::GetPiers().NumActivePiers(), 3);
  // Row 2, column 1 holds the station of the second pier added, 570.
  EXPECT_EQ(Piers().grdPiers->TextMatrix(2, 1), "570");
  EXPECT_EQ(Brv().txtBridgeRiverAngle->text(), "15");
  EXPECT_EQ(Road().grdRoadGradeProfileR->TextMatrix(3, 1), "1000");
  EXPECT_EQ(frmSoilD50::Instance()->txtD50->text(), "0.02");
  EXPECT_NE(frmUSGSLara1987::Instance()->grdQs->TextMatrix(6, 1), "");
  EXPECT_NE(frmUSGSEash2001::Instance()->grdQs->TextMatrix(8, 1), "");

  // The results of the last computation in every analysis window, none computed now.
  EXPECT_EQ(analysis::Rating().txtEndElev->text(), "910");
  // Row 6 holds the sixth typed discharge, the 500-year 24000.
  EXPECT_EQ(analysis::Stage().grdStageCalcs->TextMatrix(6, 1), "24000");
  EXPECT_NE(analysis::Stage().grdStageCalcs->TextMatrix(6, 2), "");
  for (const FlexGrid* g : {analysis::Floodway().grdDesignQs, analysis::BackWater().grdDesignQs,
                            analysis::BackWaterOT().grdDesignQs, analysis::Scour().grdDesignQs,
                            analysis::ScourOT().grdDesignQs}) {
    EXPECT_EQ(g->TextMatrix(1, 0) + "|" + g->TextMatrix(6, 0), "2|500");
    // Row 7 is empty in every design grid: exactly six discharges were saved.
    EXPECT_EQ(g->TextMatrix(7, 1), "");
  }
  // Counts the non-empty cells of one column over every row, captions included.
  const auto filled = [](const FlexGrid* g, long col) {
    long n = 0;
    for (long r = 0; r < g->Rows(); ++r) n += !g->TextMatrix(r, col).empty();
    return n;
  };
  EXPECT_GT(filled(analysis::Floodway().grdFloodwayCalcs, 6), 20);
  EXPECT_GT(filled(analysis::BackWater().grdBackWaterCols, 6), 20);
  EXPECT_GT(filled(analysis::BackWaterOT().grdBackWaterOT, 6), 30);
  EXPECT_EQ(filled(analysis::BackWaterOT().grdBackWaterOT, 7), 0);
  for (frmScour* w : {&analysis::Scour(), static_cast<frmScour*>(&analysis::ScourOT())}) {
    EXPECT_GT(filled(w->grdBackWaterCols, 6), 50);
    EXPECT_GT(filled(w->fgScourSummaryResults, 6), 9);
    EXPECT_NE(w->fgGeneralInfo->TextMatrix(1, 1), "");
    EXPECT_GT(w->fgPierCoeffs->Rows(), 5);
  }
  // The floodway report printed now shows the options and marks of the saved computation.
  const frmFloodWay::Printout print = analysis::Floodway().ResultsForPrinting();
  EXPECT_EQ(print.columns.size(), 6u);
  EXPECT_EQ(print.options[0], "Automatic");
  EXPECT_EQ(print.options[1], "1.0");

  const std::string again = PathOf("again.qvx");
  SaveAs(again);
  // Save As after opening must reproduce the example byte for byte.
  EXPECT_EQ(ReadBytes(again), bytes);
}

// A new user's walk: open the example, change a design discharge, save, open
// again, and find the change with the results saved beside it.
TEST_F(ExampleTest, AChangedDesignDischargeComesBackWithTheSavedResults) {
  Open(kExample);
  const std::string copy = PathOf("my crossing.qvx");
  SaveAs(copy);
  FlexGrid& q = *analysis::BackWater().grdDesignQs;
  q.setTextMatrix(6, 1, "20000");
  // Read after the change but before any recompute, so it is the result saved in the example.
  const std::string result = analysis::BackWater().grdBackWaterCols->TextMatrix(4, 6);
  Save();
  // File > New asks a question first; the Yes is queued for it.
  services.answers.push_back(MsgResult::Yes);
  main->mnuFileNew->trigger();
  EXPECT_EQ(q.TextMatrix(6, 1), "");
  Open(copy);
  EXPECT_EQ(q.TextMatrix(6, 1), "20000");
  // Reopening restores the saved result beside the changed discharge rather than recomputing it.
  EXPECT_EQ(analysis::BackWater().grdBackWaterCols->TextMatrix(4, 6), result);
  EXPECT_NE(result, "");
}

}  // namespace
