/*
 * Looks up one coordinate of a stored water-surface segment by line and corner index.
 */
#include "model/cWSLine.h"

double cWSLine::GetLinePoint(long LineNum, long PointNum) const {
  if (PointNum < 1 || PointNum > 4) return 0;  // not a fault, whatever LineNum is
  const WSLineSegment& s = lines_[LineNum];
  switch (PointNum) {
    case 1: return s.x1;
    case 2: return s.y1;
    case 3: return s.x2;
    default: return s.y2;
  }
}
