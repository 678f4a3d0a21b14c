/*
 * Lays out the site identification window in twips inside one frame and keeps the live instance in
 * gInstance, which the constructor sets and the destructor clears. While the window exists,
 * modSiteID's value source is a callback that reads Values() from the controls; without it, the
 * callback yields today's date and empty fields. ShellHooks wires start-up (create, attach to the
 * MDI area, Initialize), reset (ClearData) and show (Display). Reset and show fail with
 * kObjectNotSet if start-up never made the window. The comment box holds LF line breaks, which are
 * turned into CR LF when read.
 */
#include "app/frmSiteID.h"

#include <QDate>
#include <QLayout>
#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/modPrintSiteID.h"
#include "model/modCounties.h"
#include "platform/BusyPointer.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"

namespace {
// Becomes null by itself when the window is deleted; the destructor also clears it when it points
// at this window.
QPointer<frmSiteID> gInstance;

// The frame's designed size, in twips.
constexpr double kFrameWidth = 7155, kFrameHeight = 6255;

QLabel* MakeLabel(QWidget* parent, const char* text) {
  auto* l = new QLabel(text, parent);
  return l;
}

// A label that ends just left of the box at the box's height.
void PlaceLeftOf(QLabel* label, double top, double height) {
  // Each label starts at the frame's left edge and is 2000 twips wide, right-aligned, so its text
  // ends 100 twips short of the boxes at left 2100.
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Twips::SetGeometry(label, 0, top, 2000, height);
}

frmSiteID& Existing() {
  // Throws rather than returning null, so the reset and show hooks fail if start-up never created
  // the window.
  if (!gInstance) rt::Fail(rt::kObjectNotSet);
  return *gInstance;
}
}  // namespace

frmSiteID::frmSiteID(QWidget* parent) : Form(parent) {
  setObjectName("frmSiteID");
  setCaption("Site Identification");
  fraForm = new QFrame(this);
  fraForm->setObjectName("fraForm");
  Twips::SetGeometry(fraForm, 0, 0, kFrameWidth, kFrameHeight);

  DTPicker1 = new QDateEdit(fraForm);
  DTPicker1->setObjectName("DTPicker1");
  DTPicker1->setDisplayFormat("M/d/yyyy");
  DTPicker1->setCalendarPopup(true);
  Twips::SetGeometry(DTPicker1, 2100, 240, 1755, 315);
  cmboCounty = new QComboBox(fraForm);
  cmboCounty->setObjectName("cmboCounty");
  cmboCounty->setEditable(true);
  cmboCounty->setInsertPolicy(QComboBox::NoInsert);
  Twips::SetGeometry(cmboCounty, 2100, 660, 1755, 315);

  for (int i = 0; i < modSiteID::kNumSiteTexts; ++i) {
    txtSiteID[i] = new QLineEdit(fraForm);
    txtSiteID[i]->setObjectName(QString("txtSiteID%1").arg(i));
  }
  const struct {
    int index;
    double left, top, width, height;
  } boxes[] = {{4, 2100, 1020, 2295, 255}, {0, 2100, 1320, 2295, 255}, {1, 2100, 1620, 2295, 255},
               {2, 2100, 1920, 2295, 255}, {3, 2100, 2220, 2295, 255}, {5, 180, 3240, 1515, 255},
               {6, 1860, 3240, 1515, 285}, {7, 3600, 3240, 1515, 285}, {8, 5340, 3240, 1515, 285}};
  // Index and place differ: box 4 sits first at top 1020 and boxes 0 to 3 follow 300 twips apart
  // below it; boxes 5 to 8 form the row of four under the legal-description labels.
  for (const auto& b : boxes) Twips::SetGeometry(txtSiteID[b.index], b.left, b.top, b.width, b.height);

  const char* labels[12] = {"COUNTY",      "DESIGN NUMBER",     "PROJECT NUMBER", "DESIGNED BY",
                            "OVER",        "DATE",              "FILE NUMBER",    "LEGAL DESCRIPTION",
                            "QUARTER",     "SECTION",           "TOWNSHIP",       "RANGE"};
  // Label indices follow the labels array, not the screen: label 5 (DATE) faces the date picker,
  // label 0 (COUNTY) the county box, and label 6 (FILE NUMBER) faces box 4.
  for (int i = 0; i < 12; ++i) lblSiteID[i] = MakeLabel(fraForm, labels[i]);
  PlaceLeftOf(lblSiteID[5], 240, 315);
  PlaceLeftOf(lblSiteID[0], 660, 315);
  PlaceLeftOf(lblSiteID[6], 1020, 255);
  PlaceLeftOf(lblSiteID[1], 1320, 255);
  PlaceLeftOf(lblSiteID[2], 1620, 255);
  PlaceLeftOf(lblSiteID[3], 1920, 255);
  PlaceLeftOf(lblSiteID[4], 2220, 255);
  Twips::SetGeometry(lblSiteID[7], 180, 2700, 3000, 255);
  Twips::SetGeometry(lblSiteID[8], 180, 3000, 1515, 240);
  Twips::SetGeometry(lblSiteID[9], 1860, 3000, 1515, 240);
  Twips::SetGeometry(lblSiteID[10], 3600, 3000, 1515, 240);
  Twips::SetGeometry(lblSiteID[11], 5340, 3000, 1515, 240);

  Label1 = MakeLabel(fraForm, "ADDITIONAL COMMENTS");
  Twips::SetGeometry(Label1, 180, 3600, 3000, 255);
  txtSiteIDComments = new QPlainTextEdit(fraForm);
  txtSiteIDComments->setObjectName("txtSiteIDComments");
  txtSiteIDComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Twips::SetGeometry(txtSiteIDComments, 180, 3900, 6675, 2175);

  cmdPrint = new QPushButton("Print", fraForm);
  cmdPrint->setObjectName("cmdPrint");
  Twips::SetGeometry(cmdPrint, 5220, 540, 1155, 375);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

  QWidget* order[] = {DTPicker1,    cmboCounty,   txtSiteID[4], txtSiteID[0], txtSiteID[1],
                      txtSiteID[2], txtSiteID[3], txtSiteID[5], txtSiteID[6], txtSiteID[7],
                      txtSiteID[8], txtSiteIDComments, cmdPrint};
  // Chains each control to the next, so Tab follows the on-screen order from the date down to
  // Print rather than the index order of the boxes.
  for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i) setTabOrder(order[i - 1], order[i]);

  // Set only after every control exists, since the source callback reads the controls through it.
  gInstance = this;
  modSiteID::SetSource([] {
    // Without a window the labels still get today's date; the three empty braces leave the other
    // members value-initialised.
    if (!gInstance) return modSiteID::SiteIDValues{modSiteID::Today(), {}, {}, {}};
    return gInstance->Values();
  });
}

