#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QStyle>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/FitTexts.h"
#include "platform/FocusOrder.h"
#include "platform/Messages.h"
#include "platform/OnScreen.h"
#include "platform/Services.h"
#include "runtime/RuntimeFailure.h"
#include "platform/Twips.h"

namespace {
bool gProgramEnding = false;

// The room a window may take, in pixels: the main window's client area for a
// child window, the desktop work area for a top-level one; empty when unknown.
QRect Room(const Form* f) {
  if (QMdiSubWindow* sub = f->SubWindow()) return sub->mdiArea() ? sub->mdiArea()->viewport()->rect() : QRect();
  const TwipsRect wa = WorkArea();
  return QRect(Twips::ToPixelsX(wa.left), Twips::ToPixelsY(wa.top), Twips::ToPixelsX(wa.width),
               Twips::ToPixelsY(wa.height));
}

// Runs a function after every resize of a widget, for as long as its owner lives.
class OnResize : public QObject {
 public:
  OnResize(QWidget* watched, QObject* owner, std::function<void()> f) : QObject(owner), f_(std::move(f)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) f_();
    return false;
  }

 private:
  std::function<void()> f_;
};

// A minimum size never pushes a window past its room.
double CappedMinimum(double minimum, int roomPixels, bool x) {
  if (roomPixels <= 0) return minimum;
  return std::min(minimum, x ? Twips::FromPixelsX(roomPixels) : Twips::FromPixelsY(roomPixels));
}
}  // namespace

namespace {
class FrameKeeper;

// The frame margins the window system reports for a shown window: a framed
// window reports its frame; one shown without a frame (no window manager) has
// none. False while it has said nothing (hidden, or not yet exposed).
bool LiveFrameMargins(const QWidget* w, QMargins& m) {
  QWindow* h = w->windowHandle();
  if (!h) return false;
  const QMargins live = h->frameMargins();
  if (live.isNull() && !h->isExposed()) return false;
  m = live;
  return true;
}

// The window system's frame margins of a window, when it has told them: those
// it reports now, or for a window hidden again the frame its keeper saw last.
bool KnownFrameMargins(const QWidget* w, QMargins& m);

void ApplyFrame(QWidget* w, const QRect& outer, const QMargins& m) {
  const QRect client = ClientForFrame(outer, m);
  w->resize(std::max(1, client.width()), std::max(1, client.height()));
  w->move(outer.topLeft());
}

// Keeps a top-level window's frame where the program put it: the frame
// rectangle last given (or reached by the user) stays the window's once the
// window system reports a frame other than the one assumed. It also notes the
// frame the window system reports, for the times the window is hidden.
class FrameKeeper : public QObject {
 public:
  explicit FrameKeeper(QWidget* w) : QObject(w), w_(w) {
    setObjectName("FrameKeeper");
    w->installEventFilter(this);
    Watch();
  }
  static FrameKeeper* Of(const QWidget* w) { return w->findChild<FrameKeeper*>("FrameKeeper", Qt::FindDirectChildrenOnly); }
  static FrameKeeper* For(QWidget* w) {
    FrameKeeper* k = Of(w);
    return k ? k : new FrameKeeper(w);
  }
  void Keep(const QRect& outer, const QMargins& assumed) {
    outer_ = outer;
    assumed_ = assumed;
    Watch();
  }
  QRect Outer() const { return outer_; }
  bool SawFrame(QMargins& m) const {
    if (seen_) m = seenFrame_;
    return seen_;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        // Sent while the window is still hidden, these are changes made since
        // it was last shown: one the program made other than through the kept
        // rectangle is the window's geometry from now on.
        if (!w_->isVisible() && !applying_ && !outer_.isNull() &&
            (w_->pos() != outer_.topLeft() || w_->size() != ClientForFrame(outer_, assumed_).size()))
          outer_ = QRect();
        [[fallthrough]];
      case QEvent::Show:
      case QEvent::Expose:
        Watch();
        Note();
        Check();
        break;
      default: break;
    }
    return false;
  }

