/*
 * Drives the coefficient test window through its click handlers. Each test types into the window's
 * boxes or lists, calls a handler and reads the result labels, comparing them with fixed numbers
 * or with the same model function called directly and formatted by rt::FormatGeneral. The curve
 * tables are loaded once per suite, and the window is initialized before each test. Every message
 * the handlers show goes to a recording notifier for the test's lifetime, so tests can check both
 * that nothing was shown and the exact text and empty title of each message.
 */
#include "app/Testingfrm.h"

#include <gtest/gtest.h>

#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"

namespace {

class TestingfrmTest : public ::testing::Test {
 protected:
  // The handlers read the curve tables, so these must be loaded before any test runs; loading them
  // once serves every test in the suite.
  static void SetUpTestSuite() {
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
  }
  void SetUp() override { w.Initialize(); }
  double Value(QLabel* l) { return l->text().toDouble(); }
  Testingfrm w;
  // scope is declared after boxes, so it is built after it and destroyed before it; for the whole
  // test, any message goes to boxes instead of to a box on screen.
  rt::RecordingNotifier boxes;
  rt::ScopedNotifier scope{boxes};
};

TEST_F(TestingfrmTest, InitializeFillsTheListsInTableOrder) {
  ASSERT_EQ(w.cmbPierType->count(), modIBCPiers::NumPierTypes());
  EXPECT_EQ(w.cmbPierType->currentIndex(), 0);
  // Position 6 holds pier type 7 as both text and data, so position i stands for curve i+1; index
  // 0 later means curve 1.
  EXPECT_EQ(w.cmbPierType->itemText(6).toStdString(), modIBCPiers::PierTypeName(7));
  EXPECT_EQ(w.cmbPierType->itemData(6).toInt(), 7);
  ASSERT_EQ(w.cmbEccentricity->count(), 5);
  EXPECT_EQ(w.cmbEccentricity->currentIndex(), 0);
  EXPECT_EQ(w.lblmaxerror[1]->text(), "maximum LU error");
  w.Initialize();  // a second call does not double the lists
  EXPECT_EQ(w.cmbEccentricity->count(), 5);
}

TEST_F(TestingfrmTest, GetKb) {
  w.Text1->setText("0.5");
  w.Text2->setText("2");
  w.Text3->setText("150");
  w.Command1_Click();
  // M 0.5 on curve 2 gives 1.206907 at 150 and 1.125524 at 250; the tolerance 5e-7 is half the
  // sixth decimal.
  EXPECT_NEAR(Value(w.Label4), 1.206907, 5e-7);
  w.Text3->setText("250");
  w.Command1_Click();
  EXPECT_NEAR(Value(w.Label4), 1.125524, 5e-7);
  w.Text3->setText("");
  w.Command1_Click();
  // An empty box is rewritten to 0 and the handler goes on without a message.
  EXPECT_EQ(w.Text3->text(), "0");
  EXPECT_TRUE(boxes.messages.empty());

  w.Text2->setText("0");
  w.Command1_Click();
  // Curve 0 lies outside 1..3, so the label shows -1 and one message with no title follows.
  EXPECT_EQ(w.Label4->text(), "-1");
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text,
            "modKB.GetKBfromM: Curve Number = 0, Curve Number for Kb from M must be 1,2 or 3.");
  EXPECT_EQ(boxes.messages[0].title, "");
}

TEST_F(TestingfrmTest, FailuresEndTheHandlerWithNumberAndDescription) {
  w.Text1->setText("abc");
  w.Text2->setText("2");
  w.Label4->setText("before");
  w.Command1_Click();
  // The type mismatch ends the handler before it writes anything, so the earlier label text stays.
  EXPECT_EQ(w.Label4->text(), "before");
  w.Text1->setText("0.5");
  w.Text2->setText("40");  // beyond the abutment table
  w.Command1_Click();
  w.TexteM->setText("0.5");
  w.cmbEccentricity->setEditText("0.93");  // typed, not chosen from the list
  w.cmdDelKe_Click();
  ASSERT_EQ(boxes.messages.size(), 3u);
  EXPECT_EQ(boxes.messages[0].text, "13, Type mismatch");
  EXPECT_EQ(boxes.messages[1].text, "9, Subscript out of range");
  EXPECT_EQ(boxes.messages[2].text, "9, Subscript out of range");
  for (const auto& m : boxes.messages) EXPECT_EQ(m.title, "");
}

TEST_F(TestingfrmTest, PierIncrement) {
  w.TextJ->setText("0.1");
  w.TextM->setText("0.7");
  w.cmbPierType->setCurrentIndex(0);
  w.CmdKp_Click();
  double delK = 0, sigma = 0;
  bool err = false;
  std::string msg;
  // Position 0 carries curve 1, so the model's own result for the same inputs is exactly what the
  // three labels must show.
  const double expect = modIBCPiers::GetDelKp(1, 0.1, 0.7, delK, sigma, err, msg);
  EXPECT_FALSE(err);
  EXPECT_EQ(w.lblDelKp->text().toStdString(), rt::FormatGeneral(expect));
  EXPECT_EQ(w.lblDelK->text().toStdString(), rt::FormatGeneral(delK));
  EXPECT_EQ(w.lblSigma->text().toStdString(), rt::FormatGeneral(sigma));
  EXPECT_TRUE(boxes.messages.empty());

  w.cmbPierType->setCurrentIndex(w.cmbPierType->findText("T Pier"));
  w.CmdKp_Click();
  // T Pier has no curve, so all three labels show -1 and one message is shown.
  EXPECT_EQ(w.lblDelKp->text(), "-1");
  EXPECT_EQ(w.lblDelK->text(), "-1");
  EXPECT_EQ(w.lblSigma->text(), "-1");
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "Not a valid pier curve number");
}

TEST_F(TestingfrmTest, EccentricityAndSkew) {
  w.TexteM->setText("0.6");
  w.cmdDelKe_Click();
  EXPECT_EQ(w.lblDelKe->text(), "0");

  w.txtEccen->setText("0.9");
  w.txtEccenM->setText("0.6");
  w.cmdKeEccenM_Click();
  double lu = 0;
  bool err = false;
  std::string msg;
  EXPECT_EQ(w.lblDelKeEccenM->text().toStdString(),
            rt::FormatGeneral(modIBCEccentric::GetDelKefromMEccen(0.9, 0.6, lu, err, msg)));
  EXPECT_NE(w.lblmaxerror[0]->text(), "maximum LU error");

  w.txtKsTheta->setText("15");
  w.txtKsM->setText("0.8");
  w.cmdKsB_Click();
  // Skew 15 and M 0.8 give KsB 0.023757, and then KsA -0.012513 from the same boxes.
  EXPECT_NEAR(Value(w.lblKsB), 0.023757, 5e-7);
  w.cmdKsA_Click();
  EXPECT_NEAR(Value(w.lblKsA), -0.012513, 5e-7);
  EXPECT_NE(w.lblmaxerror[1]->text(), "maximum LU error");
  EXPECT_NE(w.lblmaxerror[2]->text(), "maximum LU error");
  EXPECT_TRUE(boxes.messages.empty());

  w.txtKsTheta->setText("60");
  w.cmdKsA_Click();
  // At skew 60, KsA shows -0.1 and exactly one message appears.
  EXPECT_EQ(w.lblKsA->text(), "-0.1");
  EXPECT_EQ(boxes.messages.size(), 1u);
}

}  // namespace
