/*
 * Builds the scour plot window from a fixed twips layout and hosts its scour control in it. The
 * window deletes itself on close. SetOTLabel only changes the label text, and DrawPlot hands the
 * drawing to the control.
 */
#include "windows/scour/frmScourPlot.h"

#include <QLabel>

#include "windows/input/InputWindowKit.h"

PlotWindowFrame::Layout frmScourPlot::ScourLayout() {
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
}

frmScourPlot::frmScourPlot(QWidget* parent) : PlotWindowOf<frmScourPlot>(parent, ScourLayout()) {
  setObjectName("frmScourPlot");
  setAttribute(Qt::WA_DeleteOnClose, true);
  Label1->setObjectName("Label1");
  InputWindowKit::SetFont(Label1, 9.75);
  Label1->adjustSize();
  UCScourPlot1 = new UCScourPlot(this);
  UCScourPlot1->setObjectName("UCScourPlot1");
  Host(UCScourPlot1);
  setInstance(this);
}

frmScourPlot::~frmScourPlot() = default;

void frmScourPlot::SetOTLabel(bool OverTop) {
  // The no-overtopping text is set first and replaced only when OverTop is true. adjustSize then
  // refits the label to whichever text it holds.
  Label1->setText(kNoOvertopping);
  if (OverTop) Label1->setText(kWithOvertopping);
  Label1->adjustSize();
}

void frmScourPlot::DrawPlot() { UCScourPlot1->PlotTheData2(true); }

void frmScourPlot::cmdClose_Click() { Unload(); }

// Leaves cancel untouched, so no close is ever refused.
void frmScourPlot::QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
