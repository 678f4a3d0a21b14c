#pragma once
// Degrees typed by the user become radians with pi to 15 significant digits,
// the same everywhere in the model and the engines.
namespace rt {
inline constexpr double kPi = 3.14159265358979;
inline double DegToRad(double degrees) { return degrees * kPi / 180; }
}  // namespace rt
