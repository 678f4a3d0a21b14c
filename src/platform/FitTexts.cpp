#include "platform/FitTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/FlexGrid.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"

namespace FitTexts {
namespace {

// What a caption needs and what its box gives it, in pixels.
struct Space {
  QSize need, has;
  bool Fits() const { return need.width() <= has.width() && need.height() <= has.height(); }
};

QStyleOptionButton ButtonOption(const QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  if (auto* p = qobject_cast<const QPushButton*>(b)) {
    if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  }
  return opt;
}

QStyleOptionGroupBox GroupBoxOption(const QGroupBox* g) {
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = Qt::Alignment(g->alignment());
  opt.subControls = QStyle::SC_GroupBoxFrame;
  if (!g->title().isEmpty()) opt.subControls |= QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  return opt;
}

int LongestWord(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    w = std::max(w, fm.horizontalAdvance(word));
  return w;
}

std::optional<Space> Measure(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return std::nullopt;
    const QStyleOptionButton opt = ButtonOption(b);
    QStyle::SubElement contents;
    if (qobject_cast<const QPushButton*>(b))
      contents = QStyle::SE_PushButtonContents;
    else if (qobject_cast<const QCheckBox*>(b))
      contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
      contents = QStyle::SE_RadioButtonContents;
    else
      return std::nullopt;
    const QRect cr = b->style()->subElementRect(contents, &opt, b);
    QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    // A push button's text keeps the style's button margin, shared between its
    // two sides, as the style's own size for the button does: a text that
    // reaches its edges reads as crammed into the button, though none is cut.
    if (contents == QStyle::SE_PushButtonContents)
      text.rwidth() += b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
    // The box outside the contents rectangle stays as it is when the box grows.
    return Space{text + (b->size() - cr.size()), b->size()};
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return std::nullopt;
    const QStyleOptionGroupBox opt = GroupBoxOption(g);
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title keeps the same room on its right as on its left.
    return Space{QSize(label.right() + 1 + std::max(0, label.left()), label.bottom() + 1), g->size()};
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QString text = l->text();
    if (text.isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      return std::nullopt;
    const QFontMetrics fm = l->fontMetrics();
    const int m = 2 * l->margin();
    const QSize outside = l->size() - l->contentsRect().size() + QSize(m, m);
    if (!l->wordWrap()) return Space{fm.size(0, text) + outside, l->size()};
    const int width = std::max(LongestWord(fm, text) + outside.width(), l->width());
    return Space{QSize(width, l->heightForWidth(l->width())), l->size()};
  }
  return std::nullopt;
}

// Grid headings: the fixed cells' texts, line by line, inside the cell less
// the grid's padding on each side.
QSize CellPixels(const FlexGrid& g, long row, long col) {
  return QSize(Twips::ToPixelsX(g.ColWidth(col)), Twips::ToPixelsY(g.RowHeight(row)));
}

QSize HeadingNeed(const FlexGrid& g, long row, long col) {
  const QString text = QString::fromStdString(g.TextMatrix(row, col)).replace("\r\n", "\n").replace('\r', '\n');
  const QFontMetrics fm(g.font());
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
  const int height = fm.height() + (static_cast<int>(lines.size()) - 1) * fm.lineSpacing();
  // The grid draws a text 3 pixels in from each side and 1 from the top and bottom.
  return QSize(width + 2 * 3 + 1, height + 2);
}

template <class F>
void ForEachHeading(const FlexGrid& g, F&& f) {
  for (long r = 0; r < g.Rows(); ++r)
    for (long c = 0; c < g.Cols(); ++c) {
      if (r >= g.FixedRows() && c >= g.FixedCols()) break;
      if (g.ColHidden(c) || g.TextMatrix(r, c).empty()) continue;
      f(r, c);
    }
}

QString Caption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// A control by its name, or else by its kind and caption (or place).
QString ControlName(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  const QString caption = Caption(w);
  if (!caption.isEmpty()) return QString("%1 \"%2\"").arg(w->metaObject()->className(), caption);
  return QString("%1 at %2,%3").arg(w->metaObject()->className()).arg(w->x()).arg(w->y());
}

// The window a control is in: a child window of the main window counts as one.
QString WindowName(const QWidget* w) {
  while (w->parentWidget() && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
    w = w->parentWidget();
  QString window = w->objectName();
  if (window.isEmpty()) window = w->windowTitle();
  if (window.isEmpty()) window = w->metaObject()->className();
  return window;
}

std::string Describe(const QWidget* w, const QString& caption, const Space& f) {
  return QString("%1/%2: \"%3\" needs %4 x %5 px, has %6 x %7")
      .arg(WindowName(w), ControlName(w), caption)
      .arg(f.need.width())
      .arg(f.need.height())
      .arg(f.has.width())
      .arg(f.has.height())
      .toStdString();
}

bool IsTabPage(const QWidget* w) {
  auto* tabs = qobject_cast<const TabControl*>(w->parentWidget());
  return tabs && w != tabs->Bar();
}

// Shown with its window: neither it nor anything it lies in is hidden, the
// pages of a tabbed control counting as shown (each is, once its tab is chosen).
bool Shown(const QWidget* w, const QWidget* root) {
  for (; w && w != root; w = w->parentWidget())
    if (w->isWindow() || (w->isHidden() && !IsTabPage(w))) return false;
  return true;
}

std::vector<QWidget*> Controls(QWidget* root) {
  std::vector<QWidget*> out{root};
  for (QWidget* w : root->findChildren<QWidget*>()) out.push_back(w);
  return out;
}

// ---------------------------------------------------------------- crowding

// Widgets that hold a window's controls: the window, its frames, plain panels
// and the pages of a tabbed control. Anything else is one control, whatever it
// is built of inside.
bool HoldsControls(const QWidget* w, const QWidget* root) {
  if (w == root || qobject_cast<const QGroupBox*>(w) || qobject_cast<const TabControl*>(w)) return true;
  const QMetaObject* m = w->metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

// The room a container gives its controls, in its own coordinates: inside a
// frame, what its style keeps clear of the border line and the title.
QRect Room(const QWidget* c) {
  if (auto* g = qobject_cast<const QGroupBox*>(c)) {
    const QStyleOptionGroupBox opt = GroupBoxOption(g);
    QRect room = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
    // A style that draws the title above the frame can start the contents on
    // the top line itself: below it the room keeps the margin it has at the sides.
    if (!g->title().isEmpty()) {
      const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
      room.setTop(room.top() + std::max(0, room.left() - frame.left()));
    }
    return room;
  }
  if (IsTabPage(c)) {
    QRect room = c->rect();
    room.setTop(static_cast<const TabControl*>(c->parentWidget())->Bar()->geometry().bottom() + 1);
    return room;
  }
  return c->rect();
}

// A label that draws no box of its own shows only its text.
const QLabel* BareLabel(const QWidget* w) {
  auto* l = qobject_cast<const QLabel*>(w);
  if (!l || l->frameShape() != QFrame::NoFrame || l->autoFillBackground() || !l->pixmap().isNull()) return nullptr;
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
    return nullptr;
  return l;
}

// What a control shows, in its parent's coordinates: a bare label its text,
// where its alignment puts it (nothing when it has nothing to read), any
// other control its whole box.
QRect Ink(const QWidget* w) {
  const QLabel* l = BareLabel(w);
  if (!l) return w->geometry();
  if (l->text().trimmed().isEmpty()) return {};
  const int m = l->margin();
  const QRect inside = l->contentsRect().adjusted(m, m, -m, -m);
  int flags = int(l->alignment());
  if (l->wordWrap()) flags |= Qt::TextWordWrap;
  const QRect text = l->fontMetrics().boundingRect(inside, flags, l->text());
  return text.intersected(l->rect()).translated(l->pos());
}

// The pixels a text keeps clear of the control beside it on its line. With
// less it reads as running into it: a box's light border shows as little more
// than the gap before it.
constexpr int kTextGap = 5;

// A text (or a control beside one) nearer than kTextGap to the other on its line.
bool TooClose(const QRect& a, const QRect& b) { return a.adjusted(-kTextGap, 0, kTextGap, 0).intersects(b); }

// Two controls crowd each other when what they show overlaps, or when a text
// comes so near the control beside it that it reads as running into it. Two
// boxes that share one line of pixels along an edge are laid edge to edge by
// design.
bool Clash(const QWidget* a, const QWidget* b) {
  const QRect ia = Ink(a), ib = Ink(b);
  if (ia.isEmpty() || ib.isEmpty()) return false;
  if (BareLabel(a) || BareLabel(b)) return TooClose(ia, ib);
  const QRect both = ia & ib;
  return both.width() > 1 && both.height() > 1;
}

// Boxes that take typed or chosen values, the ones a window lines up in columns.
bool EntryBox(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

// Two entry boxes on neighbouring lines, one under the other (sharing at most a
// line of pixels), stand in one column: left edges a few pixels apart are a
// slip of the layout that the eye catches, never a design.
constexpr int kOutOfLine = 4;

bool Stacked(const QRect& a, const QRect& b) {
  const int apart = std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom()) - 1;
  return apart >= -1 && apart < std::max(a.height(), b.height());
}

bool OutOfLine(const QWidget* a, const QWidget* b) {
  if (!EntryBox(a) || !EntryBox(b)) return false;
  const int off = std::abs(a->x() - b->x());
  return off > 0 && off <= kOutOfLine && Stacked(a->geometry(), b->geometry());
}

void CrowdedIn(const QWidget* c, const QWidget* root, std::vector<std::string>& out) {
  std::vector<const QWidget*> shown;
  for (QObject* o : c->children())
    if (auto* w = qobject_cast<const QWidget*>(o); w && Shown(w, root)) shown.push_back(w);
  // A tabbed control's pages lie under its row of tabs by design; the page keeps its controls clear of it.
  const bool tabs = qobject_cast<const TabControl*>(c) != nullptr;
  const QRect room = Room(c);
  for (size_t i = 0; i < shown.size(); ++i) {
    const QWidget* w = shown[i];
    const QString at = WindowName(w) + "/" + ControlName(w) + ": ";
    const QRect ink = Ink(w);
    if (!tabs && !ink.isEmpty() && !room.contains(ink))
      out.push_back((at + "crosses the border of " + ControlName(c)).toStdString());
    if (!tabs)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (Clash(w, shown[j])) out.push_back((at + "overlaps " + ControlName(shown[j])).toStdString());
        if (OutOfLine(w, shown[j]))
          out.push_back((at + "out of line with " + ControlName(shown[j])).toStdString());
      }
    if (HoldsControls(w, root)) CrowdedIn(w, root, out);
  }
}

// ---------------------------------------------------------------- growing

std::vector<QWidget*> Siblings(QWidget* w) {
  std::vector<QWidget*> out;
  QWidget* parent = w->parentWidget();
  if (!parent) return out;
  for (QObject* o : parent->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (s && s != w && !s->isWindow() && s->isVisibleTo(parent)) out.push_back(s);
  }
  return out;
}

// Other controls that the grown rectangle would newly cover, or come nearer
// to on its line than a text keeps from its neighbours: a control that grows
// up to the one beside it leaves the two reading as one.
std::vector<QWidget*> Hit(QWidget* w, const QRect& from, const QRect& to) {
  std::vector<QWidget*> out;
  for (QWidget* s : Siblings(w))
    if (TooClose(to, s->geometry()) && !TooClose(from, s->geometry())) out.push_back(s);
  return out;
}

void Grow(QWidget* w, int dx, int dy, QWidget* root);

// A parent holds every control inside it, with the gap it had on the right or
// at the bottom of the control that grew.
void HoldInParent(QWidget* w, const QRect& before, QWidget* root) {
  QWidget* parent = w->parentWidget();
  if (!parent || w == root) return;
  const QRect r = w->geometry();
  const int gapX = std::max(0, parent->width() - 1 - before.right());
  const int gapY = std::max(0, parent->height() - 1 - before.bottom());
  const int dx = r.right() > before.right() && r.right() + gapX >= parent->width()
                     ? r.right() + 1 + std::min(gapX, 8) - parent->width()
                     : 0;
  const int dy = r.bottom() > before.bottom() && r.bottom() + gapY >= parent->height()
                     ? r.bottom() + 1 + std::min(gapY, 8) - parent->height()
                     : 0;
  if (dx > 0 || dy > 0) Grow(parent, std::max(0, dx), std::max(0, dy), root);
}

// Makes room for a grown control as a designer inserts space: everything below
// its middle moves down by as much as it grew taller, and what stands beyond
// its middle on its row moves right by as much as it grew wider, so the rows
// and columns keep together (a caption overlapping its neighbour's edge, as
// designed layouts often have, moves with it).
void Push(QWidget* w, const QRect& before, QWidget* root) {
  const QRect now = w->geometry();
  const int dx = now.right() - before.right(), dy = now.bottom() - before.bottom();
  for (QWidget* s : Siblings(w)) {
    const QRect sb = s->geometry();
    QRect moved = sb;
    if (dy > 0 && sb.top() > before.center().y() && sb.top() >= before.top() + 2) moved.translate(0, dy);
    if (dx > 0 && sb.left() > before.center().x() && sb.top() < now.bottom() && sb.bottom() > now.top())
      moved.translate(dx, 0);
    if (moved == sb) continue;
    s->setGeometry(moved);
    HoldInParent(s, sb, root);
  }
}

void Grow(QWidget* w, int dx, int dy, QWidget* root) {
  if (dx <= 0 && dy <= 0) return;
  if (w->isWindow()) {
    const QSize size = w->size() + QSize(std::max(dx, 0), std::max(dy, 0));
    if (w->minimumSize() == w->maximumSize()) w->setFixedSize(size);
    else w->resize(size);
    return;
  }
  const QRect before = w->geometry();
  w->setGeometry(before.adjusted(0, 0, std::max(dx, 0), std::max(dy, 0)));
  if (w == root) return;
  Push(w, before, root);
  HoldInParent(w, before, root);
}

void FitOne(QWidget* w, const Space& f, QWidget* root) {
  const int dx = f.need.width() - f.has.width();
  const int dy = f.need.height() - f.has.height();
  const QRect r = w->geometry();
  QWidget* parent = w->parentWidget();
  const auto clear = [&](const QRect& g) {
    return Hit(w, r, g).empty() && (!parent || (g.right() < parent->width() && g.bottom() < parent->height()));
  };
  // To the right, where nothing stands.
  const QRect right = r.adjusted(0, 0, std::max(dx, 0), std::max(dy, 0));
  if (clear(right)) {
    w->setGeometry(right);
    return;
  }
  // A label too narrow for its line: its words wrap downward.
  if (auto* l = qobject_cast<QLabel*>(w); l && dx > 0) {
    const bool wrapped = l->wordWrap();
    l->setWordWrap(true);
    const auto wf = Measure(l);
    if (wf && wf->need.width() <= r.width()) {
      const QRect down(r.topLeft(), QSize(r.width(), std::max(r.height(), wf->need.height())));
      if (clear(down)) {
        l->setGeometry(down);
        return;
      }
    }
    l->setWordWrap(wrapped);
  }
  Grow(w, dx, dy, root);
}

// A text that runs into the control beside it on the right: the label moves
// left where its container has room for that. One that runs into a control
// below it (a caption whose words wrap to more lines than designed) makes room
// as a designer inserts space: what lies below moves down.
void KeepClear(QLabel* l, QWidget* root) {
  QWidget* parent = l->parentWidget();
  for (QWidget* s : Siblings(l)) {
    const QRect ink = Ink(l), other = Ink(s);
    if (ink.isEmpty() || other.isEmpty() || !TooClose(ink, other)) continue;
    // How far the text reaches into the other control, or short of the gap it keeps.
    const bool onRight = other.left() > ink.left();
    const int across = onRight ? ink.right() + 1 - other.left() : other.right() + 1 - ink.left();
    const int down = std::min(ink.bottom(), other.bottom()) + 1 - std::max(ink.top(), other.top());
    if (across <= down) {
      // A text after a box on its line moves right, one before it left.
      const int dx = (across + kTextGap) * (onRight ? -1 : 1);
      const QRect moved = ink.translated(dx, 0);
      // Only the sides of the room count: a frame moves its contents down under its title later.
      const QRect room = Room(parent);
      bool clear = moved.left() >= room.left() && moved.right() <= room.right();
      for (QWidget* t : Siblings(l)) clear = clear && !(Ink(t).isValid() && TooClose(moved, Ink(t)));
      if (clear) l->move(l->x() + dx, l->y());
    } else if (other.top() > ink.top()) {
      const QRect before = l->geometry();
      l->setGeometry(before.adjusted(0, 0, 0, ink.bottom() + 1 - other.top()));
      Push(l, before, root);
      l->setGeometry(before);
    }
  }
}

// Entry boxes out of line with the column they stand in move into it: each
// pair found out of line, the box that fewer of its neighbours line up with
// moves to the other's left edge (the lower one, when as many line up with
// each), unless it would run into a control there.
void LineUp(QWidget* container, const std::function<bool(QWidget*)>& placed) {
  std::vector<QWidget*> boxes;
  for (QObject* o : container->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && EntryBox(w) && placed(w)) boxes.push_back(w);
  std::stable_sort(boxes.begin(), boxes.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  const auto inLine = [&](QWidget* b) {
    return std::count_if(boxes.begin(), boxes.end(), [b](QWidget* o) {
      return o != b && o->x() == b->x() && Stacked(o->geometry(), b->geometry());
    });
  };
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (!OutOfLine(boxes[i], boxes[j])) continue;
      const bool lowerMoves = inLine(boxes[j]) <= inLine(boxes[i]);
      QWidget* mover = lowerMoves ? boxes[j] : boxes[i];
      QWidget* anchor = lowerMoves ? boxes[i] : boxes[j];
      const QPoint from = mover->pos();
      std::vector<QWidget*> clashing;
      for (QWidget* s : Siblings(mover))
        if (Clash(mover, s)) clashing.push_back(s);
      mover->move(anchor->x(), from.y());
      const QRect room = Room(container), now = mover->geometry();
      bool clear = now.left() >= room.left() && now.right() <= room.right();
      for (QWidget* s : Siblings(mover))
        clear = clear && (!Clash(mover, s) || std::find(clashing.begin(), clashing.end(), s) != clashing.end());
      if (!clear) mover->move(from);
    }
}

// A frame holds its controls inside the room its style gives them. Laid out
// for a frame whose title sits on its top line, they can lie under a title
// drawn above it, or on the line itself: they move down (or right) together,
// keeping their places to each other, and the frame grows to hold them.
// Controls hidden for now move along with the others, for their place among
// them when they are shown.
void HoldContents(QGroupBox* g, QWidget* root) {
  std::vector<QWidget*> inside;
  QRect used;
  for (QObject* o : g->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    inside.push_back(w);
    if (w->isVisibleTo(g)) used |= Ink(w);
  }
  if (used.isEmpty()) return;
  const QRect room = Room(g);
  const int dx = std::max(0, room.left() - used.left()), dy = std::max(0, room.top() - used.top());
  if (dx > 0 || dy > 0)
    for (QWidget* w : inside) w->move(w->pos() + QPoint(dx, dy));
  used.translate(dx, dy);
  Grow(g, std::max(0, used.right() - room.right()), std::max(0, used.bottom() - room.bottom()), root);
}

}  // namespace

std::vector<std::string> ClippedTexts(const QWidget* root) {
  std::vector<std::string> out;
  for (QWidget* w : Controls(const_cast<QWidget*>(root))) {
    if (!Shown(w, root)) continue;
    if (auto* g = qobject_cast<FlexGrid*>(w)) {
      ForEachHeading(*g, [&](long r, long c) {
        const Space f{HeadingNeed(*g, r, c), CellPixels(*g, r, c)};
        if (!f.Fits())
          out.push_back(Describe(g, QString::fromStdString(g->TextMatrix(r, c)).replace("\r\n", " / "), f));
      });
      continue;
    }
    const auto f = Measure(w);
    if (f && !f->Fits()) out.push_back(Describe(w, Caption(w), *f));
  }
  return out;
}

std::vector<std::string> Crowded(const QWidget* root) {
  std::vector<std::string> out;
  CrowdedIn(root, root, out);
  return out;
}

void Fit(QWidget* root) {
  for (TabControl* tabs : root->findChildren<TabControl*>()) tabs->LayOut();
  for (QWidget* w : Controls(root)) {
    if (!Shown(w, root)) continue;
    // A layout sizes its controls from their size hints, which fit their texts.
    if (w->parentWidget() && w->parentWidget()->layout()) continue;
    if (auto* g = qobject_cast<FlexGrid*>(w)) {
      // A heading too wide widens its column, one too tall heightens its row.
      ForEachHeading(*g, [&](long r, long c) {
        const QSize need = HeadingNeed(*g, r, c);
        const QSize has = CellPixels(*g, r, c);
        if (need.width() > has.width()) g->setColWidth(c, std::ceil(Twips::FromPixelsX(need.width())));
        if (need.height() > has.height()) g->setRowHeight(r, std::ceil(Twips::FromPixelsY(need.height())));
      });
      continue;
    }
    const auto f = Measure(w);
    if (f && !f->Fits()) FitOne(w, *f, root);
  }
  // Then every text keeps clear of its neighbours, and every frame holds what
  // it contains, the innermost first.
  const std::function<bool(QWidget*)> placed = [root](QWidget* w) {
    return Shown(w, root) && !(w->parentWidget() && w->parentWidget()->layout());
  };
  for (QWidget* w : Controls(root))
    if (w == root || (HoldsControls(w, root) && placed(w))) LineUp(w, placed);
  for (QWidget* w : Controls(root))
    if (auto* l = qobject_cast<QLabel*>(w); l && w != root && BareLabel(l) && placed(l)) KeepClear(l, root);
  const std::vector<QWidget*> all = Controls(root);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (auto* g = qobject_cast<QGroupBox*>(*it); g && !g->layout() && placed(g)) HoldContents(g, root);
}

}  // namespace FitTexts
