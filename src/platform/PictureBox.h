#pragma once
// The screen surface: a white widget that keeps its last drawing (it draws into
// an image of its own), so the picture survives being hidden, covered, shown and
// resized until the next Cls. Enlarging it shows white in the new area;
// shrinking and enlarging again brings the kept drawing back.
#include <QImage>
#include <QWidget>

#include "platform/PainterSurface.h"

class QPainter;

class PictureBox : public QWidget, public PainterSurface {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  double ScaleWidth() const override;   // the widget's width in twips
  double ScaleHeight() const override;

  // Clears to the background colour and sets the position to 0, 0.
  void Cls() override;
  long BackColor() const { return backColor_; }
  void setBackColor(long color);  // clears the drawing, as the platform's picture box does

  // The kept drawing, as large as the widget has ever been since the last Cls.
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  QPainter* Painter() override;
  const QPaintDevice& MetricsDevice() const override { return image_; }
  double DevicePerTwipX() const override;
  double DevicePerTwipY() const override;
  double PenWidth() const override;
  double HatchScale() const override { return 1.0; }
  void Drawn() override;
  void ClearDrawing() override;

 private:
  void EnsureImage(int w, int h);
  QImage image_;
  QPainter* painter_ = nullptr;
  long backColor_ = 0xFFFFFF;
};
