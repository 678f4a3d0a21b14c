#pragma once
// Small pieces the input windows share: placing controls in twips, showing a
// data window for a failed check, and the failure box of a command button.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/ErrorBox.h"

class FlexGrid;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Form;

namespace InputWindowKit {

// The font of the data windows' controls: the platform's small sans serif
// (8.25 points), in a face with Arial's metrics where that is not installed,
// so the designed layout in twips holds its captions.
void ApplyWindowFont(QWidget* window);
// A control's own size of that sans serif (labels in 11.25 or 14.25 points).
void SetFont(QWidget* control, double points, bool bold = false);

// Controls placed at (left, top) in twips inside parent. A label given no
// size sizes itself to its text.
QLabel* Label(QWidget* parent, const QString& caption, double left, double top, double width = 0, double height = 0);
QLineEdit* TextBox(QWidget* parent, double left, double top, double width, double height);
QPushButton* Button(QWidget* parent, const QString& caption, double left, double top, double width, double height);
QGroupBox* Frame(QWidget* parent, const QString& caption, double left, double top, double width, double height);
QComboBox* DropDownList(QWidget* parent, double left, double top, double width, double height);
void Place(QWidget* w, double left, double top, double width, double height);

// A section point grid: one heading row two text lines high (1.2 times "B"
// over "B" in font), column 0 " " over "Point" (700 twips) holding the point
// numbers 1 to rows - 1, then a 1000-twip column per heading ("Station\r\n(ft)"
// ...), every column centred.
void InitializePointGrid(FlexGrid& grid, const QFont& font, long rows, const std::vector<std::string>& headings);
// A point grid emptied by the project reset: every cell but the fixed ones
// blanked, the selection at row 1, column 1, and back to `rows` numbered rows.
void ClearPointGrid(FlexGrid& grid, long rows);

// The window's frame allowances (outer less inner size, twips), also before
// the MDI frame has first been laid out around the window.
void FrameAllowances(const Form* window, double& width, double& height);

// The trimmed text of a box or label.
std::string TrimmedText(const QLineEdit* box);
std::string TrimmedText(const QLabel* label);
void SetText(QLineEdit* box, const std::string& text);

// A reader whose check failed brings up the window that holds the bad value:
// show it (without raising it above the others), and raise it too when asked.
void ShowForCheck(Form* window, bool bShowWindow, bool bBringToFront);

// Runs a command button's body with the busy pointer on window. A failure
// ends it with the normal pointer and "Error Number: <n>, <description>"
// titled "ERROR".
void RunCommand(QWidget* window, const std::function<void()>& body);
// The same with the box in the wording the window uses.
void RunCommand(QWidget* window, app::ErrorStyle style, const std::function<void()>& body);

// A window's resize handling: a failure shows "<description>, Error Number: <n>"
// without a title.
void RunResize(const std::function<void()>& body);

}  // namespace InputWindowKit
