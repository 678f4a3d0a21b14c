/*
 * Runs the "Copy the Design Q's" dialog. Display creates the single dialog or re-targets the open
 * one, which is held in a guarded pointer. It enables each option whose window exists now, hides
 * the caller's own option, then centres the dialog. PartyOf maps a window code to a Party whose
 * grid accessor looks the window up at each call. COPY clears the caller's grid, copies columns 0
 * and 1 as text and unloads, while CLOSE only unloads.
 */
#include "windows/backwater/frmCopyDesignQs.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/valley/frmFloodWay.h"

namespace kit = InputWindowKit;

namespace {
// The QPointer turns null when the WA_DeleteOnClose dialog is destroyed, so Instance and Display
// never see a destroyed dialog.
QPointer<frmCopyDesignQs> gDialog;

// Indexed by Code, so option i carries the caption of window i.
constexpr const char* kCaptions[frmCopyDesignQs::kOptions] = {
    "USGS - Lara - 1987 form",
    "USGS -Eash - 2001 form",
    "Bridge Backwater without Overtopping form",
    "Bridge Backwater with Overtopping form",
    "Valley Floodway form",
    "Scour without Overtopping  form",
    "Scour with Overtopping  form",
};

// A window with a design-discharge grid: a source of eight rows and a target.
template <class W>
frmCopyDesignQs::Party DesignQWindow() {
  frmCopyDesignQs::Party p;
  // The window is looked up at each call rather than captured, because it may be created or closed
  // between Display and COPY.
  p.grid = [] { return W::Instance() ? W::Instance()->grdDesignQs : nullptr; };
  // As a source this bounds the rows copied; as a target the destination grid's own size bounds
  // them instead.
  p.rows = 8;
  p.clear = [] {
    if (W* w = W::Instance()) w->ClearDesignQGrid();
  };
  return p;
}

// A regression window: a source of its return periods and discharges.
template <class W>
frmCopyDesignQs::Party RegressionWindow(long rows) {
  frmCopyDesignQs::Party p;
  // No clear is set, so a regression window can only be a source; Display refuses codes 0 and 1 as
  // callers.
  p.grid = [] { return W::Instance() ? W::Instance()->grdQs : nullptr; };
  p.rows = rows;
  return p;
}

}  // namespace

frmCopyDesignQs::Party frmCopyDesignQs::PartyOf(int code) {
  switch (code) {
    case kLara:
      // Lara offers 6 rows and Eash 8.
      return RegressionWindow<frmUSGSLara1987>(6);
    case kEash:
      return RegressionWindow<frmUSGSEash2001>(8);
    case kBackWater:
      return DesignQWindow<frmBackWater>();
    case kFloodWay:
      return DesignQWindow<frmFloodWay>();
    case kBackWaterOT:
      return DesignQWindow<frmBackWaterOT>();
    case kScour:
      return DesignQWindow<frmScour>();
    case kScourOT:
      return DesignQWindow<frmScourOT>();
    default:
      rt::Fail(rt::kInvalidProcedureCall);
  }
}

