#pragma once
// The editing behaviour the data grids of the input and analysis windows share:
// Delete blanks the selected block, Ctrl+C copies it to the clipboard and
// Ctrl+V pastes the clipboard into it (Ctrl alone: Ctrl+Shift+C does nothing),
// letters from "E" on are refused while a cell is edited, a finished edit must
// be a number (or blank), and the right button opens the main window's Edit
// menu on the grid.
//
// Text that Delete or Paste puts into cells passes neither the letter filter
// nor the numeric check: the check of the model object a command builds from
// the grid catches it.
//
// A window attaches one InputGridEdit to each grid with the options that grid
// has; the window's own handlers (grdXSection_KeyDown ...) are the slots here.
#include <QObject>
#include <functional>
#include <string>

class FlexGrid;

class InputGridEdit : public QObject {
  Q_OBJECT
 public:
  enum class DeleteMode {
    None,          // Delete does nothing
    Block,         // a first row or column below 0 is taken as 1
    ResultsBlock,  // a first row or column below 1 is taken as 1 (column 0 holds labels)
    AllColumns,    // a grid without a fixed column: a first column below 0 is taken as 0, a first row below 0 as 1
  };
  struct Options {
    DeleteMode del = DeleteMode::Block;
    bool copy = true;
    bool paste = true;
    // Copy and paste run again when the C or V key is released with Ctrl alone held.
    bool keyUpRepeat = false;
    // The letter filter acts on cells at row >= 1 and column >= this; -1: no filter.
    long letterFilterFirstCol = 1;
    // "Value entered can not be evaluated as a number. Please re-enter."
    bool numericCheck = false;
    // The numeric check acts on cells at row >= 1 and column >= this.
    long numericCheckFirstCol = 1;
    // Right button: the Edit menu with renumbering of column 0.
    bool rightButtonMenu = false;
    bool renumberRows = true;
  };
  // A grid whose fixed column 0 numbers its rows (the point grids) grows to
  // take a pasted text with more rows than remain below the first selected
  // row; grids without that column (the design-discharge list, results) keep
  // their size.
  bool GrowsOnPaste() const;

  static constexpr int kKeyDelete = 46;
  static constexpr int kKeyC = 67;
  static constexpr int kKeyV = 86;
  static constexpr int kShiftCtrl = 2;
  static constexpr const char* kNotANumber = "Value entered can not be evaluated as a number. Please re-enter.";

  InputGridEdit(FlexGrid* grid, const Options& options, QObject* parent = nullptr);

  FlexGrid* Grid() const { return grid_; }
  const Options& options() const { return options_; }

  // How a failure of the key handling (most likely the clipboard held by
  // another program) is reported; the default box reads "<description>, <number>"
  // without a title.
  std::function<void(int number, const std::string& description)> onKeyFailure;
  // Opens the Edit menu on this grid at a place in the grid (pixels). Installed
  // once by the main window; without it the right button does nothing.
  static void setContextMenuOpener(std::function<void(FlexGrid* grid, bool renumberRows, int x, int y)> opener);

  // The behaviours one by one, for windows that call them from handlers of their own.
  static void DeleteSelection(FlexGrid& grid, DeleteMode mode);
  static void CopySelection(FlexGrid& grid);
  // The clipboard into the selection of a grid that keeps its rows; report: say
  // in a box how many rows fell below its last row.
  static void PasteIntoSelection(FlexGrid& grid, bool report = true);
  // Paste as this grid does it; report: say in a box how many rows the grid's
  // bound kept out (the key-up repeat of a paste stays quiet).
  void Paste(bool report);
  static bool IsFilteredLetter(int keyAscii);

 public slots:
  void KeyDown(int& keyCode, int shift);
  void KeyUp(int& keyCode, int shift);
  void KeyPressEdit(long row, long col, int& keyAscii);
  void ValidateEdit(long row, long col, bool& cancel);
  void MouseDown(int button, int shift, double x, double y);

 private:
  void RunGuarded(const std::function<void()>& body);
  FlexGrid* grid_;
  Options options_;
};
