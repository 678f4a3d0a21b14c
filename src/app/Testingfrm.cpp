/*
 * Builds the coefficient test window and connects each button to one lookup in the model modules.
 * Each handler reads the text boxes, calls its lookup with out-parameters for an error flag and
 * message, writes the returned values into the result labels, and only then shows the lookup's
 * message. A failure while reading input or inside the lookup goes through Run and ends that click
 * with a numbered message. Create makes the single window once, and Initialize fills the two lists
 * from the model's tables, so it belongs after those tables are filled.
 */
#include "app/Testingfrm.h"

#include <QGridLayout>
#include <QPointer>
#include <QGroupBox>
#include <QVBoxLayout>

#include <vector>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

// A QPointer clears itself when the window is destroyed, so Instance then returns nullptr and
// Create builds a fresh window.
QPointer<Testingfrm> gInstance;

// A sunken panel with a minimum width, so a result box is visible and sized even before anything
// is written to it.
QLabel* ResultLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(150);
  return l;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
// Every number shown in this window goes through rt::FormatGeneral, including the residuals.
QString Num(double v) { return Q(rt::FormatGeneral(v)); }

// Runs a button's work: a failure ends it with "<n>, <description>" and no title.
void Run(const std::function<void()>& body) { app::Guarded(app::ErrorStyle::kPlainNumberFirst, body); }

// The lookup's own message, after the results are written.
void Report(bool bIsError, const std::string& sErrMsg) {
  // The message has an empty title and appears only when the lookup set the flag; the result
  // labels already hold whatever the lookup returned.
  if (bIsError) rt::ShowMessage(sErrMsg, "");
}

// The item data of the chosen entry; an entry edited away from the list fails
// as a list index of -1 would.
long ChosenItemData(const QComboBox* c) {
  // currentIndex is -1 when the list is empty; on the editable eccentricity list, typed text that
  // no longer matches the item at that index is also refused, rather than silently using that
  // item's data.
  const int i = c->currentIndex();
  if (i < 0 || (c->isEditable() && c->currentText() != c->itemText(i))) rt::Fail(rt::kSubscriptOutOfRange);
  // The data is an int stored by Initialize: the pier type number (from 1) for the pier list, the
  // position (from 0) for the eccentricity list.
  return c->itemData(i).toInt();
}

}  // namespace

Testingfrm::~Testingfrm() = default;

Testingfrm* Testingfrm::Instance() { return gInstance.data(); }

Testingfrm& Testingfrm::Create() {
  // Placement and attachment happen only on first creation, so later calls return the existing
  // window where it stands.
  if (!gInstance) {
    gInstance = new Testingfrm;
    // Without a main window the form is created but not attached to any MDI area.
    if (MDIMain* main = MDIMain::Instance()) gInstance->AttachToMdi(main->mdiArea());
    gInstance->Move(60, 450, 12225, 11250);
  }
  return *gInstance;
}

