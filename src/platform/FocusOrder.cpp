#include "platform/FocusOrder.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "platform/FlexGrid.h"
#include "platform/TabControl.h"

namespace FocusOrder {
namespace {

struct Placed {
  QWidget* w;
  QRect r;  // in the window's coordinates
};

// a comes before b when it lies wholly above b, or beside b on its left
// (their heights overlapping). A pixel or two of overlap is taken as touching.
bool Before(const QRect& a, const QRect& b) {
  constexpr int kTouch = 2;
  if (a.bottom() < b.top() + kTouch) return true;
  if (b.bottom() < a.top() + kTouch) return false;
  return a.right() < b.left() + kTouch;
}

// Reading order: each control comes after every control that lies wholly
// above it or beside it on its left; of those free to come next, the highest
// (then the leftmost) goes first. A tall block beside a short one (a frame
// next to a button and the box below it) is read after both.
void SortReading(std::vector<Placed>& items) {
  const size_t n = items.size();
  std::vector<Placed> out;
  std::vector<bool> done(n, false);
  out.reserve(n);
  while (out.size() < n) {
    size_t pick = n;
    for (size_t i = 0; i < n; ++i) {
      if (done[i]) continue;
      bool free = true;
      for (size_t j = 0; j < n && free; ++j)
        if (j != i && !done[j] && Before(items[j].r, items[i].r) && !Before(items[i].r, items[j].r)) free = false;
      if (!free) continue;
      if (pick == n || std::pair(items[i].r.top(), items[i].r.left()) < std::pair(items[pick].r.top(), items[pick].r.left()))
        pick = i;
    }
    if (pick == n) {  // controls laid over one another: the highest left
      for (size_t i = 0; i < n; ++i)
        if (!done[i] && (pick == n || std::pair(items[i].r.top(), items[i].r.left()) <
                                          std::pair(items[pick].r.top(), items[pick].r.left())))
          pick = i;
    }
    done[pick] = true;
    out.push_back(items[pick]);
  }
  items = std::move(out);
}

bool TakesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

bool IsCommand(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

// A box or a list: somewhere to type or choose a value.
bool IsBox(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w);
}

void Collect(QWidget* parent, QWidget* window, std::vector<QWidget*>& out);

void CollectChild(QWidget* w, QWidget* window, std::vector<QWidget*>& out) {
  if (auto* tabs = qobject_cast<TabControl*>(w)) {
    // The row of tabs, then each page in turn, whichever is shown now.
    out.push_back(tabs->Bar());
    for (int i = 0; i < tabs->Tabs(); ++i) Collect(tabs->Page(i), window, out);
    return;
  }
  if (TakesTab(w)) {
    out.push_back(w);  // a control is read whole: its inner parts are its own
    return;
  }
  Collect(w, window, out);
}

void Collect(QWidget* parent, QWidget* window, std::vector<QWidget*>& out) {
  std::vector<Placed> children;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden()) continue;
    children.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
  }
  SortReading(children);
  for (const Placed& p : children) CollectChild(p.w, window, out);
}

}  // namespace

std::vector<QWidget*> ReadingOrder(QWidget* window) {
  std::vector<QWidget*> out;
  Collect(window, window, out);
  return out;
}

void ByLayout(QWidget* window) {
  std::vector<QWidget*> order;
  std::vector<QWidget*> commands;
  for (QWidget* w : ReadingOrder(window)) (IsCommand(w) ? commands : order).push_back(w);
  order.insert(order.end(), commands.begin(), commands.end());
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool TakesKeys(const QWidget* w) { return w->isVisible() && w->isEnabled() && TakesTab(w); }

QWidget* FirstDataControl(QWidget* window) {
  const std::vector<QWidget*> order = ReadingOrder(window);
  for (QWidget* w : order)
    if (auto* g = qobject_cast<FlexGrid*>(w); g && g->Editable() && TakesKeys(g)) return g;
  for (QWidget* w : order)
    if (IsBox(w) && TakesKeys(w)) return w;
  return nullptr;
}

}  // namespace FocusOrder
