#pragma once
// The labelled rows of the scour windows' result grids: the calculation-details
// grid's 59 labels (61 with the two road-flow rows of the overtopping window)
// and how each row's cell is written from a computed engine, the summary
// grid's ten labels and the general-information headings.
#include <string>

class cScour;

namespace ScourResultRows {

long DetailCount(bool overtopping);
// The label of a details row (0-based).
std::string DetailLabel(bool overtopping, long row);
// The text of a details row for design discharge i of a computed engine.
std::string DetailText(const cScour& engine, bool overtopping, long i, long row);

// An abutment's K2 in the coefficients grid: 2 decimals from 0.1 up, below
// that the scientific form ("5.00E-02").
std::string K2Text(double k2);

inline constexpr long kSummaryRows = 10;
inline constexpr const char* kSummaryLabels[kSummaryRows] = {
    "Return Period", "Design Q (cfs)", "Contraction Scour", "Live Bed", "Left Abutment Scour",
    "Froehlich",     "HIRE",           "Right Abutment Scour", "Froehlich", "HIRE"};

inline constexpr const char* kGeneralInfoHeadings[6] = {"Type",   "Soil Class",    "D50(in)",
                                                        "D95(in)", "Active Flow %", "Piers_Angle of Attack %"};

}  // namespace ScourResultRows
