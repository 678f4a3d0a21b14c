/*
 * Builds the shared plot window. The constructor places the label and buttons and connects them,
 * Host takes the control and runs the load step, and FormResize keeps the control filling the
 * client area. Printing uses the control directly, so Host must have run first.
 */
#include "windows/PlotWindowFrame.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/Twips.h"
#include "plots/PlotControl.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

PlotWindowFrame::PlotWindowFrame(QWidget* parent, const Layout& layout)
    : Form(parent), controlLeft_(layout.controlLeft), controlTop_(layout.controlTop) {
  setWindowFlag(Qt::Window, true);
  kit::ApplyWindowFont(this);
  setCaption(layout.caption);
  if (!layout.label.isEmpty()) Label1 = kit::Label(this, layout.label, layout.labelLeft, layout.labelTop);
  cmdPrintThePlot = kit::Button(this, "Print the Plot", layout.printLeft, layout.printTop, layout.printWidth, 375);
  cmdPrintThePlot->setObjectName(layout.printName);
  cmdClose = kit::Button(this, "Close", layout.closeLeft, layout.closeTop, 1335, 375);
  cmdClose->setObjectName("cmdClose");
  connect(cmdPrintThePlot, &QPushButton::clicked, this, [this] { cmdPrintThePlot_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

PlotWindowFrame::~PlotWindowFrame() = default;

void PlotWindowFrame::Host(PlotControl* control) {
  control_ = control;
  // The 1000 x 1000 twips size is only a start; FormResize runs after the window has its size and
  // stretches the control to fit.
  Twips::SetGeometry(control_, controlLeft_, controlTop_, 1000, 1000);
  SizeToWorkArea();
  FormResize();
}

void PlotWindowFrame::FormResize() {
  // Resize events can arrive before Host gives the window its control.
  if (!control_) return;
  kit::RunResize([this] {
    // While the window is minimized, the control keeps its last size.
    if (isMinimized()) return;
    // The control stays 100 twips inside the right and bottom edges, and max keeps its size from
    // going negative when the window is smaller than the control's offset.
    Twips::Resize(control_, std::max(0.0, ScaleWidth() - Twips::Left(control_) - 100),
                  std::max(0.0, ScaleHeight() - Twips::Top(control_) - 100));
  });
}

void PlotWindowFrame::cmdPrintThePlot_Click() {
  kit::RunCommand(this, [this] {
    control_->setToPrinter(true);
    DrawPlot();
  });
}

void PlotWindowFrame::cmdClose_Click() { HideForm(); }
