#pragma once
// A frame along a line: origin at its first end, x along the line towards the
// second end, y to the left of it.

class cCoordSys {
 public:
  double x1() const { return x1_; }
  void setx1(double v) { x1_ = v; }
  double y1() const { return y1_; }
  void sety1(double v) { y1_ = v; }
  double x2() const { return x2_; }
  void setx2(double v) { x2_ = v; }
  double y2() const { return y2_; }
  void sety2(double v) { y2_ = v; }

  // Sets up the frame from the two ends; a line of no length fails with Division by zero.
  void Rotate();
  // Section coordinates to frame coordinates and back (after Rotate).
  void RotatePointForward(double x1, double y1, double& XN, double& YN) const;
  void RotatePointBack(double XN, double YN, double& x1, double& y1) const;

 private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  double x0_ = 0, y0_ = 0, length_ = 0, cos_ = 0, sin_ = 0;
};