 private:
  void Watch() {
    QWindow* h = w_->windowHandle();
    if (h && h != watched_) {
      h->installEventFilter(this);
      watched_ = h;
    }
  }
  void Note() {
    if (QMargins live; LiveFrameMargins(w_, live)) {
      seenFrame_ = live;
      seen_ = true;
    }
  }
  void Check() {
    if (applying_ || outer_.isNull()) return;
    if (w_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QMargins m;
    if (!KnownFrameMargins(w_, m)) return;
    if (m != assumed_) {
      assumed_ = m;
      applying_ = true;
      ApplyFrame(w_, outer_, m);
      applying_ = false;
    } else if (w_->isVisible()) {
      // The frame is settled: a move or resize now is the user's (or the
      // window system's), and the rectangle to keep follows it.
      outer_ = FrameForClient(w_->geometry(), m);
    }
  }

  QWidget* w_;
  QPointer<QWindow> watched_;
  QRect outer_;
  QMargins assumed_;
  QMargins seenFrame_;
  bool seen_ = false;
  bool applying_ = false;
};

bool KnownFrameMargins(const QWidget* w, QMargins& m) {
  if (LiveFrameMargins(w, m)) return true;
  const FrameKeeper* k = FrameKeeper::Of(w);
  return k && k->SawFrame(m);
}
}  // namespace

QMargins EstimatedFrameMargins(const QWidget* window) {
  const QStyle* style = window->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return QMargins(border, title + border, border, border);
}

QMargins FrameMargins(const QWidget* window) {
  QMargins m;
  if (KnownFrameMargins(window, m)) return m;
  return EstimatedFrameMargins(window);
}

QRect ClientForFrame(const QRect& outer, const QMargins& m) { return outer.marginsRemoved(m); }
QRect FrameForClient(const QRect& client, const QMargins& m) { return client.marginsAdded(m); }

QRect FitInside(const QRect& outer, const QRect& area) {
  if (area.isEmpty()) return outer;
  QRect r(outer.topLeft(), outer.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
  return r;
}

QRect FrameGeometryOf(const QWidget* window) {
  if (const FrameKeeper* k = FrameKeeper::Of(window); k && !k->Outer().isNull()) return k->Outer();
  return QRect(window->pos(), window->size().grownBy(FrameMargins(window)));
}

void SetFrameGeometry(QWidget* window, const QRect& outer) {
  const QMargins m = FrameMargins(window);
  FrameKeeper* keeper = FrameKeeper::For(window);
  keeper->Keep(outer, m);
  ApplyFrame(window, outer, m);
  // A minimum size (or a resize handler that enforces one) may have given the
  // window another size than asked: keep the one it has.
  if (keeper->Outer() == outer && window->size() != ClientForFrame(outer, m).size())
    keeper->Keep(QRect(outer.topLeft(), window->size().grownBy(m)), m);
}

void KeepInsideWorkArea(QWidget* window) {
  FrameKeeper::For(window);  // its frame, once seen, stays known while it is hidden again
  const TwipsRect wa = WorkArea();
  const QRect area(Twips::ToPixelsX(wa.left), Twips::ToPixelsY(wa.top), Twips::ToPixelsX(wa.width),
                   Twips::ToPixelsY(wa.height));
  if (area.isEmpty()) return;
  const QMargins m = FrameMargins(window);
  const QSize border(m.left() + m.right(), m.top() + m.bottom());
  const QSize most = area.size() - border;
  if (window->minimumWidth() > most.width() || window->minimumHeight() > most.height())
    window->setMinimumSize(std::min(window->minimumWidth(), most.width()),
                           std::min(window->minimumHeight(), most.height()));
  const QRect outer = FrameGeometryOf(window);
  const QRect fitted = FitInside(outer, area);
  if (fitted != outer) SetFrameGeometry(window, fitted);
}

Form::Form(QWidget* parent) : QWidget(parent) {
  // The control the user left the window in. A window being hidden passes the
  // keyboard along its Tab order first: that is not the user's choice.
  if (qApp)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && now != this && now->isVisible() && isAncestorOf(now)) lastFocus_ = now;
    });
}
Form::~Form() = default;

void Form::setProgramEnding(bool ending) { gProgramEnding = ending; }
bool Form::ProgramEnding() { return gProgramEnding; }

QMdiSubWindow* Form::AttachToMdi(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->installEventFilter(this);
  sub->hide();
  // The minimum in force follows the room the client area gives.
  new OnResize(area->viewport(), this, [this] { ApplyMinimum(); });
  SyncFrame();
  if (minWidth_ > 0 || minHeight_ > 0) setMinimumSizeTwips(minWidth_, minHeight_);
  return sub;
}