// Three group boxes are stacked under the Kb row; the stretch at the end keeps them at the top
// when the window is taller than its contents.
Testingfrm::Testingfrm(QWidget* parent) : Form(parent) {
  setCaption("Testing");
  setObjectName("Testingfrm");
  auto* top = new QVBoxLayout(this);

  auto* kb = new QGridLayout;
  Text1 = new QLineEdit(this);
  Text2 = new QLineEdit(this);
  Text3 = new QLineEdit(this);
  auto* mLabel = new QLabel("M", this);
  mLabel->setStyleSheet("color: #00c0c0;");
  kb->addWidget(mLabel, 0, 0);
  kb->addWidget(Text1, 0, 1);
  kb->addWidget(new QLabel("Curve Number", this), 1, 0);
  kb->addWidget(Text2, 1, 1);
  kb->addWidget(new QLabel("Bridge Length (ft)", this), 2, 0);
  kb->addWidget(Text3, 2, 1);
  Command1 = new QPushButton("Get Kb", this);
  kb->addWidget(Command1, 3, 0);
  kb->addWidget(new QLabel("Kb =", this), 3, 1, Qt::AlignRight);
  Label4 = ResultLabel(this);
  kb->addWidget(Label4, 3, 2);
  top->addLayout(kb);

  auto* frame1 = new QGroupBox("Incremental Backwater Coefficient for Piers", this);
  auto* g1 = new QGridLayout(frame1);
  cmbPierType = new QComboBox(frame1);
  TextJ = new QLineEdit(frame1);
  TextM = new QLineEdit(frame1);
  CmdKp = new QPushButton("Compute", frame1);
  lblDelK = ResultLabel(frame1);
  lblSigma = ResultLabel(frame1);
  lblDelKp = ResultLabel(frame1);
  g1->addWidget(new QLabel("Pier Type", frame1), 0, 0);
  g1->addWidget(cmbPierType, 0, 1);
  g1->addWidget(new QLabel("J", frame1), 1, 0);
  g1->addWidget(TextJ, 1, 1);
  g1->addWidget(new QLabel("M", frame1), 2, 0);
  g1->addWidget(TextM, 2, 1);
  g1->addWidget(CmdKp, 3, 0);
  g1->addWidget(new QLabel("Del K", frame1), 0, 2);
  g1->addWidget(lblDelK, 0, 3);
  g1->addWidget(new QLabel("Sigma", frame1), 1, 2);
  g1->addWidget(lblSigma, 1, 3);
  g1->addWidget(new QLabel("Del Kp", frame1), 2, 2);
  g1->addWidget(lblDelKp, 2, 3);
  top->addWidget(frame1);

  auto* frame2 = new QGroupBox("Incremental Backwater Coefficient for eccentricity", this);
  auto* g2 = new QGridLayout(frame2);
  cmbEccentricity = new QComboBox(frame2);
  // Editable so a value can be typed, but ChosenItemData refuses any text that is not one of the
  // listed entries.
  cmbEccentricity->setEditable(true);
  TexteM = new QLineEdit(frame2);
  cmdDelKe = new QPushButton("Compute", frame2);
  lblDelKe = ResultLabel(frame2);
  txtEccen = new QLineEdit(frame2);
  txtEccenM = new QLineEdit(frame2);
  cmdKeEccenM = new QPushButton("Compute", frame2);
  lblDelKeEccenM = ResultLabel(frame2);
  // The three residual labels are created together and placed afterwards; index 0 belongs to the
  // typed-eccentricity lookup, 1 to Ks(A) and 2 to Ks(B), matching the calls at the end of this
  // file.
  for (int i = 0; i < 3; ++i) lblmaxerror[i] = new QLabel("maximum LU error", this);
  g2->addWidget(new QLabel("e", frame2), 0, 0);
  g2->addWidget(cmbEccentricity, 0, 1);
  g2->addWidget(new QLabel("M", frame2), 1, 0);
  g2->addWidget(TexteM, 1, 1);
  g2->addWidget(cmdDelKe, 2, 0);
  g2->addWidget(new QLabel("Del Ke", frame2), 2, 2);
  g2->addWidget(lblDelKe, 2, 3);
  auto* rule = new QFrame(frame2);
  rule->setFrameShape(QFrame::HLine);
  g2->addWidget(rule, 3, 0, 1, 4);
  g2->addWidget(new QLabel("e", frame2), 4, 0);
  g2->addWidget(txtEccen, 4, 1);
  g2->addWidget(new QLabel("M", frame2), 5, 0);
  g2->addWidget(txtEccenM, 5, 1);
  g2->addWidget(cmdKeEccenM, 6, 0);
  g2->addWidget(new QLabel("Del Ke", frame2), 6, 2);
  g2->addWidget(lblDelKeEccenM, 6, 3);
  g2->addWidget(lblmaxerror[0], 7, 3);
  top->addWidget(frame2);

  auto* frame3 = new QGroupBox("Incremental Backwater Coefficient for Skew, Figure 10 A", this);
  auto* g3 = new QGridLayout(frame3);
  txtKsTheta = new QLineEdit(frame3);
  txtKsM = new QLineEdit(frame3);
  cmdKsA = new QPushButton("Compute Ks(A)", frame3);
  lblKsA = ResultLabel(frame3);
  cmdKsB = new QPushButton("Compute Ks(B)", frame3);
  lblKsB = ResultLabel(frame3);
  g3->addWidget(new QLabel("theta (degrees)", frame3), 0, 0);
  g3->addWidget(txtKsTheta, 0, 1);
  g3->addWidget(new QLabel("M", frame3), 1, 0);
  g3->addWidget(txtKsM, 1, 1);
  g3->addWidget(cmdKsA, 2, 0);
  g3->addWidget(new QLabel("Del Ks (A)", frame3), 2, 2);
  g3->addWidget(lblKsA, 2, 3);
  g3->addWidget(lblmaxerror[1], 3, 3);
  g3->addWidget(cmdKsB, 4, 0);
  g3->addWidget(new QLabel("Del Ks (B)", frame3), 4, 2);
  g3->addWidget(lblKsB, 4, 3);
  g3->addWidget(lblmaxerror[2], 5, 3);
  top->addWidget(frame3);
  top->addStretch();

  // With this as the context object the connections end when the window is destroyed.
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(CmdKp, &QPushButton::clicked, this, [this] { CmdKp_Click(); });
  connect(cmdDelKe, &QPushButton::clicked, this, [this] { cmdDelKe_Click(); });
  connect(cmdKeEccenM, &QPushButton::clicked, this, [this] { cmdKeEccenM_Click(); });
  connect(cmdKsA, &QPushButton::clicked, this, [this] { cmdKsA_Click(); });
  connect(cmdKsB, &QPushButton::clicked, this, [this] { cmdKsB_Click(); });
}

