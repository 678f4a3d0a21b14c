#pragma once
// The stage at which a processed valley section carries a given discharge:
// steps up from the lowest ground point by the section's full relief until the
// discharge is reached, halves the bracket to 0.0001 ft, then interpolates
// once on discharge.
class cXSectionData;

class cWSCalcs {
 public:
  cWSCalcs() { ResetClass(); }

  // The section to search on; not owned. nullptr until set.
  const cXSectionData* XSection() const { return xSection_; }
  void setXSection(const cXSectionData* vNewValue) { xSection_ = vNewValue; }

  // Water-surface elevation (ft) that carries Qt (cfs). QCalc is the discharge
  // computed there, Depth the elevation above the lowest ground point, liter
  // the number of discharge evaluations. Qt <= 0 or a flat section gives Ymin
  // and zeros; a discharge out of reach shows "CAN NOT FIND ELEVATION TO MEET Q"
  // and gives Ymin. Without a section it fails with Object not set (91).
  double GetElevGivenQ(double Qt, double& QCalc, double& Depth, long& liter) const;

  void ResetClass() { xSection_ = nullptr; }

 private:
  const cXSectionData* xSection_ = nullptr;
};
