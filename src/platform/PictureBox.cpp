/*
 * A widget that draws through PainterSurface into an RGB32 image of its own, one image pixel per
 * screen pixel, and copies that image to the screen on each paint event. The image only ever grows
 * with the widget, so shrinking and enlarging again brings the kept drawing back; ClearDrawing
 * discards it and starts a fresh image in the back colour. A single QPainter on the image is made
 * on demand and ended before each paint and each change of image.
 */
#include "platform/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "platform/Twips.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), PainterSurface("MS Sans Serif", 8.25) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  EnsureImage(std::max(1, width()), std::max(1, height()));
}

PictureBox::~PictureBox() { delete painter_; }

double PictureBox::ScaleWidth() const { return Twips::FromPixelsX(width()); }
double PictureBox::ScaleHeight() const { return Twips::FromPixelsY(height()); }
double PictureBox::DevicePerTwipX() const { return 1.0 / Twips::PerPixelX(); }
double PictureBox::DevicePerTwipY() const { return 1.0 / Twips::PerPixelY(); }
// Since device units are pixels, a DrawWidth of 3 draws 3 pixels wide.
double PictureBox::PenWidth() const { return DrawWidth() <= 1 ? 0.0 : DrawWidth(); }  // 0: a one-pixel cosmetic pen

// Example: an image of 300 × 200 and a widget of 250 × 260 give 300 × 260, the old drawing copied
// to the top-left and the new strip filled with the back colour. The painter is ended first, as it
// paints on the old image.
void PictureBox::EnsureImage(int w, int h) {
  w = std::max({w, image_.isNull() ? 0 : image_.width(), 1});
  h = std::max({h, image_.isNull() ? 0 : image_.height(), 1});
  if (!image_.isNull() && image_.width() == w && image_.height() == h) return;
  delete painter_;
  painter_ = nullptr;
  QImage next(w, h, QImage::Format_RGB32);
  next.fill(ColorFromBGR(backColor_));
  // Text is measured and drawn at the screen's logical DPI.
  next.setDotsPerMeterX(static_cast<int>(std::lround(1440.0 / Twips::PerPixelX() / 0.0254)));
  next.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / Twips::PerPixelY() / 0.0254)));
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

QPainter* PictureBox::Painter() {
  EnsureImage(width(), height());
  if (!painter_) {
    painter_ = new QPainter(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return painter_;
}

void PictureBox::Drawn() { update(); }

void PictureBox::ClearDrawing() {
  delete painter_;
  painter_ = nullptr;
  image_ = QImage();
  EnsureImage(std::max(1, width()), std::max(1, height()));
  update();
}

void PictureBox::Cls() { Surface::Cls(); }

void PictureBox::setBackColor(long color) {
  // Only the low 24 colour bits are kept, and the drawing is cleared so the new colour fills the
  // whole box.
  backColor_ = color & 0xFFFFFF;
  Cls();
}

void PictureBox::paintEvent(QPaintEvent* e) {
  if (painter_) {  // finish pending drawing before the image is read
    delete painter_;
    painter_ = nullptr;
  }
  QPainter p(this);
  p.fillRect(e->rect(), ColorFromBGR(backColor_));
  p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  // The image grows before the base handler runs, so any drawing after the resize already has
  // room.
  EnsureImage(e->size().width(), e->size().height());
  QWidget::resizeEvent(e);
}
