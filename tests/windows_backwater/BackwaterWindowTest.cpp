// The backwater window on the started program: layout and results grid, the
// compute command on a crossing typed into the input windows, its stops.
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <regex>

#include "BackwaterFixture.h"
#include "compute/cBackWater.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace {

// The fixture crossing computed straight on the model objects, as the windows should hand it over.
std::unique_ptr<cBackWater> Expected(const std::vector<std::pair<std::string, double>>& designQs,
                                     const std::string& lowStructure = "108") {
  auto valley = crossing::Valley();
  auto bridge = crossing::Bridge(lowStructure);
  auto relation = crossing::Relation();
  auto engine = std::make_unique<cBackWater>();
  for (const auto& [rp, q] : designQs) engine->AddDesignQ(rp, q);
  engine->setValleyXSection(valley);
  engine->setBridgeXSection(bridge);
  engine->setBridgeRiverValley(relation);
  engine->ComputeBackWaters();
  return engine;
}

const char* const kCaptions[30] = {"Return Period",
                                   "Design Q",
                                   "Backwater: h*",
                                   "Free Board",
                                   "Valley Stage",
                                   "Valley Depth",
                                   "Bridge Stage",
                                   "An2",
                                   "Projected An2",
                                   "Vn2",
                                   "Bridge b-Width Elev.",
                                   "Bridge b-Width Left Station",
                                   "Bridge b-Width Right Station",
                                   "Valley b-Width Left Station",
                                   "Valley b-Width Right Station",
                                   "b-Width",
                                   "Qa",
                                   "Qb",
                                   "Qc",
                                   "Q-Chk",
                                   "M",
                                   "Kb",
                                   "e",
                                   "Ke",
                                   "A-Piers",
                                   "J",
                                   "Kp",
                                   "Skew (Deg.)",
                                   "Ks",
                                   "K*"};
const int kDecimals[30] = {-1, 0, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 3, 3, 3, 3, 1, 3, 3, 1, 3, 3};

TEST_F(BackwaterTest, WindowAndResultsGridLayout) {
  EXPECT_EQ(bw->Caption(), "Bridge Backwater - No Overtopping");
  EXPECT_EQ(bw->fraDesignQs->title(), "Design Q's");
  EXPECT_EQ(bw->Label1->text(), "Enter the Design Q's or");
  EXPECT_EQ(bw->cmdCopy->text(), "Copy");
  EXPECT_TRUE(bw->cmdCopy->isEnabled());
  EXPECT_EQ(bw->cmdSendToPrinter->text(), "Print the Data");
  EXPECT_TRUE(bw->cmdSendToPrinter->isEnabled());
  EXPECT_EQ(bw->cmdComputeBackwaters->text(), "Compute Backwater");
  EXPECT_EQ(bw->cmdPlotBridge->text(), "Plot Backwater: Bridge");
  EXPECT_EQ(bw->cmdPlotValley->text(), "Plot Backwater: Valley");
  EXPECT_EQ(bw->cmdPlotBridgeValley->text(), "Plot Backwater: Bridge and Valley");
  EXPECT_TRUE(bw->IsShown());

  const FlexGrid& g = *bw->grdBackWaterCols;
  EXPECT_EQ(g.Rows(), 30);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 0);
  EXPECT_EQ(g.FrozenRows(), 4);
  EXPECT_FALSE(g.Editable());
  for (long r = 0; r < 30; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), kCaptions[r]);
    EXPECT_EQ(frmBackWater::ResultCaption(r), kCaptions[r]);
    EXPECT_EQ(frmBackWater::ResultDecimals(r), kDecimals[r]) << kCaptions[r];
  }
  for (long c = 0; c < 9; ++c) EXPECT_EQ(g.ColAlignment(c), FlexGrid::flexAlignRightCenter);

  // Sized from the main client area, centred; never below the frame plus borders.
  const double cw = Twips::FromPixelsX(area->viewport()->width());
  EXPECT_NEAR(bw->Width(), std::max<double>(cw - 200, bw->MinWidth()), 15);
  EXPECT_GT(bw->MinWidth(), 9135);
  EXPECT_GT(bw->MinHeight(), 8610);
  bw->setWidth(3000);
  bw->setHeight(3000);
  EXPECT_NEAR(bw->Width(), bw->MinWidth(), 15);
  EXPECT_NEAR(bw->Height(), bw->MinHeight(), 15);
  // The results grid stays 100 twips inside the frame when it cannot show every cell.
  EXPECT_LE(Twips::Left(bw->grdBackWaterCols) + Twips::Width(bw->grdBackWaterCols), Twips::Width(bw->fraForm) - 100 + 15);
  EXPECT_LE(Twips::Top(bw->grdBackWaterCols) + Twips::Height(bw->grdBackWaterCols), Twips::Height(bw->fraForm) - 100 + 15);

  // The close box hides; the menu shows the same window again.
  bw->SubWindow()->close();
  EXPECT_FALSE(bw->IsShown());
  bw->Display();
  EXPECT_TRUE(bw->IsShown());
}