void Testingfrm::Initialize() {
  // Clearing first lets Initialize run again without duplicating entries.
  cmbPierType->clear();
  for (long i = 1; i <= modIBCPiers::NumPierTypes(); ++i)
    cmbPierType->addItem(Q(modIBCPiers::PierTypeName(i)), QVariant::fromValue(static_cast<int>(i)));
  if (cmbPierType->count() > 0) cmbPierType->setCurrentIndex(0);

  std::vector<double> e;
  modIBCEccentric::GetEccentricityValues(e);
  cmbEccentricity->clear();
  // Only the first five values (indices 0 to 4) are listed; with seven values e[5] and e[6] are
  // left out, with three values the list has three items. The item data is the position, not the
  // value.
  for (int i = 0; i <= 4 && i < static_cast<int>(e.size()); ++i) cmbEccentricity->addItem(Num(e[i]), i);
  if (cmbEccentricity->count() > 0) cmbEccentricity->setCurrentIndex(0);
}

void Testingfrm::Command1_Click() {
  Run([this] {
    const double M = rt::ToDouble(S(Text1));
    const long type = rt::ToLong(rt::ToDouble(S(Text2)));
    double width = 0;
    // Only the bridge length has a fallback: a non-numeric entry is used as 0 and the box is
    // rewritten to show that 0.
    if (rt::IsNumeric(S(Text3))) width = rt::ToDouble(S(Text3));
    else Text3->setText("0");
    bool bIsError = false;
    std::string sErrMsg;
    const double kb = modKb::GetKbForAbutment(type, M, width, bIsError, sErrMsg);
    Label4->setText(Num(kb));
    Report(bIsError, sErrMsg);
  });
}

void Testingfrm::CmdKp_Click() {
  Run([this] {
    // The pier type number comes from the list's item data, not from its position or caption.
    const long curve = ChosenItemData(cmbPierType);
    const double J = rt::ToDouble(S(TextJ));
    const double M = rt::ToDouble(S(TextM));
    double delK = 0, sigma = 0;
    bool bIsError = false;
    std::string sErrMsg;
    // Del K and sigma come back through the out-parameters alongside the returned Del Kp; all
    // three labels are written before any message.
    const double delKp = modIBCPiers::GetDelKp(curve, J, M, delK, sigma, bIsError, sErrMsg);
    lblDelK->setText(Num(delK));
    lblSigma->setText(Num(sigma));
    lblDelKp->setText(Num(delKp));
    Report(bIsError, sErrMsg);
  });
}

void Testingfrm::cmdDelKe_Click() {
  Run([this] {
    // The curve passed on is the list position 0 to 4 set by Initialize.
    const long curve = ChosenItemData(cmbEccentricity);
    const double M = rt::ToDouble(S(TexteM));
    bool bIsError = false;
    std::string sErrMsg;
    const double v = modIBCEccentric::GetDelKefromMCN(curve, M, bIsError, sErrMsg);
    lblDelKe->setText(Num(v));
    Report(bIsError, sErrMsg);
  });
}

namespace {
// The three interpolating lookups take a value, M and the solver's largest
// residual, and show their result, residual and any message the same way.
using InterpolatingLookup = double (*)(double, double, double&, bool&, std::string&);

// The pointers are captured by value and Run executes the body at once, so nothing outlives the
// click.
void ShowInterpolated(InterpolatingLookup lookup, QLineEdit* value, QLineEdit* m, QLabel* result, QLabel* residual) {
  Run([=] {
    const double x = rt::ToDouble(S(value));
    const double M = rt::ToDouble(S(m));
    double maxLU = 0;
    bool bIsError = false;
    std::string sErrMsg;
    const double v = lookup(x, M, maxLU, bIsError, sErrMsg);
    result->setText(Num(v));
    // The solver's largest residual goes to the lookup's own max-error label, next to its result.
    residual->setText(Num(maxLU));
    Report(bIsError, sErrMsg);
  });
}
}  // namespace

void Testingfrm::cmdKeEccenM_Click() {
  // The typed eccentricity, not a list entry, is interpolated here.
  ShowInterpolated(modIBCEccentric::GetDelKefromMEccen, txtEccen, txtEccenM, lblDelKeEccenM, lblmaxerror[0]);
}

// Ks(A) and Ks(B) read the same theta and M boxes and differ only in the lookup and the labels
// written.
void Testingfrm::cmdKsA_Click() {
  ShowInterpolated(modIBCKs::GetDelKsAfromMTheta, txtKsTheta, txtKsM, lblKsA, lblmaxerror[1]);
}

void Testingfrm::cmdKsB_Click() {
  ShowInterpolated(modIBCKs::GetDelKsBfromMTheta, txtKsTheta, txtKsM, lblKsB, lblmaxerror[2]);
}
