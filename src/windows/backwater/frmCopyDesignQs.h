#pragma once
// "Copy the Design Q's": the small modeless dialog behind the "Copy" button of
// the analysis windows that hold a design-discharge grid. It fills the calling
// window's grid with the return periods and discharges shown in one other
// window, a regression window's results or another analysis window's list.
// The copy moves grid text only: nothing is parsed or checked here; the
// caller's own compute command reads and checks the grid later.
//
// Windows take part through their code (also the index of their option):
// 0 Lara 1987, 1 Eash 2001 (sources only), 2 backwater, 3 backwater with
// overtopping, 4 floodway, 5 scour, 6 scour with overtopping. A window that
// the program does not have shows its option disabled.
#include <QPointer>
#include <functional>

#include "platform/Form.h"

class FlexGrid;
class QLabel;
class QPushButton;
class QRadioButton;

class frmCopyDesignQs : public Form {
  Q_OBJECT
 public:
  static constexpr int kOptions = 7;
  enum Code { kLara = 0, kEash = 1, kBackWater = 2, kBackWaterOT = 3, kFloodWay = 4, kScour = 5, kScourOT = 6 };

  // One window's part: its grid (column 0 return periods, column 1 discharges;
  // nullptr while the window does not exist), the rows it offers, and the
  // clear operation of a window that can be a target.
  struct Party {
    std::function<FlexGrid*()> grid;
    long rows = 8;
    std::function<void()> clear;
  };

  // Opens the dialog for the caller with that code, or re-targets an open
  // one: every option shown, Eash selected, the caller's own option hidden,
  // centred on the desktop work area, shown modeless in front.
  static void Display(int frmCalledFrom);
  // The open dialog; nullptr when none.
  static frmCopyDesignQs* Instance();

  // The part of window `code`; Invalid procedure call (5) outside 0 to 6.
  static Party PartyOf(int code);

  int CalledFrom() const { return calledFrom_; }

  QLabel* Label1;
  QRadioButton* optCopyFrom[kOptions];
  QPushButton* cmdCopy;
  QPushButton* cmdClose;

 public slots:
  // "COPY": clears the caller's grid, copies the chosen source's rows into it, unloads.
  void cmdCopy_Click();
  // "CLOSE": unloads without copying.
  void cmdClose_Click();

 protected:
  // Closing only through COPY and CLOSE: the dialog has no close box.
  void QueryUnload(bool& cancel, int unloadMode) override;

 private:
  explicit frmCopyDesignQs(QWidget* parent = nullptr);
  // Unloads the dialog: the next Display starts from the designed state.
  void Done();

  int calledFrom_ = kBackWater;
};
