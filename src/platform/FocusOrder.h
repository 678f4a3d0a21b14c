#pragma once
// Where the keyboard goes in a data window.
//
// Reading order: the controls of a window from top to bottom and left to
// right: a control comes after every control that lies wholly above it or
// beside it on its left, so a tall block next to a short one is read after
// both. A frame or a panel counts as one block read whole, and a tabbed
// control's pages are read one after the other, each under its row of tabs.
//
// Data controls are those the user types into or chooses with: grids, boxes,
// lists, option buttons and check boxes. Command buttons are not.
#include <vector>

class QWidget;

namespace FocusOrder {

// True when the control can take the keyboard now: shown, enabled, and one
// that Tab stops at.
bool TakesKeys(const QWidget* w);

// The controls under window that Tab can reach, in reading order.
std::vector<QWidget*> ReadingOrder(QWidget* window);

// Sets the Tab order of window's controls: its data controls in reading
// order, then its command buttons in reading order.
void ByLayout(QWidget* window);

// The control that should have the keyboard when the window first comes up:
// its first grid that takes typing, or where it has none its first box (or
// list) in reading order; nullptr when it has neither.
QWidget* FirstDataControl(QWidget* window);

}  // namespace FocusOrder
