#include "platform/FitTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/FlexGrid.h"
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
    const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    // The box outside the contents rectangle stays as it is when the box grows.
    return Space{text + (b->size() - cr.size()), b->size()};
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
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

std::string Describe(const QWidget* w, const QString& caption, const Space& f) {
  QString window = w->window()->objectName();
  if (window.isEmpty()) window = w->window()->windowTitle();
  if (window.isEmpty()) window = w->window()->metaObject()->className();
  QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
  return QString("%1/%2: \"%3\" needs %4 x %5 px, has %6 x %7")
      .arg(window, name, caption)
      .arg(f.need.width())
      .arg(f.need.height())
      .arg(f.has.width())
      .arg(f.has.height())
      .toStdString();
}

QString Caption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

std::vector<QWidget*> Controls(QWidget* root) {
  std::vector<QWidget*> out{root};
  for (QWidget* w : root->findChildren<QWidget*>()) out.push_back(w);
  return out;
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

// Other controls that the grown rectangle would newly cover.
std::vector<QWidget*> Hit(QWidget* w, const QRect& from, const QRect& to) {
  std::vector<QWidget*> out;
  for (QWidget* s : Siblings(w))
    if (s->geometry().intersects(to) && !s->geometry().intersects(from)) out.push_back(s);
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

}  // namespace

std::vector<std::string> ClippedTexts(const QWidget* root) {
  std::vector<std::string> out;
  for (QWidget* w : Controls(const_cast<QWidget*>(root))) {
    if (w != root && !w->isVisibleTo(root)) continue;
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

void Fit(QWidget* root) {
  for (QWidget* w : Controls(root)) {
    if (w != root && !w->isVisibleTo(root)) continue;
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
}

}  // namespace FitTexts