frmCopyDesignQs::frmCopyDesignQs(QWidget* parent) : Form(parent) {
  setObjectName("frmCopyDesignQs");
  // Closing destroys the dialog, which nulls gDialog, so the next Display builds it afresh in its
  // designed state.
  setAttribute(Qt::WA_DeleteOnClose);
  // A dialog of its own without a control box: COPY and CLOSE are the only ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setCaption("Copy the Design Q's");
  QFont f = font();
  f.setFamilies({"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(12);
  setFont(f);
  // The bold copy goes to the label, options and buttons; the dialog's own font stays regular.
  f.setBold(true);

  Label1 = kit::Label(this, "Copy the Design Q's from:", 360, 240);
  Label1->setFont(f);
  Label1->adjustSize();
  for (int i = 0; i < kOptions; ++i) {
    optCopyFrom[i] = new QRadioButton(kCaptions[i], this);
    optCopyFrom[i]->setObjectName(QString("optCopyFrom%1").arg(i));
    optCopyFrom[i]->setFont(f);
    // Positions are in twips, with each option 600 below the previous one: option 6 sits at 840 +
    // 6 × 600 = 4440 and ends at 4860, above the buttons at 5400.
    kit::Place(optCopyFrom[i], 720, 840 + i * 600, 7800, 420);
  }
  optCopyFrom[0]->setChecked(true);
  cmdCopy = kit::Button(this, "COPY", 1800, 5400, 2055, 615);
  cmdCopy->setObjectName("cmdCopy");
  cmdCopy->setFont(f);
  cmdClose = kit::Button(this, "CLOSE", 5160, 5400, 2055, 615);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setFont(f);
  connect(cmdCopy, &QPushButton::clicked, this, &frmCopyDesignQs::cmdCopy_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmCopyDesignQs::cmdClose_Click);
  Move(0, 0, 9240, 7440);
}

frmCopyDesignQs* frmCopyDesignQs::Instance() { return gDialog.data(); }

void frmCopyDesignQs::Display(int frmCalledFrom) {
  // Only window codes 2 to 6 may call, since only those parties have a clear for the target grid.
  if (frmCalledFrom < kBackWater || frmCalledFrom >= kOptions) rt::Fail(rt::kInvalidProcedureCall);
  if (!gDialog) gDialog = new frmCopyDesignQs(MDIMain::Instance());
  frmCopyDesignQs& d = *gDialog;
  d.calledFrom_ = frmCalledFrom;
  for (int i = 0; i < kOptions; ++i) {
    d.optCopyFrom[i]->setVisible(true);
    // Enabled only while that window exists at this moment.
    d.optCopyFrom[i]->setEnabled(PartyOf(i).grid() != nullptr);
  }
  d.optCopyFrom[kEash]->setChecked(true);
  // The hidden caller option is skipped by cmdCopy's isHidden test, even if it stays checked from
  // an earlier call.
  d.optCopyFrom[frmCalledFrom]->setVisible(false);
  // Eash first; while the program has no Eash window, the first source it has.
  if (!d.optCopyFrom[kEash]->isEnabled()) {
    // This picks the first enabled option other than the caller. If none exists, Eash stays
    // checked but disabled, and COPY then finds no source and copies nothing.
    for (int i = 0; i < kOptions; ++i) {
      if (i != frmCalledFrom && d.optCopyFrom[i]->isEnabled()) {
        d.optCopyFrom[i]->setChecked(true);
        break;
      }
    }
  }
  // Shown first: the outer size is known once the window has its frame.
  d.show();
  const TwipsRect wa = WorkArea();
  // For example, a work area 19200 twips wide and a dialog 9240 wide give a left edge of (19200 −
  // 9240) / 2 = 4980 plus the area's left.
  d.Move((wa.width - d.Width()) / 2 + wa.left, (wa.height - d.Height()) / 2 + wa.top, d.Width(), d.Height());
  d.raise();
  d.activateWindow();
}

void frmCopyDesignQs::cmdCopy_Click() {
  // Any failure is shown number-first, and Done still runs after it, so a failed copy also unloads
  // the dialog.
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] {
    int source = -1;
    for (int i = 0; i < kOptions; ++i)
      if (optCopyFrom[i]->isChecked() && optCopyFrom[i]->isEnabled() && !optCopyFrom[i]->isHidden()) source = i;
    // With no usable option the Party has no grid function, so src stays nullptr.
    const Party from = source >= 0 ? PartyOf(source) : Party{};
    const Party to = PartyOf(calledFrom_);
    FlexGrid* src = from.grid ? from.grid() : nullptr;
    FlexGrid* dst = to.grid();
    if (src && dst) {
      // Clearing first leaves the rows beyond the copied count blank instead of holding the old
      // values.
      to.clear();
      // Never outside either grid, whatever their sizes.
      const long rows = std::min({from.rows, src->Rows() - 1, dst->Rows() - 1});
      // Row 0 holds the headings and is never copied; column 0 is the return period and column 1
      // the discharge.
      for (long r = 1; r <= rows; ++r)
        for (long c = 0; c <= 1; ++c)
          if (c < src->Cols() && c < dst->Cols()) dst->setTextMatrix(r, c, src->TextMatrix(r, c));
    }
  });
  Done();
}

void frmCopyDesignQs::cmdClose_Click() { Done(); }

void frmCopyDesignQs::Done() { Unload(); }

void frmCopyDesignQs::QueryUnload(bool& cancel, int unloadMode) {
  // The window manager's close (Alt+F4) is ignored like a missing close box.
  cancel = unloadMode == vbFormControlMenu && !ProgramEnding();
}
