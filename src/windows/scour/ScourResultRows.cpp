/*
 * Describes the calculation-details grid as a table. Each row holds a label, a cScour member that
 * yields the value for design discharge i, a decimal count and a kind. Rows builds the two row
 * lists once, on its first call: head, then the two road-flow rows only for the overtopping
 * window, then rest. With overtopping, every row from "Valley Stage" on therefore sits two places
 * lower. DetailLabel and DetailText find rows by 0-based index through Row, which raises Subscript
 * out of range outside the list. K2Text formats an abutment K2 for the coefficients grid.
 */
#include "windows/scour/ScourResultRows.h"

#include <vector>

#include "compute/cScour.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace ScourResultRows {

namespace {

// ReturnPeriod and CalcText take their text straight from the engine. ContractedDepth picks one of
// two engine depths. Number calls the row's member pointer.
enum class Kind { ReturnPeriod, Number, CalcText, ContractedDepth };

struct DetailRow {
  const char* label;
  // Pointer to a const cScour member that takes the 1-based design discharge index; it is nullptr
  // for every kind other than Number.
  double (cScour::*value)(long) const;
  // Passed to rt::FormatFixed; unused for ReturnPeriod and CalcText, whose text is written as the
  // engine gives it.
  int decimals;
  Kind kind;
};

// Counts: head 3, roads 2, rest 56. That gives 59 rows without overtopping and 61 with.
const std::vector<DetailRow>& Rows(bool overtopping) {
  static const DetailRow head[] = {
      {"Return Period", nullptr, 0, Kind::ReturnPeriod},
      {"Design Q", &cScour::FW_Q, 0, Kind::Number},
      {"Bridge Q: Q2", &cScour::Bridge_Q, 0, Kind::Number},
  };
  static const DetailRow roads[] = {
      {"Q_Overtop_Left", &cScour::Q_Overtop_Left, 0, Kind::Number},
      {"Q_Overtop_Right", &cScour::Q_Overtop_Right, 0, Kind::Number},
  };
  static const DetailRow rest[] = {
      {"Valley Stage", &cScour::FW_ValleyStage, 2, Kind::Number},
      {"Valley Depth: y1", &cScour::FW_ValleyDepth, 2, Kind::Number},
      {"Bridge Stage", &cScour::BridgeStage, 2, Kind::Number},
      {"Q-L", &cScour::FW_QL, 0, Kind::Number},
      {"Main Channel: Q1", &cScour::FW_QCH, 0, Kind::Number},
      {"Q-R", &cScour::FW_QR, 0, Kind::Number},
      {"Q-Chk", &cScour::FW_Qcheck, 0, Kind::Number},
      {"Main Channel Top Width: W1", &cScour::W1, 2, Kind::Number},
      {"Main Channel Flow Area", &cScour::MainChannel_WettedArea, 2, Kind::Number},
      {"Main Channel Avg. y", &cScour::MainChannel_Average_y, 2, Kind::Number},
      {"Main Channel Avg. V", &cScour::MainChannel_Average_V, 2, Kind::Number},
      {"Main Channel Vc", &cScour::MainChannel_Vc, 2, Kind::Number},
      {"Live-Bed or Clear-Water Calc.", nullptr, 0, Kind::CalcText},
      {"Bridge b-Width Elev.", &cScour::W2Elev, 2, Kind::Number},
      {"Bridge b-Width Left Station", &cScour::W2Left, 2, Kind::Number},
      {"Bridge b-Width Right Station", &cScour::W2Right, 2, Kind::Number},
      {"b-Width: W2", &cScour::BWidth, 2, Kind::Number},
      {"Valley b-Width Left Station", &cScour::LeftValleyBStation, 2, Kind::Number},
      {"Valley b-Width Right Station", &cScour::RightValleyBStation, 2, Kind::Number},
      {"contraction: y2", nullptr, 2, Kind::ContractedDepth},
      {"Projected An2", &cScour::An2Skew, 1, Kind::Number},
      {"CSU-V1", &cScour::CSU_V1, 2, Kind::Number},
      {"Qa", &cScour::Qa, 0, Kind::Number},
      {"Qb", &cScour::Qb, 0, Kind::Number},
      {"Qc", &cScour::Qc, 0, Kind::Number},
      {"Q-Check", &cScour::QCheckAbut, 0, Kind::Number},
      {"Ae-Left", &cScour::WAa, 2, Kind::Number},
      {"Ae-Right", &cScour::WAc, 2, Kind::Number},
      {"Left Embankment Length", &cScour::TWa, 2, Kind::Number},
      {"Right Embankment Length", &cScour::TWc, 2, Kind::Number},
      {"Qe_LA", &cScour::Qe_LA, 0, Kind::Number},
      {"Qe_RA", &cScour::Qe_RA, 0, Kind::Number},
      {"V_LA", &cScour::V_LA, 2, Kind::Number},
      {"V_RA", &cScour::V_RA, 2, Kind::Number},
      {"y_LA", &cScour::y_LA, 2, Kind::Number},
      {"y_RA", &cScour::y_RA, 2, Kind::Number},
      {"EL_LA", &cScour::EL_LA, 2, Kind::Number},
      {"ActiveFlow_LA(%)", &cScour::EffFlow_LA, 1, Kind::Number},
      {"EL_RA", &cScour::EL_RA, 2, Kind::Number},
      {"ActiveFlow_RA(%)", &cScour::EffFlow_RA, 1, Kind::Number},
      {"HIRE_LA_CALC_WIDTH", &cScour::HIRE_LA_CalcWidth, 2, Kind::Number},
      {"HIRE_LA_Q_RATIO", &cScour::HIRE_LA_Q_RATIO, 1, Kind::Number},
      {"HIRE_LA_Q", &cScour::HIRE_LA_Q, 1, Kind::Number},
      {"HIRE_LA_WA", &cScour::HIRE_LA_WA, 2, Kind::Number},
      {"HIRE_LA_TW", &cScour::HIRE_LA_TW, 2, Kind::Number},
      {"HIRE_LA_V", &cScour::HIRE_LA_V, 2, Kind::Number},
      {"HIRE_LA_y", &cScour::HIRE_LA_y, 2, Kind::Number},
      {"HIRE_LA_L_to_y_ratio", &cScour::HIRE_LA_LtoYratio, 1, Kind::Number},
      {"HIRE_RA_CALC_WIDTH", &cScour::HIRE_RA_CalcWidth, 2, Kind::Number},
      {"HIRE_RA_Q_RATIO", &cScour::HIRE_RA_Q_RATIO, 1, Kind::Number},
      {"HIRE_RA_Q", &cScour::HIRE_RA_Q, 1, Kind::Number},
      {"HIRE_RA_WA", &cScour::HIRE_RA_WA, 2, Kind::Number},
      {"HIRE_RA_TW", &cScour::HIRE_RA_TW, 2, Kind::Number},
      {"HIRE_RA_V", &cScour::HIRE_RA_V, 2, Kind::Number},
      {"HIRE_RA_y", &cScour::HIRE_RA_y, 2, Kind::Number},
      {"HIRE_RA_L_to_y_ratio", &cScour::HIRE_RA_LtoYratio, 1, Kind::Number},
  };
  // Function-local statics are built on the first call and never rebuilt, so the references handed
  // out stay valid for the rest of the run.
  static const std::vector<DetailRow> plain = [] {
    std::vector<DetailRow> v(std::begin(head), std::end(head));
    v.insert(v.end(), std::begin(rest), std::end(rest));
    return v;
  }();
  // Example: with overtopping, index 3 is "Q_Overtop_Left" and "Valley Stage" is index 5; without,
  // "Valley Stage" is index 3.
  static const std::vector<DetailRow> withRoads = [] {
    std::vector<DetailRow> v(std::begin(head), std::end(head));
    v.insert(v.end(), std::begin(roads), std::end(roads));
    v.insert(v.end(), std::begin(rest), std::end(rest));
    return v;
  }();
  return overtopping ? withRoads : plain;
}

const DetailRow& Row(bool overtopping, long row) {
  const auto& rows = Rows(overtopping);
  // row is 0-based and must be below the count for the same overtopping flag that DetailCount
  // reports.
  if (row < 0 || row >= static_cast<long>(rows.size())) rt::Fail(rt::kSubscriptOutOfRange);
  return rows[static_cast<size_t>(row)];
}

}  // namespace