QMdiSubWindow* Form::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// A hidden MDI frame lays out its content only when shown; the inner size is
// read (and the minimum derived from it) before that, so lay it out now.
void Form::SyncFrame() const {
  QMdiSubWindow* sub = SubWindow();
  if (!sub || sub->isVisible()) return;
  const QRect inner = sub->contentsRect();
  if (geometry() != inner) const_cast<Form*>(this)->setGeometry(inner);
}

QWidget* Form::Frame() const {
  if (QMdiSubWindow* sub = SubWindow()) return sub;
  return const_cast<Form*>(this);
}

// The outer rectangle in pixels: the MDI frame's, a top-level window's frame
// (estimated until the window system tells it), or the widget's own.
QRect Form::Outer() const {
  if (QMdiSubWindow* sub = SubWindow()) return sub->geometry();
  if (isWindow()) return FrameGeometryOf(this);
  return geometry();
}

void Form::setOuter(const QRect& outer) {
  QWidget* f = Frame();
  if (f->isMinimized() || f->isMaximized()) return;
  if (f == this && isWindow()) {
    SetFrameGeometry(this, outer);
  } else {
    f->resize(std::max(1, outer.width()), std::max(1, outer.height()));
    f->move(outer.topLeft());
  }
  SyncFrame();
}

double Form::Left() const { return Twips::FromPixelsX(Outer().x()); }
double Form::Top() const { return Twips::FromPixelsY(Outer().y()); }
double Form::Width() const { return Twips::FromPixelsX(Outer().width()); }
double Form::Height() const { return Twips::FromPixelsY(Outer().height()); }

double Form::BorderWidth() const { return Width() - ScaleWidth(); }
double Form::BorderHeight() const { return Height() - ScaleHeight(); }

double Form::ScaleWidth() const {
  SyncFrame();
  return Twips::FromPixelsX(width());
}
double Form::ScaleHeight() const {
  SyncFrame();
  return Twips::FromPixelsY(height());
}

void Form::setLeft(double twips) {
  QRect r = Outer();
  r.moveLeft(Twips::ToPixelsX(twips));
  setOuter(r);
}
void Form::setTop(double twips) {
  QRect r = Outer();
  r.moveTop(Twips::ToPixelsY(twips));
  setOuter(r);
}

bool Form::event(QEvent* e) {
  try {
    return QWidget::event(e);
  } catch (const rt::RuntimeFailure& x) {
    if (x.number != 384) Messages::Show(x.description + ", Error Number: " + std::to_string(x.number));
  } catch (const std::exception& x) {
    Messages::Show(x.what());
  }
  return true;
}

void Form::setWidth(double twips) {
  QRect r = Outer();
  r.setWidth(Twips::ToPixelsX(twips));
  setOuter(r);
}

void Form::setHeight(double twips) {
  QRect r = Outer();
  r.setHeight(Twips::ToPixelsY(twips));
  setOuter(r);
}

void Form::Move(double left, double top, double width, double height) {
  setWidth(width);
  setHeight(height);
  setLeft(left);
  setTop(top);
}

void Form::setMinimumSizeTwips(double width, double height) {
  minWidth_ = width;
  minHeight_ = height;
  ApplyMinimum();
  EnforceMinimum();
}

void Form::ApplyMinimum() {
  if (minWidth_ <= 0 && minHeight_ <= 0) return;
  const QRect room = Room(this);
  const double minW = CappedMinimum(minWidth_, room.width(), true);
  const double minH = CappedMinimum(minHeight_, room.height(), false);
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMinimumSize(Twips::ToPixelsX(minW), Twips::ToPixelsY(minH));
  } else {
    const QMargins m = isWindow() ? FrameMargins(this) : QMargins();
    const int bw = m.left() + m.right();
    const int bh = m.top() + m.bottom();
    setMinimumSize(std::max(0, Twips::ToPixelsX(minW) - bw), std::max(0, Twips::ToPixelsY(minH) - bh));
  }
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // On the first showing, captions that their designed boxes would cut grow them.
  if (!property("textsFitted").toBool()) {
    setProperty("textsFitted", true);
    FitTexts::Fit(this);
    // Fitting may have grown the window to hold what it moved down or right;
    // an MDI frame does not follow its content, so the content goes back to
    // the frame's inner size and the resize handler stretches it again there.
    if (QMdiSubWindow* sub = SubWindow(); sub && geometry() != sub->contentsRect()) setGeometry(sub->contentsRect());
    if (tabOrderByLayout_) FocusOrder::ByLayout(this);
  }
  ApplyMinimum();  // a top-level window has its frame only once shown
  if (isWindow()) KeepInsideWorkArea(this);
  else PlaceInClientArea();
}

