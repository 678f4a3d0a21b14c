#include "platform/Form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

#include "platform/FitTexts.h"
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

// A minimum size never pushes a window past its room.
double CappedMinimum(double minimum, int roomPixels, bool x) {
  if (roomPixels <= 0) return minimum;
  return std::min(minimum, x ? Twips::FromPixelsX(roomPixels) : Twips::FromPixelsY(roomPixels));
}
}  // namespace

void KeepInsideWorkArea(QWidget* window) {
  const TwipsRect wa = WorkArea();
  const QRect area(Twips::ToPixelsX(wa.left), Twips::ToPixelsY(wa.top), Twips::ToPixelsX(wa.width),
                   Twips::ToPixelsY(wa.height));
  if (area.isEmpty()) return;
  const QRect frame = window->frameGeometry();
  const QSize border = frame.size() - window->size();
  const QSize most = area.size() - border;
  if (window->minimumWidth() > most.width() || window->minimumHeight() > most.height())
    window->setMinimumSize(std::min(window->minimumWidth(), most.width()),
                           std::min(window->minimumHeight(), most.height()));
  if (window->width() > most.width() || window->height() > most.height())
    window->resize(std::min(window->width(), most.width()), std::min(window->height(), most.height()));
  const QSize outer = window->size() + border;
  const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  if (x != frame.x() || y != frame.y()) window->move(x, y);
}

Form::Form(QWidget* parent) : QWidget(parent) {}
Form::~Form() = default;

void Form::setProgramEnding(bool ending) { gProgramEnding = ending; }
bool Form::ProgramEnding() { return gProgramEnding; }

QMdiSubWindow* Form::AttachToMdi(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->installEventFilter(this);
  sub->hide();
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

double Form::Left() const { return Twips::FromPixelsX(Frame()->x()); }
double Form::Top() const { return Twips::FromPixelsY(Frame()->y()); }

double Form::Width() const {
  if (QMdiSubWindow* sub = SubWindow()) return Twips::FromPixelsX(sub->width());
  return Twips::FromPixelsX(isWindow() ? frameGeometry().width() : width());
}

double Form::Height() const {
  if (QMdiSubWindow* sub = SubWindow()) return Twips::FromPixelsY(sub->height());
  return Twips::FromPixelsY(isWindow() ? frameGeometry().height() : height());
}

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
  QWidget* f = Frame();
  if (!f->isMinimized() && !f->isMaximized()) f->move(Twips::ToPixelsX(twips), f->y());
}
void Form::setTop(double twips) {
  QWidget* f = Frame();
  if (!f->isMinimized() && !f->isMaximized()) f->move(f->x(), Twips::ToPixelsY(twips));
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
  QWidget* f = Frame();
  if (f->isMinimized() || f->isMaximized()) return;
  const int border = f == this && isWindow() ? frameGeometry().width() - width() : 0;
  f->resize(std::max(1, Twips::ToPixelsX(twips) - border), f->height());
  SyncFrame();
}

void Form::setHeight(double twips) {
  QWidget* f = Frame();
  if (f->isMinimized() || f->isMaximized()) return;
  const int border = f == this && isWindow() ? frameGeometry().height() - height() : 0;
  f->resize(f->width(), std::max(1, Twips::ToPixelsY(twips) - border));
  SyncFrame();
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
    const int bw = isWindow() ? frameGeometry().width() - this->width() : 0;
    const int bh = isWindow() ? frameGeometry().height() - this->height() : 0;
    setMinimumSize(std::max(0, Twips::ToPixelsX(minW) - bw), std::max(0, Twips::ToPixelsY(minH) - bh));
  }
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // On the first showing, captions that their designed boxes would cut grow them.
  if (!property("textsFitted").toBool()) {
    setProperty("textsFitted", true);
    FitTexts::Fit(this);
  }
  ApplyMinimum();  // a top-level window has its frame only once shown
  if (isWindow()) KeepInsideWorkArea(this);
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
  const double cw = Twips::FromPixelsX(client->width());
  const double ch = Twips::FromPixelsY(client->height());
  setWidth(cw - 200);
  setHeight(ch - 200);
  EnforceMinimum();
  setLeft(std::max(0.0, (cw - Width()) / 2));
  setTop(std::max(0.0, (ch - Height()) / 2));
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
    show();
    sub->show();
    sub->raise();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    show();
    raise();
    activateWindow();
  }
}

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
