#pragma once
// The frame every plot window shares: an ordinary sizable top-level window
// with an optional caption label, "Print the Plot" and "Close" above one plot
// control that fills the rest of the window. The windows draw nothing by
// themselves: their host window's plot commands hand the control its data,
// draw it and show the window. "Print the Plot" draws the same data again on
// the program's printer; "Close" and the close box hide the window, which
// keeps its size, place, drawing and the control's objects. A window that is
// discarded on closing instead (created again by its next plot) deletes itself
// on close and overrides cmdClose_Click and QueryUnload.
//
// A window built on the frame creates its control, passes it to Host and says
// how the control draws (DrawPlot). It states only its own layout: caption,
// label, the places of the buttons and the control.
#include <QPointer>
#include <QString>

#include "platform/Form.h"

class QLabel;
class QPushButton;
class PlotControl;

class PlotWindowFrame : public Form {
  Q_OBJECT
 public:
  ~PlotWindowFrame() override;

  QLabel* Label1 = nullptr;  // nullptr in a window without a label
  QPushButton* cmdPrintThePlot;
  QPushButton* cmdClose;

  // The hosted plot control.
  PlotControl* Control() const { return control_; }
  // Draws the control's current data on its target (the screen, or the
  // printer when its ToPrinter is set).
  virtual void DrawPlot() = 0;

 public slots:
  // Busy pointer, ToPrinter set, DrawPlot; a failure shows the "ERROR" box.
  void cmdPrintThePlot_Click();
  // Hides the window.
  virtual void cmdClose_Click();

 protected:
  // Places in twips within the client area.
  struct Layout {
    QString caption;
    QString label;  // "" for no label
    double labelLeft = 0, labelTop = 0;
    double printLeft = 0, printTop = 0;
    double closeLeft = 0, closeTop = 0;
    double controlLeft = 0, controlTop = 0;
    double printWidth = 1275;
    const char* printName = "cmdPrintThePlot";
  };
  // parent: the main window (the plot window stays a window of its own).
  PlotWindowFrame(QWidget* parent, const Layout& layout);
  // Places the control (created by the window) at its designed place, then
  // sizes and places the window from the desktop work area (the load step).
  void Host(PlotControl* control);

  void FormResize() override;

 private:
  PlotControl* control_ = nullptr;
  double controlLeft_, controlTop_;
};

// A plot window of which the program keeps one: W derives from
// PlotWindowOf<W> and registers itself with setInstance in its constructor.
template <class W>
class PlotWindowOf : public PlotWindowFrame {
 public:
  // The window the program uses; nullptr until it is loaded, and after a
  // window that discards itself on closing was closed.
  static W* Instance() { return instance_.data(); }
  // The window, loaded (created, sized and placed, hidden) when it is not
  // yet; owner: the window it belongs to (it stays a window of its own).
  static W& Load(QWidget* owner = nullptr) {
    if (!instance_) new W(owner);
    return *instance_;
  }

 protected:
  using PlotWindowFrame::PlotWindowFrame;
  static void setInstance(W* w) { instance_ = w; }

 private:
  inline static QPointer<W> instance_;
};
