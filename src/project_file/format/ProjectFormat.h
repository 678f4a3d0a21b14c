#pragma once
// The project file as bytes: its header, the 47 tags in the order they are
// written with the fields of their records, the staging of a whole file into
// typed records, and the bytes of a list of records. No Qt and no window here:
// FileHandling turns controls into records and records into controls.
//
// A file is Windows-1252 text of CR LF lines: the magic, the units, the version
// pair, then records (a tag and its fields), and "END_OF_FILE". Reading takes one
// field at a time (rt::FieldReader): a trimmed field that equals a tag, letter
// case included, starts a record of that tag's fields; every other field is
// passed over, so sections come in any order, may repeat, and records after
// "END_OF_FILE" count too.
//
// Staging refuses a bad file as a whole, before anything of the open project
// changes, with one failure that names the line of the failing record's tag.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ProjectFormat {

inline constexpr std::string_view kMagic = "KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA";
inline constexpr std::string_view kUnits = "ENGLISHUNITS";
inline constexpr std::string_view kVersionName = "VERSION";
inline constexpr std::string_view kVersion = "2.00";
inline constexpr std::string_view kEndOfFile = "END_OF_FILE";

// Bounds of what a file may ask for.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;
inline constexpr long kMaxGridRows = 10000;  // the grids' own limit
inline constexpr long kMaxPiers = kMaxGridRows - 1;  // the piers grid has a heading row

// The tags in the order the sections are written (misspellings are the file's own).
enum class Tag : uint8_t {
  SiteIdCounty,                  // "[SITEIDCOUNTY]"
  SiteIdOtherInfo,               // "[SITEIDOTHERINFO]"
  SiteIdProjectDate,             // "[SITEIDPROJECTDATE]"
  UsgsLara1987,                  // "[USGSLARA1987DAQ]"
  UsgsEash2001,                  // "[USGSEASH2001DAQ]"
  CrossSectionData,              // "[CROSSSECTIONDATA]"
  ValleyOverbankData,            // "[VALLEYOVERBANKDATA]"
  FloodwayDesignQs,              // "[FLOODWAYDESIGNQGRIDVALUES]"
  FloodwayCalcParms,             // "[FLOODWAYCALCPARMS]"
  FloodwayCalcParmsUsed,         // "[FLOODWAYCALCPARMSUSED]"
  FloodwayResults,               // "[FLOODWAYCACULATEDVALUES]"
  BridgePoint,                   // "[BRIDGEXSECTIONDATAPOINT]"
  BridgeDeck,                    // "[BRIDGELOWERDECKABUTMENTDATA]"
  BridgeAbutmentScourElev,       // "[BRIDGEABUTMENTDATASCOURPLOTEVAL]"
  BridgeAbutmentType,            // "[TYPEOFBRIDGEABUTMENTS]"
  BridgeLowStructure,            // "[BRIDGELOWSTRUCTUREELEVATION]"
  PierLength,                    // "[PIERDATAPIERLENGTH]"
  Pier,                          // "[PIERDATAVUVUDADADER]"
  BridgeRiverAngle,              // "[RIVERBRIDGEANGLEDEGREE]"
  BridgeRiverValleyOffsets,      // "[BRIDGERIVERVALLEYOFFSETS]"
  BridgeValleyDatums,            // "[BRIDGEVALLEYDATUMS]"
  ValleyToBridgeSlopeDistance,   // "[VALLEYTOBRIDGESLOPEANDDISTANCE]"
  RatingCurveParameters,         // "[RATINGCURVEPARAMETERS]"
  BackwaterDesignQs,             // "[BACKWATERDESIGNQGRIDVALUES]"
  BackwaterResults,              // "[BACKWATERCACULATEDVALUES]"
  SiteIdComments,                // "[SITEIDADDITIONALCOMMENTS]"
  ValleyStageRows,               // "[VALLEYSTAGECALCSGRIDDATA]"
  RoadGradePointL,               // "[ROADGRADEPROFILEDATAPOINT]"
  RoadGradeSkewL,                // "[ROADGRADESKEW]"
  RoadGradePointR,               // "[ROADGRADEPROFILEDATAPOINTR]"
  RoadGradeSkewR,                // "[ROADGRADESKEWR]"
  OvertopDesignQs,               // "[BACKWATEROVERTOPDESIGNQGRIDVALUES]"
  OvertopResults,                // "[BACKWATEROVERTOPCACULATEDVALUES]" (version gate)
  SoilClassD50,                  // "[SOILCLASSD50]"
  ScourDesignQs,                 // "[SCOURDESIGNQGRIDVALUES]"
  ScourContraction,              // "[SCOURCONTRACTIONMETHOD]"
  ScourDetails,                  // "[SCOURCACULATEDVALUES]"
  ScourOTDesignQs,               // "[SCOUROTDESIGNQGRIDVALUES]"
  ScourOTContraction,            // "[SCOUROTCONTRACTIONMETHOD]"
  ScourPierInfo,                 // "[SCOURPIERINFO]"
  ScourGeneralInfo,              // "[SCOURNOOTGENERALINFO]"
  ScourSummary,                  // "[SCOURNOOTSUMMARYINFO]"
  ScourPierCoeffs,               // "[SCOURNOOTPIERCOEFFS]"
  ScourOTSummary,                // "[SCOUROTSUMMARYINFO]"
  ScourOTGeneralInfo,            // "[SCOUROTGENERALINFO]"
  ScourOTDetails,                // "[SCOUROTCACULATEDVALUES]"
  ScourOTPierCoeffs,             // "[SCOUROTPIERCOEFFS]"
  kCount
};
inline constexpr size_t kTagCount = static_cast<size_t>(Tag::kCount);

