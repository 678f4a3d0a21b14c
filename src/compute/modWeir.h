#pragma once
// Submergence of a broad-crested road weir: the factor kt that reduces the
// free-weir flow as the tailwater rises towards the headwater.

namespace modWeir {

// Fills the submergence polynomial's coefficients; called once at start-up.
void InitWeirCurve();

// c0 + c1 r + ... + c6 r^6, powers by repeated multiplication, terms added from c0 upward.
double WeirSubmergencePoly(double r);

// kt for a tail depth t and a head h over the crest (both ft).
double WeirSubmergenceFactor(double t, double h);

}  // namespace modWeir
