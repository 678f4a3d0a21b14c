#pragma once
// The rating curve of a processed valley section between two elevations: a
// table at the user's increment and a plot series at an increment of at most
// 1 ft, each row holding stage, depth, discharge, flow area, mean velocity,
// conveyance Q / sqrt(S) and (table only) the velocity-head coefficient.
#include <string>

#include "runtime/List1.h"

class cXSectionData;

class cRatingCurve {
 public:
  struct RatingRow {
    double WSElev = 0;
    double Depth = 0;
    double Q = 0;
    double WArea = 0;
    double Velocity = 0;
    double Conveyance = 0;
    double Alpha1 = 0;
  };

  // Most rows either series may hold; a smaller increment is refused by CheckData.
  static constexpr long kMaxRows = 10000;

  // The section (not owned); nullptr until set.
  const cXSectionData* XSection() const { return xSection_; }
  void setXSection(const cXSectionData* vNewValue) { xSection_ = vNewValue; }

  const std::string& StartElev() const { return sStart_; }
  void setStartElev(const std::string& vNewValue) { sStart_ = vNewValue; }
  const std::string& EndElev() const { return sEnd_; }
  void setEndElev(const std::string& vNewValue) { sEnd_ = vNewValue; }
  const std::string& StepSize() const { return sStep_; }
  void setStepSize(const std::string& vNewValue) { sStep_ = vNewValue; }

  // Checks and parses the three texts. Returns true on an error and sets
  // ErrMsg to the first broken rule's message; on success ErrMsg is left as it was.
  bool CheckData(std::string& ErrMsg);

  // Builds both series from scratch.
  void ComputeRatingCurve();

  // Rows 1..count; any index before ComputeRatingCurve, or outside the rows,
  // fails with Subscript out of range (9).
  long NumTablePoints() const { return table_.Count(); }
  double TableQ(long i) const { return TableRow(i).Q; }
  double TableWSElev(long i) const { return TableRow(i).WSElev; }
  double TableDepth(long i) const { return TableRow(i).Depth; }
  double TableWArea(long i) const { return TableRow(i).WArea; }
  double TableVelocity(long i) const { return TableRow(i).Velocity; }
  double TableConveyance(long i) const { return TableRow(i).Conveyance; }
  double TableAlpha1(long i) const { return TableRow(i).Alpha1; }

  long NumPlotPoints() const { return plot_.Count(); }
  double PlotQ(long i) const { return PlotRow(i).Q; }
  double PlotWSElev(long i) const { return PlotRow(i).WSElev; }
  double PlotDepth(long i) const { return PlotRow(i).Depth; }
  double PlotWArea(long i) const { return PlotRow(i).WArea; }
  double PlotVelocity(long i) const { return PlotRow(i).Velocity; }
  double PlotConveyance(long i) const { return PlotRow(i).Conveyance; }

 private:
  const RatingRow& TableRow(long i) const;
  const RatingRow& PlotRow(long i) const;
  RatingRow MakeRow(double ws, double left, double right, double root, bool keepAlpha) const;

  const cXSectionData* xSection_ = nullptr;
  std::string sStart_, sEnd_, sStep_;
  double start_ = 0, end_ = 0, step_ = 0;
  bool computed_ = false;
  rt::List1<RatingRow> table_;
  rt::List1<RatingRow> plot_;
};
