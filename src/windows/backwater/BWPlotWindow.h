#pragma once
// The frame the three backwater plot windows share: an ordinary sizable
// top-level window with a caption label, "Print the Plot" and "Close" above
// one water-surface plot control that fills the rest of the window. The
// windows draw nothing by themselves: the backwater window's plot commands
// hand the control its result and relation, draw it and show the window.
// "Print the Plot" draws the same result again on the program's printer;
// "Close" and the close box hide the window, which keeps its size, place,
// drawing and the control's objects.
#include <QString>

#include "platform/Form.h"

class QLabel;
class QPushButton;
class WaterSurfacePlot;

class BWPlotWindow : public Form {
  Q_OBJECT
 public:
  ~BWPlotWindow() override;

  QLabel* Label1;
  QPushButton* cmdPrintThePlot;
  QPushButton* cmdClose;

  // The hosted plot control.
  WaterSurfacePlot* Control() const { return control_; }
  // Draws the control's current result on its target (the screen, or the
  // printer when its ToPrinter is set).
  virtual void PlotTheData2() = 0;

 public slots:
  void cmdPrintThePlot_Click();
  void cmdClose_Click();

 protected:
  struct Layout {
    QString caption;
    QString label;
    double labelLeft;
    double printLeft;
    double closeLeft;
    double controlLeft;
  };
  // parent: the main window (the plot window stays a window of its own).
  BWPlotWindow(QWidget* parent, const Layout& layout);
  // Places the control (created by the window) at its designed place, then
  // sizes and places the window from the desktop work area (the load step).
  void Host(WaterSurfacePlot* control);

  void FormResize() override;
  void showEvent(QShowEvent* e) override;

 private:
  WaterSurfacePlot* control_ = nullptr;
  double controlLeft_;
  // The place and size the load step gave, kept until the first show: a window
  // that has never been shown has no frame yet, so its outer size is set again
  // once the frame is there.
  bool shownOnce_ = false;
  double loadLeft_ = 0, loadTop_ = 0, loadWidth_ = 0, loadHeight_ = 0;
};
