/*
 * Builds the overflow plot window in code: two buttons and the plot control placed in twips, with
 * a plot that stretches on resize. Printing switches the control to the printer and to the full
 * picture before PlotTheData runs. Any failure becomes an error message once the busy pointer is
 * gone.
 */
#include "plots/input/frmRoadGradeOTPlot.h"

#include <QPushButton>
#include <algorithm>
#include <exception>
#include <string>

#include "platform/BusyPointer.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plots/input/UCRoadGradeOF.h"
#include "runtime/RuntimeFailure.h"

frmRoadGradeOTPlot::frmRoadGradeOTPlot(QWidget* parent) : Form(parent) {
  setCaption("Road Grade Overflow Plot");
  cmdSendToPrinter = new QPushButton("Print the Plot", this);
  cmdClose = new QPushButton("Close", this);
  UCRoadGradeOF1 = new UCRoadGradeOF(this);
  Twips::SetGeometry(cmdSendToPrinter, 300, 120, 1455, 375);
  Twips::SetGeometry(cmdClose, 1920, 120, 1335, 375);
  Twips::SetGeometry(UCRoadGradeOF1, 120, 600, 8235, 5235);
  Move(60, 450, 12420, 8085);
  connect(cmdSendToPrinter, &QPushButton::clicked, this, &frmRoadGradeOTPlot::cmdSendToPrinter_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmRoadGradeOTPlot::cmdClose_Click);
}

void frmRoadGradeOTPlot::Form_Load() { SizeToWorkArea(); }

void frmRoadGradeOTPlot::FormResize() {
  // The plot keeps its place and ends 100 twips inside the client area.
  const double width = std::max(0.0, ScaleWidth() - Twips::Left(UCRoadGradeOF1) - 100);
  const double height = std::max(0.0, ScaleHeight() - Twips::Top(UCRoadGradeOF1) - 100);
  Twips::Resize(UCRoadGradeOF1, width, height);
}

void frmRoadGradeOTPlot::cmdSendToPrinter_Click() {
  std::string error;
  {
    BusyPointer busy(this);
    try {
      // PlotTheData reads both settings, so they must be set before it runs. A print always draws
      // the full picture, never the profile alone.
      UCRoadGradeOF1->setToPrinter(true);
      UCRoadGradeOF1->setPlotProfileOnly(false);
      UCRoadGradeOF1->PlotTheData();
    } catch (const rt::RuntimeFailure& e) {
      // A RuntimeFailure reports its own number and description. Any other exception is reported
      // under number 0.
      error = "Error Number: " + std::to_string(e.number) + ", " + e.description;
    } catch (const std::exception& e) {
      error = std::string("Error Number: 0, ") + e.what();
    }
  }
  // The pointer is back to normal before the box shows.
  if (!error.empty()) Messages::Show(error, "ERROR");
}

void frmRoadGradeOTPlot::cmdClose_Click() { HideForm(); }
