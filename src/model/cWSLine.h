#pragma once
// The horizontal water-surface segments of a section at one elevation, one
// per wet stretch, left to right.
#include "runtime/List1.h"

class cWSLine {
 public:
  struct WSLineSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  long NumberOfLines() const { return lines_.Count(); }
  void AddLine(double x1, double y1, double x2, double y2) { lines_.Add({x1, y1, x2, y2}); }
  // PointNum 1..4 gives x1, y1, x2, y2; any other PointNum gives 0. LineNum
  // outside 0..NumberOfLines raises Subscript out of range.
  double GetLinePoint(long LineNum, long PointNum) const;
  void ClearData() { lines_.Clear(); }
  double WSElev() const { return wsElev_; }
  void setWSElev(double v) { wsElev_ = v; }

 private:
  double wsElev_ = 0;
  rt::List1<WSLineSegment> lines_;
};