// A child window is sized and centred while hidden, on a client area that may
// have changed by the time it shows (the main window has its real frame only
// once shown, and the user may resize it): placed again on the area as it is.
// From its first showing on, its size and place are the user's.
void Form::PlaceInClientArea() {
  QMdiSubWindow* sub = SubWindow();
  if (!sub || !sub->mdiArea() || placedFor_.isEmpty()) return;
  const QSize placedFor = std::exchange(placedFor_, QSize());
  if (sub->mdiArea()->viewport()->size() != placedFor) SizeToMdiClient();
}

void Form::EnforceMinimum() {
  if (enforcing_) return;
  enforcing_ = true;
  const QRect room = Room(this);
  const double minW = CappedMinimum(minWidth_, room.width(), true);
  const double minH = CappedMinimum(minHeight_, room.height(), false);
  // Half a pixel of tolerance: twips round to whole pixels.
  if (Width() + Twips::PerPixelX() / 2 < minW) setWidth(minW);
  if (Height() + Twips::PerPixelY() / 2 < minH) setHeight(minH);
  enforcing_ = false;
}

void Form::SizeToMdiClient() {
  QMdiSubWindow* sub = SubWindow();
  if (!sub || !sub->mdiArea()) return;
  const QWidget* client = sub->mdiArea()->viewport();
  ApplyMinimum();  // capped by the area as it is now
  const double cw = Twips::FromPixelsX(client->width());
  const double ch = Twips::FromPixelsY(client->height());
  setWidth(cw - 200);
  setHeight(ch - 200);
  EnforceMinimum();
  setLeft(std::max(0.0, (cw - Width()) / 2));
  setTop(std::max(0.0, (ch - Height()) / 2));
  placedFor_ = sub->isVisible() ? QSize() : client->size();
}

void Form::SizeToWorkArea() {
  setMinimumSizeTwips(kPlotMinWidth, kPlotMinHeight);
  const TwipsRect wa = WorkArea();
  setWidth(wa.width - 200);
  setHeight(wa.height - 200);
  EnforceMinimum();
  // 100 twips in from the corner, or less where the window would stick out.
  setLeft(std::max(wa.left, std::min(wa.left + 100, wa.left + wa.width - Width())));
  setTop(std::max(wa.top, std::min(wa.top + 100, wa.top + wa.height - Height())));
}

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

void Form::Display() {
  if (QMdiSubWindow* sub = SubWindow()) {
    // Taken before the window comes up: activating it gives the keyboard to a
    // control of the frame's own choosing.
    const QPointer<QWidget> last = lastFocus_;
    show();
    sub->show();
    sub->raise();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    QWidget* keys = nullptr;
    if (!keyboardPlaced_) {
      keyboardPlaced_ = true;
      keys = FirstDataControl();
    } else {
      // The control that had the keyboard last, or the nearest control holding
      // it that can still take it (a grid whose cell edit has ended).
      keys = last;
      while (keys && keys != this && !FocusOrder::TakesKeys(keys)) keys = keys->parentWidget();
      if (keys == this) keys = nullptr;
    }
    if (keys) keys->setFocus(Qt::OtherFocusReason);
  } else {
    show();
    raise();
    activateWindow();
  }
}

QWidget* Form::FirstDataControl() { return FocusOrder::FirstDataControl(this); }

void Form::HideForm() {
  if (QMdiSubWindow* sub = SubWindow()) sub->hide();
  else hide();
}

bool Form::IsShown() const {
  if (QMdiSubWindow* sub = SubWindow()) return sub->isVisible() && isVisible();
  return isVisible();
}

void Form::Unload() {
  unloading_ = true;
  if (QMdiSubWindow* sub = SubWindow()) sub->close();
  else close();
  unloading_ = false;
}

void Form::QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) {
    cancel = true;
    HideForm();
  }
}

void Form::closeEvent(QCloseEvent* e) {
  int mode = vbFormControlMenu;
  if (unloading_) mode = vbFormCode;
  else if (gProgramEnding) mode = SubWindow() ? vbFormMDIForm : vbAppWindows;
  bool cancel = false;
  QueryUnload(cancel, mode);
  if (cancel) e->ignore();
  else e->accept();
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  EnforceMinimum();
  FormResize();
}

bool Form::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
