/*
 * Gives a grid its shared editing behaviour by connecting only the grid signals that its Options
 * enable. By default the object is parented to the grid, so it lives as long as the grid does. Key
 * handling runs inside RunGuarded, which reports a failure through onKeyFailure or a
 * description-first box. Paste chooses a growing or fixed-size paste through GrowsOnPaste. A right
 * click calls one opener shared by every instance.
 */
#include "windows/input/InputGridEdit.h"

#include <utility>

#include "app/ErrorBox.h"
#include "app/modGridEdit.h"
#include "platform/Clipboard.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace {
std::function<void(FlexGrid*, bool, int, int)>& Opener() {
  // A function-local static, so there is one opener for all grids and it is built on first use.
  static std::function<void(FlexGrid*, bool, int, int)> opener;
  return opener;
}
}  // namespace

InputGridEdit::InputGridEdit(FlexGrid* grid, const Options& options, QObject* parent)
    : QObject(parent ? parent : static_cast<QObject*>(grid)), grid_(grid), options_(options) {
  connect(grid_, &FlexGrid::KeyDown, this, &InputGridEdit::KeyDown);
  if (options_.keyUpRepeat) connect(grid_, &FlexGrid::KeyUp, this, &InputGridEdit::KeyUp);
  if (options_.letterFilterFirstCol >= 0) connect(grid_, &FlexGrid::KeyPressEdit, this, &InputGridEdit::KeyPressEdit);
  if (options_.numericCheck) connect(grid_, &FlexGrid::ValidateEdit, this, &InputGridEdit::ValidateEdit);
  if (options_.rightButtonMenu) connect(grid_, &FlexGrid::MouseDown, this, &InputGridEdit::MouseDown);
}

void InputGridEdit::setContextMenuOpener(std::function<void(FlexGrid*, bool, int, int)> opener) {
  Opener() = std::move(opener);
}

void InputGridEdit::DeleteSelection(FlexGrid& grid, DeleteMode mode) {
  if (mode == DeleteMode::None) return;
  long row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  grid.GetSelection(row1, col1, row2, col2);
  // AllColumns: a selection starting at column −1 starts at 0, because this grid has no fixed
  // label column.
  if (mode == DeleteMode::AllColumns) {
    if (row2 < 1 || col2 < 0) return;
    if (col1 < 0) col1 = 0;
    if (row1 < 0) row1 = 1;
    grid.ClearRange(row1, col1, row2, col2);
    return;
  }
  if (row2 < 1 || col2 < 1) return;
  // With Block the floor is 0, so a first column of −1 becomes 1 and 0 stays 0. With ResultsBlock
  // a first column of 0 also becomes 1, keeping the label column.
  const long floor = mode == DeleteMode::ResultsBlock ? 1 : 0;
  if (col1 < floor) col1 = 1;
  if (row1 < floor) row1 = 1;
  // The grid never blanks its fixed cells, so point numbers and headings stay.
  grid.ClearRange(row1, col1, row2, col2);
}

void InputGridEdit::CopySelection(FlexGrid& grid) {
  // The clipboard is emptied first, so it ends up holding only the selection's text.
  Clipboard::Clear();
  Clipboard::SetText(grid.Clip());
}

void InputGridEdit::PasteIntoSelection(FlexGrid& grid, bool report) {
  modGridEdit::PasteIntoFixedGrid(grid, Clipboard::GetText(), report);
}

// Growing needs the fixed column 0 that numbers the rows; without it the paste keeps the grid's
// size.
bool InputGridEdit::GrowsOnPaste() const { return options_.renumberRows && grid_->FixedCols() >= 1; }

void InputGridEdit::Paste(bool report) {
  if (GrowsOnPaste())
    modGridEdit::PasteIntoNumberedGrid(*grid_, Clipboard::GetText(), report);
  else
    PasteIntoSelection(*grid_, report);
}

bool InputGridEdit::IsFilteredLetter(int keyAscii) {
  // Two ASCII ranges are refused, uppercase E to Z and lowercase a to z; digits, signs and the
  // decimal point lie below 69 and pass.
  return (keyAscii >= 69 && keyAscii <= 90) || (keyAscii >= 97 && keyAscii <= 122);
}

void InputGridEdit::RunGuarded(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    const app::ErrorInfo e = app::CurrentError();
    if (onKeyFailure)
      onKeyFailure(e.number, e.description);
    else
      app::ShowError(app::ErrorStyle::kDescriptionFirst, e);
  }
}

void InputGridEdit::KeyDown(int& keyCode, int shift) {
  const int key = keyCode;
  RunGuarded([&] {
    if (key == kKeyDelete) {
      DeleteSelection(*grid_, options_.del);
    } else if (key == kKeyC && shift == kShiftCtrl && options_.copy) {
      CopySelection(*grid_);
    } else if (key == kKeyV && shift == kShiftCtrl && options_.paste) {
      Paste(true);
    }
  });
}

void InputGridEdit::KeyUp(int& keyCode, int shift) {
  if (!options_.keyUpRepeat) return;
  const int key = keyCode;
  RunGuarded([&] {
    if (key == kKeyC && shift == kShiftCtrl && options_.copy) {
      CopySelection(*grid_);
    } else if (key == kKeyV && shift == kShiftCtrl && options_.paste) {
      // The repeat on key release passes report false, so the same paste never reports its box
      // twice.
      Paste(false);
    }
  });
}

void InputGridEdit::KeyPressEdit(long row, long col, int& keyAscii) {
  if (options_.letterFilterFirstCol < 0) return;
  // Setting keyAscii to 0 discards the key; heading row 0 and the columns before the first
  // filtered one take any key.
  if (row >= 1 && col >= options_.letterFilterFirstCol && IsFilteredLetter(keyAscii)) keyAscii = 0;
}

void InputGridEdit::ValidateEdit(long row, long col, bool& cancel) {
  if (!options_.numericCheck || row <= 0 || col < options_.numericCheckFirstCol) return;
  const std::string text = grid_->EditText();
  // A blank cell is accepted as empty input.
  if (rt::Trim(text).empty()) return;
  if (!rt::IsNumeric(text)) {
    Messages::Show(kNotANumber);
    // Cancelling refuses the finished edit after the message.
    cancel = true;
  }
}

void InputGridEdit::MouseDown(int button, int /*shift*/, double x, double y) {
  if (!options_.rightButtonMenu || button != 2) return;
  // The grid reports the click in twips, but the opener takes pixels.
  if (Opener()) Opener()(grid_, options_.renumberRows, Twips::ToPixelsX(x), Twips::ToPixelsY(y));
}
