// The copy dialog takes the regression windows' return periods and discharges.
#include <QRadioButton>

#include "BackwaterFixture.h"
#include "compute/modUSGSEash2001.h"
#include "compute/modUSGSLara1987.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"

namespace {

class CopyFromRegression : public BackwaterTest {
 protected:
  // The equation tables are set up before either window is built. Each window is then attached to
  // the MDI area and initialised, and ClearData empties both so each test types its own drainage
  // area.
  void SetUp() override {
    BackwaterTest::SetUp();
    modUSGSLara1987::InitLara1987Equations();
    modUSGSEash2001::InitEash2001Equations();
    lara = new frmUSGSLara1987;
    eash = new frmUSGSEash2001;
    // Both forms share RegionalQsWindow, so a single loop attaches and initialises them in the
    // same order.
    for (RegionalQsWindow* w : std::vector<RegionalQsWindow*>{lara, eash}) {
      w->AttachToMdi(area);
      w->Initialize();
    }
    lara->ClearData();
    eash->ClearData();
  }
  void TearDown() override {
    // Same reason as the other copy test: a dialog left open would survive into the next test
    // through the static Instance().
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    BackwaterTest::TearDown();
  }
  frmUSGSLara1987* lara = nullptr;
  frmUSGSEash2001* eash = nullptr;
};

TEST_F(CopyFromRegression, EashIsChosenFirstAndFillsEightRowsLaraSix) {
  eash->TxtDA[0]->setText("40");
  eash->cmdComputeQs_Click();
  lara->TxtDA[0]->setText("40");
  lara->cmdComputeQs_Click();
  // With no message raised, both computations succeeded, so the regression grids hold values that
  // the copies below can be compared against.
  ASSERT_TRUE(services.messages.empty());

  // A single typed row that the Eash copy must overwrite.
  TypeDesignQs({{"1", "1"}});
  Click(bw->cmdCopy);
  frmCopyDesignQs* d = frmCopyDesignQs::Instance();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kEash]->isChecked());
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kLara]->isEnabled());
  Click(d->cmdCopy);
  // Eash fills eight rows. Both columns are compared with the Eash grid cell by cell, so grouping
  // and formatting must also carry over unchanged.
  for (long r = 1; r <= 8; ++r) {
    EXPECT_EQ(bw->grdDesignQs->TextMatrix(r, 0), eash->grdQs->TextMatrix(r, 0));
    EXPECT_EQ(bw->grdDesignQs->TextMatrix(r, 1), eash->grdQs->TextMatrix(r, 1));
  }
  // Flushing the deferred delete removes the first dialog, so the next click opens a new one
  // instead of finding the old instance.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Click(bw->cmdCopy);
  d = frmCopyDesignQs::Instance();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kEash]->isChecked()) << "Eash again at the next opening";
  d->optCopyFrom[frmCopyDesignQs::kLara]->setChecked(true);
  Click(d->cmdCopy);
  // Lara's sixth and last row has the 100-year return period.
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(6, 0), "100");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(6, 1), lara->grdQs->TextMatrix(6, 1));
  // Rows 7 and 8 still held Eash values from the first copy. Lara has only six rows, so these rows
  // are blank only if the copy clears the grid before it writes.
  for (long r = 7; r <= 8; ++r) {
    EXPECT_EQ(bw->grdDesignQs->TextMatrix(r, 0), "") << "the grid is cleared first";
    EXPECT_EQ(bw->grdDesignQs->TextMatrix(r, 1), "");
  }
}

// Each caller's own option is hidden and Eash selected, at every opening.
TEST_F(CopyFromRegression, EveryCallerHidesItsOwnOptionAndGetsEashSelected) {
  // Every code from kBackWater up to kOptions - 1 stands for one calling window, and Display(code)
  // opens the dialog as that caller would.
  for (int code = frmCopyDesignQs::kBackWater; code < frmCopyDesignQs::kOptions; ++code) {
    SCOPED_TRACE(code);
    frmCopyDesignQs::Display(code);
    ASSERT_NE(frmCopyDesignQs::Instance(), nullptr);
    frmCopyDesignQs& d = *frmCopyDesignQs::Instance();
    EXPECT_EQ(d.CalledFrom(), code);
    for (int i = 0; i < frmCopyDesignQs::kOptions; ++i) EXPECT_EQ(d.optCopyFrom[i]->isHidden(), i == code) << i;
    EXPECT_TRUE(d.optCopyFrom[frmCopyDesignQs::kEash]->isChecked());
    d.optCopyFrom[frmCopyDesignQs::kLara]->setChecked(true);  // a choice that the next opening forgets
    // Closing and flushing before the next code makes each Display build a fresh dialog, so the
    // Lara choice made just above must not be seen.
    Click(d.cmdClose);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmCopyDesignQs::Instance(), nullptr);
  }
}

}  // namespace
