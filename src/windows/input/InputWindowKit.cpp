/*
 * Builds the input windows' Qt controls at positions given in twips, sets their fonts, sets up and
 * empties the point grids, measures a window's frame allowances, and wraps command and resize
 * bodies in the application's error handling. Each control factory creates its widget with the
 * given parent, so the parent owns it, and positions it through Twips. RunCommand joins a scoped
 * BusyPointer to app::Guarded, and RunResize uses Guarded alone. ShowForCheck is the only function
 * here that works with the MDI area's stacking.
 */
#include "windows/input/InputWindowKit.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/ErrorBox.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace InputWindowKit {

// Qt takes the first listed family that is installed, so the later names only matter where the
// earlier ones are missing.
void ApplyWindowFont(QWidget* window) {
  QFont f = window->font();
  f.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(8.25);
  window->setFont(f);
}

// Unlike ApplyWindowFont, this also sets the weight and puts one more face at the head of the
// list.
void SetFont(QWidget* control, double points, bool bold) {
  QFont f = control->font();
  f.setFamilies({"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(points);
  f.setBold(bold);
  control->setFont(f);
}

void Place(QWidget* w, double left, double top, double width, double height) {
  Twips::SetGeometry(w, left, top, width, height);
}

// Width and height must both be positive for the fixed, wrapping, top-left box; if either is zero
// the label is only moved and sized to its caption.
QLabel* Label(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
  auto* l = new QLabel(caption, parent);
  if (width > 0 && height > 0) {
    Place(l, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  } else {
    Twips::Move(l, left, top);
    l->adjustSize();
  }
  return l;
}

QLineEdit* TextBox(QWidget* parent, double left, double top, double width, double height) {
  auto* t = new QLineEdit(parent);
  Place(t, left, top, width, height);
  return t;
}

QPushButton* Button(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
  auto* b = new QPushButton(caption, parent);
  // Without this, a focused button could become the default button and be pressed by Enter typed
  // elsewhere in the window.
  b->setAutoDefault(false);
  Place(b, left, top, width, height);
  return b;
}

QGroupBox* Frame(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
  auto* f = new QGroupBox(caption, parent);
  Place(f, left, top, width, height);
  return f;
}

QComboBox* DropDownList(QWidget* parent, double left, double top, double width, double height) {
  auto* c = new QComboBox(parent);
  c->setEditable(false);
  Place(c, left, top, width, height);
  return c;
}

void InitializePointGrid(FlexGrid& g, const QFont& font, long rows, const std::vector<std::string>& headings) {
  const QFontMetrics fm(font);
  // Two font lines in pixels, converted to twips, then enlarged by a fifth and rounded; for
  // example, a conversion giving 390 twips makes the heading row 468 twips high.
  const double headingHeight = rt::ToLong(1.2 * Twips::FromPixelsY(2.0 * fm.height()));
  g.setRows(rows);
  // One extra column for the point numbers: three headings give four columns.
  g.setCols(static_cast<long>(headings.size()) + 1);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setRowHeight(0, headingHeight);
  g.setTextMatrix(0, 0, " \r\nPoint");
  for (size_t c = 0; c < headings.size(); ++c) g.setTextMatrix(0, static_cast<long>(c) + 1, headings[c]);
  // Every column first gets 1000 twips, and column 0 is narrowed to 700 afterwards, so that
  // override must stay after the loop.
  for (long c = 0; c < g.Cols(); ++c) {
    g.setColAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.setColWidth(c, 1000);
  }
  g.setColWidth(0, 700);
  // Row 0 is the heading, so rows = 1 leaves no numbered rows.
  for (long r = 1; r < rows; ++r) g.setTextMatrix(r, 0, rt::FormatInt(r));
}

void ClearPointGrid(FlexGrid& g, long rows) {
  // The blanking spans the grid's current size before setRows changes it, and it starts at the
  // fixed column, so the point numbers are kept.
  g.ClearRange(g.FixedRows(), g.FixedCols(), g.Rows() - 1, g.Cols() - 1);
  g.Select(1, 1);
  g.setRows(rows);
  // Renumbering covers any rows that setRows added when the grid grew.
  for (long r = 1; r < rows; ++r) g.setTextMatrix(r, 0, rt::FormatInt(r));
}

void FrameAllowances(const Form* window, double& width, double& height) {
  if (QMdiSubWindow* sub = window->SubWindow()) {
    // The frame's margins hold its borders and title bar; its size may not yet
    // fit the window it carries.
    const QMargins m = sub->contentsMargins();
    width = Twips::FromPixelsX(m.left() + m.right());
    height = Twips::FromPixelsY(m.top() + m.bottom());
  } else {
    // A window that is not held in an MDI subwindow uses the Form's own border measures.
    width = window->BorderWidth();
    height = window->BorderHeight();
  }
}

std::string TrimmedText(const QLineEdit* box) { return rt::Trim(box->text().toStdString()); }
std::string TrimmedText(const QLabel* label) { return rt::Trim(label->text().toStdString()); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

void ShowForCheck(Form* window, bool bShowWindow, bool bBringToFront) {
  if (!window) return;
  // When neither flag is set, nothing is shown or raised.
  if (bShowWindow && !bBringToFront && !window->IsShown()) {
    // Shown just behind the window the user is working in, which stays in front.
    QMdiSubWindow* sub = window->SubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    window->show();
    if (sub) sub->show();
    // The active subwindow is read before show(), because showing can make the new subwindow
    // active; restoring it afterwards keeps the user's window in front.
    if (sub && active && active != sub) {
      sub->stackUnder(active);
      area->setActiveSubWindow(active);
    }
  }
  if (bBringToFront) window->Display();
}

void RunCommand(QWidget* window, const std::function<void()>& body) {
  // Omitting the style gives the number-first wording.
  RunCommand(window, app::ErrorStyle::kNumberFirst, body);
}

void RunCommand(QWidget* window, app::ErrorStyle style, const std::function<void()>& body) {
  app::Guarded(
      style,
      [&] {
        // The busy pointer lives only inside the guarded body, so it goes away when body returns
        // or throws, and the failure lambda also restores every busy pointer.
        BusyPointer busy(window);
        body();
      },
      [] { BusyPointer::RestoreAll(); });
}

// No busy pointer is shown for resizes.
void RunResize(const std::function<void()>& body) { app::Guarded(app::ErrorStyle::kDescriptionNumber, body); }

}  // namespace InputWindowKit
