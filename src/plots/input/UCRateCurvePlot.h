#pragma once
// The valley rating curve: discharge across, flow depth up, the stage of every
// depth tick on the left and the depth on the right. One routine draws on the
// picture, the other on one landscape printer page with the site line, the
// title "VALLEY RATING CURVE" and the step size.
#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cRatingCurve;

class UCRateCurvePlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCRateCurvePlot(QWidget* parent = nullptr);

  // The curve must have been computed (ComputeRatingCurve) by the host.
  void PlotXRatingCurve(const cRatingCurve& mXRateCurve);
  void PrintXRatingCurve(const cRatingCurve& mXRateCurve);

  const PlotFrame& Frame() const { return frame_; }

 private:
  void Draw(const cRatingCurve& curve, Surface& s, bool paper);
  PlotFrame frame_;
};