// "[SITEIDCOUNTY]" ...
std::string_view TagText(Tag tag);
// The tag a trimmed field names, compared exactly.
std::optional<Tag> FindTag(std::string_view field);

// The fields after a tag, one letter each: T text, I 32-bit whole number, D
// number. The valley record's ("[CROSSSECTIONDATA]") depends on its first field,
// the kind: 1 "IITTT" (a point), 4 "IT" (the channel slope); any other kind is
// only its kind, and its further fields are passed over.
std::string_view FieldShape(Tag tag);
inline constexpr int32_t kValleyPointKind = 1;
inline constexpr int32_t kValleySlopeKind = 4;

using Field = std::variant<std::string, int32_t, double>;

struct Record {
  Tag tag = Tag::SiteIdCounty;
  std::vector<Field> fields;
  int line = 0;  // where the tag stands in the file (0 for a record built to be written)

  // Field i as its kind; a field of another kind, or past the end, gives "" or 0.
  const std::string& Text(size_t i) const;
  int32_t Int(size_t i) const;
  double Number(size_t i) const;
};

// A record to write: out.push_back(Build(Tag::BridgeDeck).T(a).T(b)). The
// conversion hands the record over; a Build is used once.
struct Build {
  Record record;
  explicit Build(Tag tag) { record.tag = tag; }
  Build& T(std::string text) { record.fields.emplace_back(std::move(text)); return *this; }
  Build& I(int32_t value) { record.fields.emplace_back(value); return *this; }
  Build& D(double value) { record.fields.emplace_back(value); return *this; }
  operator Record() { return std::move(record); }
};

enum class Outcome {
  kStaged,      // records ready to apply
  kNotProject,  // the first field lacks the magic (or is over 1 MiB)
  kWrongUnits,  // the second field lacks "ENGLISHUNITS"
  kTooLarge,    // over kMaxFileBytes
  kFailed,      // a failure: number, description, line
};

struct Staged {
  Outcome outcome = Outcome::kStaged;
  std::vector<Record> records;  // the recognised records in file order
  bool versionGateOpen = false;
  // A file staged without its "END_OF_FILE" line (cut off when it was copied or
  // written) still gives what it holds; this is then the last line it has, else 0.
  int cutOffAtLine = 0;
  int failureNumber = 0;
  std::string failureDescription;  // "Type mismatch at line 57"
  int failureLine = 0;
};

// Reads a whole file. Refusals (kFailed):
//   a record cut off by the end                     62 Input past end of file
//   a number field without a number                 13 Type mismatch
//   a whole number beyond 32 bits                    6 Overflow
//   an abutment type past the fifth, a pier type
//   outside 1..9, a pier value beyond a double's
//   range, a contraction method not 0 or 1         380 Invalid property value
//   a row that would make a grid longer than
//   kMaxGridRows, a pier past kMaxPiers, a field
//   over 1 MiB                                       7 Out of memory
// A valley record that fails inside is dropped without a message and reading
// goes on with the next field, as does one whose point row a grid cannot hold.
Staged StageProject(std::string_view bytes);

// The whole file: header, the records in the order given, "END_OF_FILE". Every
// text goes through modTools::ReplaceDoubleQuotes, so no text can cut its record.
std::string ProjectBytes(const std::vector<Record>& records);

}  // namespace ProjectFormat
