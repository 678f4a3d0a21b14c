#pragma once
// The base of every plot control: one white picture box `Plot` stretched over
// the control, and the `ToPrinter` switch that sends the next drawing to one
// landscape page of the program's printer instead. The control never resets
// ToPrinter: it keeps the value its host last gave it.
#include <QWidget>
#include <string>

#include "platform/PictureBox.h"

class Surface;

class PlotControl : public QWidget {
  Q_OBJECT
 public:
  explicit PlotControl(QWidget* parent = nullptr);

  PictureBox* Plot() const { return plot_; }

  bool ToPrinter() const { return toPrinter_; }
  void setToPrinter(bool value) { toPrinter_ = value; }

  // Clears the picture.
  void ClearThePlot();

  // The surface the next drawing goes to: the printer when ToPrinter is set,
  // else the picture. A print job is named after its page's title, which is
  // the name a PDF file is proposed under.
  Surface& Target(const std::string& title = "");
  Surface& ScreenTarget();
  Surface& PaperTarget(const std::string& title = "");

  // Tests: draw on these surfaces in place of the picture box and the printer
  // (nullptr puts the real one back).
  void RedirectForTests(Surface* screen, Surface* paper);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  PictureBox* plot_;
  bool toPrinter_ = false;
  Surface* screenOverride_ = nullptr;
  Surface* paperOverride_ = nullptr;
};
