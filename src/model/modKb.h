#pragma once
// Base backwater coefficient Kb of the coefficient method: three fitted cubics
// in the opening ratio M, and the abutment types that choose among them.
// The tables are filled once by InitKbCurves at start-up and never change.
#include <string>
#include <vector>

namespace modKb {

// One abutment type. The type number stored with a bridge is its index in the
// abutment-type table (1..5; entry 0 is empty).
struct AbutmentTypeRecord {
  std::string TypeName;
  long KbCurve = 0;
  // When true, an opening wider than 200 ft uses WideKbCurve.
  bool UseWideCurve = false;
  long WideKbCurve = 0;
};

// Kb on curve 1..3 at M. On failure returns -1 with bIsError true and one
// message in sErrMsg; sErrMsg is emptied first on every call.
double GetKBfromM(long curveNumber, double M, bool& bIsError, std::string& sErrMsg);

// Fills the Kb coefficients and the abutment-type table.
void InitKbCurves();

// names becomes indexes 0..5: entry 0 empty, 1..5 the type names in table order.
void GetAbutmentTypeNames(std::vector<std::string>& names);

// Kb for an abutment type at M for an opening of the given width (ft). A type
// outside the table raises Subscript out of range (9); type 0 reaches the empty
// entry and fails with the curve-number message.
double GetKbForAbutment(long abutmentType, double M, double openingWidth, bool& bIsError,
                        std::string& sErrMsg);

}  // namespace modKb