frmSiteID::~frmSiteID() {
  // Only the registered instance unhooks the source, so deleting some other frmSiteID leaves the
  // live window's callback in place.
  if (gInstance == this) {
    gInstance = nullptr;
    modSiteID::SetSource(nullptr);
  }
}

frmSiteID* frmSiteID::Instance() { return gInstance.data(); }

app::WindowHooks frmSiteID::ShellHooks() {
  app::WindowHooks h;
  h.startup = [] {
    if (!gInstance) {
      auto* f = new frmSiteID;
      // Without a main window the new window is not attached to any MDI area.
      if (MDIMain* main = MDIMain::Instance()) f->AttachToMdi(main->mdiArea());
    }
    // Runs on every start-up, even when the window already exists, so the sizes are set again and
    // the county list is refilled.
    gInstance->Initialize();
  };
  h.reset = [] { Existing().ClearData(); };
  h.show = [] { Existing().Display(); };
  return h;
}

void frmSiteID::Initialize() {
  Twips::Move(fraForm, 0, 0);
  // A hidden MDI frame has not laid itself out yet: do it now, so the border
  // allowances below are those of the shown frame.
  if (QWidget* sub = Frame(); sub != this && sub->layout()) {
    sub->resize(sub->sizeHint());
    sub->layout()->activate();
  }
  // The minimum is the frame plus the window's borders; for example, a frame 7155 wide with a
  // border of 120 gives 7275 twips.
  mMinWidth = static_cast<float>(Twips::Width(fraForm) + BorderWidth());
  mMinHeight = static_cast<float>(Twips::Height(fraForm) + BorderHeight());
  setMinimumSizeTwips(mMinWidth, mMinHeight);
  setWidth(mMinWidth);
  setHeight(mMinHeight);
  setLeft(200);
  setTop(200);
  // Cleared first, so a second Initialize does not list the counties twice; modCounties numbers
  // them from 1.
  cmboCounty->clear();
  for (int32_t i = 1; i <= modCounties::NumCounties(); ++i)
    cmboCounty->addItem(QString::fromStdString(rt::UCase(modCounties::CountyName(i))));
}

void frmSiteID::ClearData() {
  // Both steps are needed: the combo is editable, so clearing the selection alone can leave typed
  // text behind.
  cmboCounty->setCurrentIndex(-1);
  cmboCounty->setEditText("");
  for (QLineEdit* t : txtSiteID) t->setText("");
  setDateValue(::Today());
  txtSiteIDComments->setPlainText("");
}

void frmSiteID::FormResize() {
  Twips::Resize(fraForm, ScaleWidth(), ScaleHeight());
}

rt::Date frmSiteID::DateValue() const {
  const QDate d = DTPicker1->date();
  return rt::Date{d.year(), d.month(), d.day()};
}

void frmSiteID::setDateValue(const rt::Date& d) { DTPicker1->setDate(QDate(d.year, d.month, d.day)); }

std::string frmSiteID::CommentsText() const {
  const std::string plain = txtSiteIDComments->toPlainText().toStdString();
  std::string out;
  // Reserves room for one extra CR per 16 characters; more line breaks simply grow the string.
  out.reserve(plain.size() + plain.size() / 16);
  for (char c : plain) {
    // Each LF becomes CR LF, so "a\nb" comes back as "a\r\nb".
    if (c == '\n') out += "\r\n";
    else out.push_back(c);
  }
  return out;
}

void frmSiteID::setCommentsText(const std::string& text) {
  QString t = QString::fromStdString(text);
  // CR LF is replaced before a lone CR, so "a\r\nb" becomes one break, not two.
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  txtSiteIDComments->setPlainText(t);
}

modSiteID::SiteIDValues frmSiteID::Values() const {
  modSiteID::SiteIDValues v;
  v.date = DateValue();
  v.county = cmboCounty->currentText().toStdString();
  // Texts are copied by index, so the modSiteID indices such as kFileNumber name the boxes'
  // indices, not their places on screen.
  for (int i = 0; i < modSiteID::kNumSiteTexts; ++i) v.texts[i] = txtSiteID[i]->text().toStdString();
  v.comments = CommentsText();
  return v;
}

void frmSiteID::cmdPrint_Click() {
  app::Guarded(
      app::ErrorStyle::kDescriptionTitled,
      [this] {
        // The busy pointer lasts only for the print; if printing throws, the cleanup handler
        // restores every busy pointer.
        BusyPointer busy(this);
        modPrintSiteID::PrintSiteID();
      },
      [] { BusyPointer::RestoreAll(); });
}
