/*
 * The same frame for the backwater plot windows, with fixed tops: buttons at 60 twips, label at
 * 180 and control at 540. Host also records the place and size the load step gave, and the first
 * showEvent applies them again. FormResize keeps the control filling the window.
 */
#include "windows/backwater/BWPlotWindow.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/Twips.h"
#include "plots/profiles/WaterSurfacePlot.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
constexpr double kControlTop = 540;
constexpr double kButtonTop = 60;
}  // namespace

BWPlotWindow::BWPlotWindow(QWidget* parent, const Layout& layout)
    : Form(parent), controlLeft_(layout.controlLeft) {
  setWindowFlag(Qt::Window, true);
  kit::ApplyWindowFont(this);
  setCaption(layout.caption);
  Label1 = kit::Label(this, layout.label, layout.labelLeft, 180);
  cmdPrintThePlot = kit::Button(this, "Print the Plot", layout.printLeft, kButtonTop, 1275, 375);
  cmdPrintThePlot->setObjectName("cmdPrintThePlot");
  cmdClose = kit::Button(this, "Close", layout.closeLeft, kButtonTop, 1335, 375);
  cmdClose->setObjectName("cmdClose");
  connect(cmdPrintThePlot, &QPushButton::clicked, this, [this] { cmdPrintThePlot_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

BWPlotWindow::~BWPlotWindow() = default;

void BWPlotWindow::Host(WaterSurfacePlot* control) {
  control_ = control;
  Twips::SetGeometry(control_, controlLeft_, kControlTop, 1000, 1000);
  SizeToWorkArea();
  // These are read right after SizeToWorkArea, before anything else can move the window.
  loadLeft_ = Left();
  loadTop_ = Top();
  loadWidth_ = Width();
  loadHeight_ = Height();
  FormResize();
}

void BWPlotWindow::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  // Later shows keep whatever place and size the user has given the window.
  if (shownOnce_) return;
  shownOnce_ = true;
  Move(loadLeft_, loadTop_, loadWidth_, loadHeight_);
}

void BWPlotWindow::FormResize() {
  if (!control_) return;
  kit::RunResize([this] {
    if (isMinimized()) return;
    // The control stays 100 twips clear of the right and bottom edges, and its size never goes
    // below zero.
    Twips::Resize(control_, std::max(0.0, ScaleWidth() - Twips::Left(control_) - 100),
                  std::max(0.0, ScaleHeight() - Twips::Top(control_) - 100));
  });
}

void BWPlotWindow::cmdPrintThePlot_Click() {
  kit::RunCommand(this, [this] {
    // After the control is switched to the printer, PlotTheData2 draws the same result that is on
    // the screen.
    control_->setToPrinter(true);
    PlotTheData2();
  });
}

void BWPlotWindow::cmdClose_Click() { HideForm(); }
