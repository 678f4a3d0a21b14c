#include "plots/PlotControl.h"

#include <QResizeEvent>

#include "platform/PrinterSurface.h"

PlotControl::PlotControl(QWidget* parent) : QWidget(parent), plot_(new PictureBox(this)) {
  plot_->setGeometry(0, 0, width(), height());
}

void PlotControl::ClearThePlot() { ScreenTarget().Cls(); }

Surface& PlotControl::Target(const std::string& title) { return toPrinter_ ? PaperTarget(title) : ScreenTarget(); }

Surface& PlotControl::ScreenTarget() {
  if (screenOverride_) return *screenOverride_;
  // A host may draw before its window was ever shown, when the resize of the
  // control has not yet reached the picture: the picture takes its size now.
  if (plot_->size() != size()) plot_->setGeometry(0, 0, width(), height());
  return *plot_;
}

Surface& PlotControl::PaperTarget(const std::string& title) {
  if (paperOverride_) return *paperOverride_;
  PrinterSurface& printer = Printer();
  if (!title.empty() && !printer.Printing()) printer.setDocName(title);
  return printer;
}

void PlotControl::RedirectForTests(Surface* screen, Surface* paper) {
  screenOverride_ = screen;
  paperOverride_ = paper;
}

void PlotControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  plot_->setGeometry(0, 0, width(), height());
}
