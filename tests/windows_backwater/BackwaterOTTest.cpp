// The backwater window with overtopping: compute, its stops, and the road grade plot commands.
#include <QRadioButton>

#include "BackwaterFixture.h"
#include "windows/backwater/BackwaterOTPass.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/input/frmOverFlowProfile.h"

namespace {

class BackwaterOTTest : public BackwaterTest {
 protected:
  void SetUp() override {
    BackwaterTest::SetUp();
    roads = new frmOverFlowProfile;
    roads->AttachToMdi(area);
    roads->Initialize();
    roads->ClearTheData();
    roads->HideForm();
    ot = &frmBackWaterOT::Load(area);
    ot->ClearData();
    frmRoadGradeOTPlot::Load(area);
    ot->Display();
  }
  void TearDown() override {
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    BackwaterTest::TearDown();
  }
  static void Fill(FlexGrid& g, const std::vector<std::vector<std::string>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        g.setTextMatrix(static_cast<long>(r) + 1, static_cast<long>(c) + 1, rows[r][c]);
  }
  void TypeOTQs(const std::vector<std::string>& qs) {
    for (size_t i = 0; i < qs.size(); ++i) {
      ot->grdDesignQs->setTextMatrix(static_cast<long>(i) + 1, 0, std::to_string(10 * (i + 1)));
      ot->grdDesignQs->setTextMatrix(static_cast<long>(i) + 1, 1, qs[i]);
    }
  }
  std::string OT(long r, long c) const { return ot->grdBackWaterOT->TextMatrix(r, c); }
  frmOverFlowProfile* roads = nullptr;
  frmBackWaterOT* ot = nullptr;
};

const std::vector<std::vector<std::string>> kRoad = {{"0", "104"}, {"50", "103"}, {"100", "104"}};

TEST_F(BackwaterOTTest, WindowAndGridLayout) {
  EXPECT_EQ(ot->Caption(), "Bridge Backwater - With Roadway Overtopping");
  EXPECT_EQ(ot->cmdComputeBackwaters->text(), "Compute Backwater (With Overtopping)");
  EXPECT_TRUE(ot->cmdSendToPrinter->isEnabled());
  EXPECT_TRUE(ot->cmdCopy->isEnabled());
  const FlexGrid& g = *ot->grdBackWaterOT;
  EXPECT_EQ(g.Rows(), 37);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 0);
  EXPECT_EQ(g.TextMatrix(0, 0), "Return Period");
  EXPECT_EQ(g.TextMatrix(7, 0), "Q-Overtop-Left");
  EXPECT_EQ(g.TextMatrix(36, 0), "K*");
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
}

TEST_F(BackwaterOTTest, ComputeLeftProfileOnlyGivesNAOnTheRightAndFewerDischargesBlankTheRest) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  roads->txtFlowSkewR->setText("abc");  // a right skew never checked without right points
  TypeOTQs({"150", "1500", "3000", "4500", "6000"});
  Click(ot->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  for (long c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(OT(9, c), "N/A");
    EXPECT_EQ(OT(10, c), "N/A");
    EXPECT_NE(OT(7, c), "N/A");
  }
  EXPECT_EQ(OT(1, 1), "150");
  EXPECT_EQ(OT(2, 1), "150");  // nothing overtops at 150 cfs
  EXPECT_EQ(OT(3, 1), "0");
  // Three discharges after five: columns 4 and 5 end up blank.
  ot->ClearDesignQGrid();
  TypeOTQs({"1500", "3000", "4500"});
  Click(ot->cmdComputeBackwaters);
  EXPECT_EQ(OT(1, 3), "4,500");
  EXPECT_EQ(OT(1, 4), "");
  EXPECT_EQ(OT(0, 5), "");
  EXPECT_EQ(ot->ResultsForPrinting().size(), 3u);
  ExpectPointerNormal();
}

TEST_F(BackwaterOTTest, StopsLeaveTheGridAsItWas) {
  TypeCrossing();
  TypeOTQs({"1500"});
  // No profile at all.
  Click(ot->cmdComputeBackwaters);
  EXPECT_EQ(LastMessage(), BackwaterOTPass::kNoRoadGradeMessage);
  EXPECT_EQ(OT(1, 1), "");
  // Both sides failing: only the left message.
  Fill(*roads->grdRoadGradeProfile, {{"0", "100"}, {"x", "101"}});
  Fill(*roads->grdRoadGradeProfileR, {{"0", "100"}, {"x", "101"}});
  services.messages.clear();
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text.rfind("Road Grade Profile - LOB: ", 0), 0u) << LastMessage();
  EXPECT_EQ(OT(1, 1), "");
  ExpectPointerNormal();
}

TEST_F(BackwaterOTTest, RoadGradePlotCommands) {
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_EQ(LastMessage(), frmBackWaterOT::kNoLeftProfile);
  Click(ot->cmdPlotRoadGradeOTRight);
  EXPECT_EQ(LastMessage(), frmBackWaterOT::kNoRightProfile);
  Fill(*roads->grdRoadGradeProfile, kRoad);
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_EQ(LastMessage(), frmBackWater::kSelectComputedColumn);

  TypeCrossing();
  TypeOTQs({"3000"});
  Click(ot->cmdComputeBackwaters);
  services.messages.clear();
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  frmRoadGradeOTPlot* w = frmRoadGradeOTPlot::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), "Road Grade Overflow Plot - LOB");
  EXPECT_EQ(w->UCRoadGradeOF1->DesignQ(), OT(1, 1));
  EXPECT_EQ(w->UCRoadGradeOF1->QOT(), OT(7, 1));
  EXPECT_TRUE(w->UCRoadGradeOF1->LOB());
  // The right side has no points in this column's run: "N/A".
  Fill(*roads->grdRoadGradeProfileR, kRoad);
  Click(ot->cmdPlotRoadGradeOTRight);
  EXPECT_EQ(LastMessage(), frmBackWater::kSelectComputedColumn);
}

TEST_F(BackwaterOTTest, CopyFromTheBackwaterWindow) {
  TypeDesignQs({{"10", "12,500"}, {"25", "300"}});
  Click(ot->cmdCopy);
  frmCopyDesignQs* d = frmCopyDesignQs::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kBackWaterOT]->isHidden());
  d->optCopyFrom[frmCopyDesignQs::kBackWater]->setChecked(true);
  Click(d->cmdCopy);
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(1, 1), "12,500");
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(2, 0), "25");
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(3, 1), "");
}

}  // namespace
