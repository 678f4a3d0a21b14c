/*
 * Keeps at most one scour plot window in existence: the constructor lays out the frame, hosts a
 * UCScourPlot and records itself in gWindow. Load returns that window or builds a new one, and
 * Instance returns it or nullptr.
 */
#include "windows/scour/frmScourPlot.h"

#include <QLabel>
#include <QPointer>

#include "plots/input/UCScourPlot.h"

namespace {
// QPointer clears itself when the window is deleted on close, so Load builds a fresh window
// instead of returning a dangling one.
QPointer<frmScourPlot> gWindow;
}  // namespace

frmScourPlot::frmScourPlot(QWidget* parent)
    : PlotWindowFrame(parent, [] {
        Layout l;
        l.caption = "Scour - Bridge";
        l.label = "Scour";
        l.labelLeft = 180;
        l.labelTop = 210;
        l.printLeft = 2985;
        l.printTop = 150;
        l.closeLeft = 4485;
        l.closeTop = 150;
        l.controlLeft = 105;
        l.controlTop = 690;
        return l;
      }()) {
  setObjectName("frmScourPlot");
  setAttribute(Qt::WA_DeleteOnClose, true);
  QFont f = Label1->font();
  f.setFamilies({"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(9.75);
  Label1->setFont(f);
  Label1->adjustSize();
  UCScourPlot1 = new UCScourPlot(this);
  UCScourPlot1->setObjectName("UCScourPlot1");
  Host(UCScourPlot1);
  gWindow = this;
}

frmScourPlot* frmScourPlot::Instance() { return gWindow.data(); }

frmScourPlot& frmScourPlot::Load(QWidget* owner) {
  // The constructor stores the new window in gWindow, so the dereference below refers to it.
  if (!gWindow) new frmScourPlot(owner);
  return *gWindow;
}

void frmScourPlot::SetOTLabel(bool OverTop) {
  Label1->setText("Scour - NO Overtopping");
  if (OverTop) Label1->setText("Scour - WITH Overtopping");
  Label1->adjustSize();
}

void frmScourPlot::DrawPlot() { UCScourPlot1->PlotTheData2(true); }

void frmScourPlot::cmdClose_Click() { Unload(); }

void frmScourPlot::QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
