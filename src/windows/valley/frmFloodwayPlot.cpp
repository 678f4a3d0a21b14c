/*
 * Builds the floodway plot window from a fixed layout of print button, close button and control
 * position, then hosts one UCFloodwayPlot that does all the drawing.
 */
#include "windows/valley/frmFloodwayPlot.h"

PlotWindowFrame::Layout frmFloodwayPlot::FloodwayLayout() {
  Layout l;
  l.caption = "Valley Floodway Plot";
  l.printLeft = 180;
  l.printTop = 60;
  l.closeLeft = 1680;
  l.closeTop = 60;
  l.controlLeft = 120;
  l.controlTop = 540;
  return l;
}

frmFloodwayPlot::frmFloodwayPlot(QWidget* parent) : PlotWindowOf<frmFloodwayPlot>(parent, FloodwayLayout()) {
  setObjectName("frmFloodwayPlot");
  UCFloodwayPlot1 = new UCFloodwayPlot(this);
  UCFloodwayPlot1->setObjectName("UCFloodwayPlot1");
  Host(UCFloodwayPlot1);
  setInstance(this);
}

frmFloodwayPlot::~frmFloodwayPlot() = default;

// Redrawing is handed entirely to the hosted control.
void frmFloodwayPlot::DrawPlot() { UCFloodwayPlot1->PlotTheData(); }
