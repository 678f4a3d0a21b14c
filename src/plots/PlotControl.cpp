#include "plots/PlotControl.h"

#include <QResizeEvent>

#include "platform/PrinterSurface.h"

PlotControl::PlotControl(QWidget* parent) : QWidget(parent), plot_(new PictureBox(this)) {
  plot_->setGeometry(0, 0, width(), height());
}

void PlotControl::ClearThePlot() { ScreenTarget().Cls(); }

Surface& PlotControl::Target() { return toPrinter_ ? PaperTarget() : ScreenTarget(); }

Surface& PlotControl::ScreenTarget() { return screenOverride_ ? *screenOverride_ : *plot_; }

Surface& PlotControl::PaperTarget() { return paperOverride_ ? *paperOverride_ : Printer(); }

void PlotControl::RedirectForTests(Surface* screen, Surface* paper) {
  screenOverride_ = screen;
  paperOverride_ = paper;
}

void PlotControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  plot_->setGeometry(0, 0, width(), height());
}
