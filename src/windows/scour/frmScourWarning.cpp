#include "windows/scour/frmScourWarning.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/MDIMain.h"
#include "app/Modal.h"
#include "platform/BusyPointer.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {

// Colours of the picture (0xBBGGRR).
constexpr long kWater = 0xE8B060;      // channel and flow, blue
constexpr long kDeepWater = 0xA05010;  // arrows, dark blue
constexpr long kGrass = 0x90D8A0;      // overbanks, green
constexpr long kRoad = 0x909090;       // road and deck, grey
constexpr long kAbutment = 0x505050;   // abutments, dark grey
constexpr long kEarth = 0x4A7FB0;      // ground in section, brown
constexpr long kBlack = 0;

// A flow arrow pointing down the page, from (x, y1) to (x, y2).
void Arrow(Surface& s, double x, double y1, double y2) {
  const double head = std::min(150.0, (y2 - y1) / 3);
  s.Line(x, y1, x, y2, kDeepWater);
  s.Line(x - head * 0.6, y2 - head, x, y2, kDeepWater);
  s.Line(x + head * 0.6, y2 - head, x, y2, kDeepWater);
}

// A text centred on x with its top at y.
void Centred(Surface& s, const std::string& text, double x, double y) {
  s.setCurrentX(x - s.TextWidth(text) / 2);
  s.setCurrentY(y);
  s.Print(text, false);
}

}  // namespace

frmScourWarning::frmScourWarning(QWidget* parent) : QDialog(parent) {
  setObjectName("frmScourWarning");
  setWindowTitle("Scour Applicablity");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  kit::SetFont(this, 14.25);

  lblDesignerNotes = kit::Label(this, kDesignerNotes, 585, 105, 9180, 990);
  lblDesignerNotes->setObjectName("lblDesignerNotes");
  kit::SetFont(lblDesignerNotes, 12, true);
  lblScourApplic = kit::Label(this, kScourApplic, 1065, 1155, 7500, 765);
  lblScourApplic->setObjectName("lblScourApplic");
  kit::SetFont(lblScourApplic, 12, true);

  // The picture ends 120 twips above the client area's bottom edge (6210 tall):
  // a taller box would reach past it and cut off the foot of its drawing.
  Picture1 = new PictureBox(this);
  Picture1->setObjectName("Picture1");
  kit::Place(Picture1, 1395, 1905, 6420, kHeight - 510 - 1905 - 120);

  cmdOK = kit::Button(this, "OK", 8565, 3480, 1065, 705);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmScourWarning::cmdOK_Click);

  // The designed size is the outer one; the client area is that less the frame.
  setFixedSize(Twips::ToPixelsX(kWidth - 120), Twips::ToPixelsY(kHeight - 510));
  DrawScourCase(*Picture1);
}

frmScourWarning::~frmScourWarning() = default;

void frmScourWarning::StartUp() {
  frmScourWarning notice(MDIMain::Instance());
  const TwipsRect wa = WorkArea();
  Twips::Move(&notice, (wa.width - kWidth) / 2, (wa.height - kHeight) / 2);
  BusyPointer::RestoreAll();
  if (MDIMain* main = MDIMain::Instance()) main->unsetCursor();
  app::RunModal(notice);
}

app::WindowHooks frmScourWarning::ShellHooks() {
  app::WindowHooks h;
  h.show = [] { StartUp(); };
  return h;
}

void frmScourWarning::cmdOK_Click() { close(); }

