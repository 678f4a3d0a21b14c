#pragma once
// The bridge skew sketch, a plan view not to scale: the river flowing down the
// picture ("RIVER" and an arrow), the bridge centre line crossing it at the
// skew, the normal to the bridge, a red arc from the river direction to the
// normal carrying the angle as typed, and the two embankments with their
// abutment faces parallel to the river. One geometry serves the screen control
// and the printed copy at the foot of the bridge-river-valley report.
#include <string>

class Surface;

namespace SkewSketch {

// The area given to the sketch, in twips on its surface (y downwards).
struct Box {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// The angle check: true with the message when `text` (already trimmed) is not
// a skew angle; otherwise false with the angle in degrees and in radians.
bool IsSkewAngleError(const std::string& text, double& degrees, double& radians, std::string& sErrMsg);

// Draws the sketch of a checked angle; `text` is printed on the arc as typed.
void Draw(Surface& s, const Box& box, const std::string& text, double degrees, double radians, bool paper);

// The printed copy, for the report that leaves `box` free at the foot of its
// page: checks the angle (an invalid one shows its message and draws nothing)
// and draws. It neither starts nor ends the page.
void PrintSkewSketch(Surface& printer, const Box& box, const std::string& sAngleDegrees);

}  // namespace SkewSketch