// Example: 0.5 is written as "0.50" in fixed form; 0.05 is below 0.1 and goes to
// rt::FormatScientific with two decimals.
std::string K2Text(double k2) { return k2 >= 0.1 ? rt::FormatFixed(k2, 2, true) : rt::FormatScientific(k2, 2); }

long DetailCount(bool overtopping) { return static_cast<long>(Rows(overtopping).size()); }

std::string DetailLabel(bool overtopping, long row) { return Row(overtopping, row).label; }

// i is the 1-based design discharge index and is passed to the engine unchanged; row is the
// 0-based grid row.
std::string DetailText(const cScour& engine, bool overtopping, long i, long row) {
  const DetailRow& r = Row(overtopping, row);
  switch (r.kind) {
    case Kind::ReturnPeriod:
      return engine.FW_RP(i);
    case Kind::CalcText:
      return engine.LiveBedOrClearWaterByCalc(i);
    case Kind::ContractedDepth:
      // The y2 row follows the engine's contraction method: the live-bed depth when LiveBed is
      // set, otherwise the clear-water depth, at the row's 2 decimals.
      return rt::FormatFixed(engine.LiveBed() ? engine.LiveBedY2(i) : engine.ClearWaterY2(i), r.decimals, true);
    case Kind::Number:
      // Number leaves the switch and uses the shared formatting below.
      break;
  }
  // Calls the member through its pointer on the const engine. Example: the "Valley Stage" row
  // writes FW_ValleyStage(i) with 2 decimals.
  return rt::FormatFixed((engine.*r.value)(i), r.decimals, true);
}

}  // namespace ScourResultRows