void frmScourWarning::DrawScourCase(Surface& s) {
  s.Cls();
  s.setFontName("Arial");
  s.setFontSize(9);
  s.setFontBold(false);
  s.setDrawStyle(Surface::kSolid);
  s.setFillStyle(Surface::kFillTransparent);
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  const double m = W * 0.04;            // margin
  const double planTop = m + s.TextHeight("A") * 1.5;
  const double planBottom = H * 0.56;
  const double left = m, right = W - m;
  // The channel runs down the middle third; the overbanks lie either side.
  const double chL = W * 0.38, chR = W * 0.62;

  // ---- plan view ----
  s.setDrawWidth(1);
  s.setFontBold(true);
  Centred(s, "PLAN VIEW", W / 2, m * 0.5);
  s.setFontBold(false);
  s.BoxFilled(left, planTop, chL, planBottom, kGrass);
  s.BoxFilled(chR, planTop, right, planBottom, kGrass);
  s.BoxFilled(chL, planTop, chR, planBottom, kWater);
  s.Box(left, planTop, right, planBottom, kBlack);

  // The road crosses the valley; the bridge spans the channel between the abutments.
  const double roadTop = planTop + (planBottom - planTop) * 0.48;
  const double roadBottom = roadTop + (planBottom - planTop) * 0.09;
  const double abutW = (chR - chL) * 0.08;
  s.BoxFilled(left, roadTop, chL - abutW, roadBottom, kRoad);
  s.BoxFilled(chR + abutW, roadTop, right, roadBottom, kRoad);
  s.Line(chL, roadTop, chR, roadTop, kBlack);  // the bridge deck's edges over the water
  s.Line(chL, roadBottom, chR, roadBottom, kBlack);
  const double abutTop = roadTop - (roadBottom - roadTop) * 0.6;
  const double abutBottom = roadBottom + (roadBottom - roadTop) * 0.6;
  s.BoxFilled(chL - abutW, abutTop, chL, abutBottom, kAbutment);
  s.BoxFilled(chR, abutTop, chR + abutW, abutBottom, kAbutment);

  // Flow down the channel and over both overbanks, toward and past the crossing.
  const double arrowLen = (roadTop - planTop) * 0.45;
  for (double x : {(left + chL) / 2, W / 2, (chR + right) / 2}) {
    Arrow(s, x, planTop + (roadTop - planTop) * 0.2, planTop + (roadTop - planTop) * 0.2 + arrowLen);
    Arrow(s, x, roadBottom + (planBottom - roadBottom) * 0.25,
          roadBottom + (planBottom - roadBottom) * 0.25 + arrowLen * 0.8);
  }
  const double th = s.TextHeight("A");
  Centred(s, "Left Overbank", (left + chL) / 2, planTop + th * 0.3);
  Centred(s, "Channel", W / 2, planTop + th * 0.3);
  Centred(s, "Right Overbank", (chR + right) / 2, planTop + th * 0.3);
  Centred(s, "Flow", W / 2, planBottom - th * 1.3);
  Centred(s, "Abutment", chL - abutW - s.TextWidth("Abutment") / 2 - 60, abutBottom + 30);
  Centred(s, "Abutment", chR + abutW + s.TextWidth("Abutment") / 2 + 60, abutBottom + 30);
  Centred(s, "Road", (left + chL) / 2 - W * 0.08, roadTop - th * 1.1);

  // ---- section at the bridge ----
  const double secTitle = planBottom + m * 0.8;
  s.setFontBold(true);
  Centred(s, "SECTION AT BRIDGE", W / 2, secTitle);
  s.setFontBold(false);
  const double secTop = secTitle + th * 1.6;
  const double deckTop = secTop;
  const double deckBottom = deckTop + (H - secTop) * 0.09;
  const double bankTop = deckBottom + (H - secTop) * 0.22;  // overbank ground
  const double bed = H - m - (H - secTop) * 0.18;           // channel bed
  const double waterSurface = bankTop + (bed - bankTop) * 0.25;
  const double bottom = H - m;

  // Ground: the overbanks high, the channel cut between the abutments.
  s.setFillColor(kEarth);
  s.setFillStyle(Surface::kFillDownwardDiagonal);
  s.Box(left, bankTop, chL, bottom, kEarth);
  s.Box(chR, bankTop, right, bottom, kEarth);
  s.Box(chL, bed, chR, bottom, kEarth);
  s.setFillStyle(Surface::kFillTransparent);
  // Water in the channel, between the abutments.
  s.BoxFilled(chL, waterSurface, chR, bed, kWater);
  s.Line(chL, waterSurface, chR, waterSurface, kDeepWater);
  // The abutments stand at the channel's edges and carry the deck.
  s.BoxFilled(chL - abutW, deckBottom, chL, bed, kAbutment);
  s.BoxFilled(chR, deckBottom, chR + abutW, bed, kAbutment);
  s.BoxFilled(left, deckTop, right, deckBottom, kRoad);
  s.Box(left, deckTop, right, deckBottom, kBlack);
  // The ground line over the section.
  s.setDrawWidth(2);
  s.Line(left, bankTop, chL - abutW, bankTop, kBlack);
  s.Line(chL, bed, chR, bed, kBlack);
  s.Line(chR + abutW, bankTop, right, bankTop, kBlack);
  s.setDrawWidth(1);
  Centred(s, "Bridge Deck", W / 2, deckTop + (deckBottom - deckTop - th) / 2);
  Centred(s, "Channel", W / 2, waterSurface + (bed - waterSurface - th) / 2);
  Centred(s, "Abutment", (left + chL) / 2, deckBottom + (bankTop - deckBottom - th) / 2);
  Centred(s, "Abutment", (chR + right) / 2, deckBottom + (bankTop - deckBottom - th) / 2);
}
