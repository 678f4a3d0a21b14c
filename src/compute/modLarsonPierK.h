#pragma once
// The Laursen skew table for pier scour and the CSU armouring factor K4.
namespace modLarsonPierK {

// Fills the table once at start-up: angles of attack 5..45 degrees by pier
// length-to-width ratios 4..14.
void LoadLaursenSkewTable();

// Cell (row, col) of the table: row 0 holds the angles, column 0 the L/b ratios.
// Outside 0..6 x 0..9 raises Subscript out of range.
double LaursenSkewTableValue(long row, long col);
long LaursenSkewTableAngles();  // 9 once loaded
long LaursenSkewTableRatios();  // 6 once loaded

// Laursen K for an angle of attack (one of the tabulated angles) and a pier
// of length L and width b. An angle the table lacks raises Invalid procedure
// call (5); a width of 0 raises Division by zero (11).
double GetLaursenKfromSkew(long angle, double L, double b);

// CSU armouring factor K4 from the approach velocity, depth, pier width and
// the D50 / D95 sizes, all in feet and feet per second; between 0.4 and 1.
double GetCSU_K4(double V1, double y, double b, double D50, double D95);

}  // namespace modLarsonPierK