TEST_F(BackwaterTest, ComputeFillsOneColumnPerDesignQ) {
  TypeCrossing();
  TypeDesignQs({{"10", ""}, {" 25 ", " 1,500 "}, {"", ""}, {"50", "2200"}, {"", "900"}});
  Click(bw->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  ExpectPointerNormal();

  // The list was compacted and trimmed.
  const FlexGrid& d = *bw->grdDesignQs;
  EXPECT_EQ(d.TextMatrix(1, 0), "25");
  EXPECT_EQ(d.TextMatrix(1, 1), "1,500");
  EXPECT_EQ(d.TextMatrix(2, 1), "2200");
  EXPECT_EQ(d.TextMatrix(3, 0), "");
  EXPECT_EQ(d.TextMatrix(3, 1), "900");
  EXPECT_EQ(d.TextMatrix(4, 1), "");

  const auto expected = Expected({{"25", 1500}, {"50", 2200}, {"", 900}});
  ASSERT_EQ(expected->NumBWs(), 3);
  EXPECT_EQ(Cell(0, 1), "25");
  EXPECT_EQ(Cell(1, 1), "1,500");
  EXPECT_EQ(Cell(1, 2), "2,200");
  EXPECT_EQ(Cell(0, 3), "");
  EXPECT_EQ(Cell(1, 3), "900");
  const std::regex decimals[4] = {std::regex(R"(-?[0-9]{1,3}(,[0-9]{3})*)"), std::regex(R"(-?[0-9,]+\.[0-9])"),
                                  std::regex(R"(-?[0-9,]+\.[0-9]{2})"), std::regex(R"(-?[0-9,]+\.[0-9]{3})")};
  for (long i = 1; i <= 3; ++i)
    for (long r = 1; r < 30; ++r) {
      SCOPED_TRACE(std::string(kCaptions[r]) + " column " + std::to_string(i));
      EXPECT_EQ(Cell(r, i), frmBackWater::ResultText(*expected, i, r));
      EXPECT_TRUE(std::regex_match(Cell(r, i), decimals[kDecimals[r]])) << Cell(r, i);
    }
  // A real backwater: positive h*, a valley stage above the channel bottom.
  EXPECT_GT(expected->BW_Hbw(1), 0);
  EXPECT_GT(expected->BW_ValleyStage(1), 95);
  for (long c = 4; c <= 8; ++c)
    for (long r = 0; r < 30; ++r) EXPECT_EQ(Cell(r, c), "");
  // The relation's offset went back into its window, with 3 decimals.
  EXPECT_EQ(brv->txtElevAdjustment->text().toStdString(), "0.200");
  // The grid shows every cell, without scroll bars, when the window has room for it.
  EXPECT_FALSE(bw->grdBackWaterCols->verticalScrollBar()->isVisibleTo(bw->grdBackWaterCols));
  EXPECT_FALSE(bw->grdBackWaterCols->horizontalScrollBar()->isVisibleTo(bw->grdBackWaterCols));
  EXPECT_FALSE(bw->grdDesignQs->verticalScrollBar()->isVisibleTo(bw->grdDesignQs));
  // The first result column is the current one.
  EXPECT_EQ(bw->grdBackWaterCols->Row(), 1);
  EXPECT_EQ(bw->grdBackWaterCols->Col(), 1);

  // A second compute with fewer discharges empties the later columns.
  bw->grdDesignQs->setTextMatrix(2, 1, "");
  bw->grdDesignQs->setTextMatrix(3, 1, "");
  Click(bw->cmdComputeBackwaters);
  EXPECT_EQ(Cell(1, 1), "1,500");
  for (long c = 2; c <= 8; ++c)
    for (long r = 0; r < 30; ++r) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
  EXPECT_EQ(bw->ResultsForPrinting().size(), 1u);
  ExpectPointerNormal();
}

TEST_F(BackwaterTest, NoProjectedAreaGivesTheEngineValuesAsTheyCome) {
  TypeValley();
  TypeBridge("90");  // the low structure below the bed: no opening
  TypeRelation();
  TypeDesignQs({{"100", "1500"}});
  Click(bw->cmdComputeBackwaters);
  EXPECT_EQ(Cell(2, 1), "-1.00");
  EXPECT_EQ(Cell(9, 1), "0.00");
  EXPECT_EQ(Cell(8, 1), "0.0");
  ExpectPointerNormal();
}

TEST_F(BackwaterTest, StopsKeepWhatEarlierStepsChanged) {
  TypeCrossing();
  TypeDesignQs({{"100", "1500"}});
  Click(bw->cmdComputeBackwaters);
  ASSERT_EQ(Cell(1, 1), "1,500");
  const std::string h = Cell(2, 1);
  services.messages.clear();

  // A bad design Q stops first; nothing else moves.
  bw->grdDesignQs->setTextMatrix(3, 1, "-5");
  Click(bw->cmdComputeBackwaters);
  EXPECT_EQ(LastMessage(), DesignQGrid::NotPositiveMessage(3));
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(3, 1), "-5");
  EXPECT_EQ(Cell(2, 1), h);

  // A valley error after a good list: the list is compacted, the valley
  // window comes to the front with its message, the old results stay.
  bw->grdDesignQs->setTextMatrix(3, 0, "500");
  bw->grdDesignQs->setTextMatrix(3, 1, "3000");
  valley->txtChannelSlope->setText("");
  valley->HideForm();
  services.messages.clear();
  Click(bw->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Zelo Bridge Backwater V2");
  EXPECT_EQ(LastMessage().rfind("VALLEY", 0), std::string::npos) << "no prefix";
  EXPECT_FALSE(LastMessage().empty());
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(2, 0), "500");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(2, 1), "3000");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(3, 1), "");
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(valley->SubWindow()->mdiArea()->activeSubWindow(), valley->SubWindow());
  EXPECT_EQ(Cell(1, 1), "1,500");
  EXPECT_EQ(Cell(1, 2), "");
  ExpectPointerNormal();

  // A relation error after the sections: the relation window comes forward, results stay.
  TypeBox(valley->txtChannelSlope, "0.002");
  brv->txtElevAdjustment->setText("old");
  brv->txtChannelStation[0]->setText("x");
  services.messages.clear();
  Click(bw->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(brv->IsShown());
  EXPECT_EQ(brv->txtElevAdjustment->text().toStdString(), "old");
  EXPECT_EQ(Cell(1, 2), "");
  ExpectPointerNormal();

  // Pier lengths missing at an angle of attack: the piers window with its message.
  TypeBox(brv->txtChannelStation[0], "50");
  modPiers::GetPiers().AddAPier(50, 110, 1, 2, 0);
  piers->UpdateTheGrid();
  piers->cmboAngleOfAttack->setCurrentIndex(piers->cmboAngleOfAttack->findText("10"));
  services.messages.clear();
  Click(bw->cmdComputeBackwaters);
  EXPECT_EQ(LastMessage(), frmPiers::kMissingLengths);
  EXPECT_TRUE(piers->IsShown());
  EXPECT_EQ(Cell(1, 2), "");
  ExpectPointerNormal();
}

TEST_F(BackwaterTest, ResetEmptiesBothGridsAndKeepsTheCaptions) {
  TypeCrossing();
  TypeDesignQs({{"100", "1500"}});
  Click(bw->cmdComputeBackwaters);
  ASSERT_EQ(Cell(1, 1), "1,500");
  bw->ClearData();
  for (long r = 0; r < 30; ++r) {
    EXPECT_EQ(Cell(r, 0), kCaptions[r]);
    for (long c = 1; c <= 8; ++c) EXPECT_EQ(Cell(r, c), "");
  }
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(1, 1), "");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(0, 1), "Design Q\r\n(ft^3/s)");
  EXPECT_TRUE(bw->ResultsForPrinting().empty());
}

}  // namespace
