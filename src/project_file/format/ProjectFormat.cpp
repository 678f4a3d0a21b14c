/*
 * Stages a whole project file into typed records and turns records back into bytes. kTags, indexed
 * by Tag, gives each tag its text and its field shape. StageProject checks the size and the
 * header, then walks the file field by field: a field naming a tag starts a record that ReadFields
 * fills from the shape and CheckRecord tests before it is kept. Reader failures
 * (rt::RuntimeFailure) and CheckRecord refusals (StageFailure) are caught in one place, which
 * drops every staged record and reports one numbered failure with its line. ProjectBytes writes
 * the header, each record as one line and the end line.
 */
#include "project_file/format/ProjectFormat.h"

#include <array>
#include <cmath>

#include "model/modTools.h"
#include "runtime/FieldReader.h"
#include "runtime/FieldWriter.h"
#include "runtime/NumText.h"
#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"

namespace ProjectFormat {
namespace {

struct TagInfo {
  std::string_view text;
  std::string_view shape;
};

// Info indexes this array by the Tag's value, so the entries must stay in the enum's order: an
// entry out of place would give a tag another tag's text and shape. The CrossSectionData shape
// here is never read by StageProject, which passes that tag to ReadValleyRecord.
constexpr std::array<TagInfo, kTagCount> kTags = {{
    {"[SITEIDCOUNTY]", "T"},
    {"[SITEIDOTHERINFO]", "IT"},
    {"[SITEIDPROJECTDATE]", "T"},
    {"[USGSLARA1987DAQ]", "IIT"},
    {"[USGSEASH2001DAQ]", "IIT"},
    {"[CROSSSECTIONDATA]", "I"},  // the kind; the rest follows from it
    {"[VALLEYOVERBANKDATA]", "TT"},
    {"[FLOODWAYDESIGNQGRIDVALUES]", "IIT"},
    {"[FLOODWAYCALCPARMS]", "TITT"},
    {"[FLOODWAYCALCPARMSUSED]", "TTTT"},
    {"[FLOODWAYCACULATEDVALUES]", "IIT"},
    {"[BRIDGEXSECTIONDATAPOINT]", "ITT"},
    {"[BRIDGELOWERDECKABUTMENTDATA]", "TTTT"},
    {"[BRIDGEABUTMENTDATASCOURPLOTEVAL]", "TT"},
    {"[TYPEOFBRIDGEABUTMENTS]", "I"},
    {"[BRIDGELOWSTRUCTUREELEVATION]", "T"},
    {"[PIERDATAPIERLENGTH]", "D"},
    {"[PIERDATAVUVUDADADER]", "DDDI"},
    {"[RIVERBRIDGEANGLEDEGREE]", "T"},
    {"[BRIDGERIVERVALLEYOFFSETS]", "TTT"},
    {"[BRIDGEVALLEYDATUMS]", "TT"},
    {"[VALLEYTOBRIDGESLOPEANDDISTANCE]", "TT"},
    {"[RATINGCURVEPARAMETERS]", "TTT"},
    {"[BACKWATERDESIGNQGRIDVALUES]", "IIT"},
    {"[BACKWATERCACULATEDVALUES]", "IIT"},
    {"[SITEIDADDITIONALCOMMENTS]", "T"},
    {"[VALLEYSTAGECALCSGRIDDATA]", "IIIT"},
    {"[ROADGRADEPROFILEDATAPOINT]", "ITT"},
    {"[ROADGRADESKEW]", "T"},
    {"[ROADGRADEPROFILEDATAPOINTR]", "ITT"},
    {"[ROADGRADESKEWR]", "T"},
    {"[BACKWATEROVERTOPDESIGNQGRIDVALUES]", "IIT"},
    {"[BACKWATEROVERTOPCACULATEDVALUES]", "IIT"},
    {"[SOILCLASSD50]", "TTT"},
    {"[SCOURDESIGNQGRIDVALUES]", "IIT"},
    {"[SCOURCONTRACTIONMETHOD]", "IT"},
    {"[SCOURCACULATEDVALUES]", "IIT"},
    {"[SCOUROTDESIGNQGRIDVALUES]", "IIT"},
    {"[SCOUROTCONTRACTIONMETHOD]", "IT"},
    {"[SCOURPIERINFO]", "T"},
    {"[SCOURNOOTGENERALINFO]", "IIT"},
    {"[SCOURNOOTSUMMARYINFO]", "IIT"},
    {"[SCOURNOOTPIERCOEFFS]", "IIT"},
    {"[SCOUROTSUMMARYINFO]", "IIT"},
    {"[SCOUROTGENERALINFO]", "IIT"},
    {"[SCOUROTCACULATEDVALUES]", "IIT"},
    {"[SCOUROTPIERCOEFFS]", "IIT"},
}};

const TagInfo& Info(Tag tag) { return kTags[static_cast<size_t>(tag)]; }

// Record::Text returns a reference, so a missing field needs a string that outlives the call.
const std::string kEmpty;

// A failure while staging: its number and the line of the record's tag.
struct StageFailure {
  // One of rt's failure numbers, such as rt::kInvalidPropertyValue.
  int number;
  int line;
};

// This is a type of its own so that StageProject reports the record's tag line rather than the
// line the reader has reached by then.
[[noreturn]] void Refuse(int number, int line) { throw StageFailure{number, line}; }

// Fields are appended in shape order. A reader failure leaves the record partly filled, but
// StageProject then drops it with everything else.
void ReadFields(rt::FieldReader& reader, std::string_view shape, Record& record) {
  for (const char kind : shape) {
    switch (kind) {
      case 'T': record.fields.emplace_back(reader.Text()); break;
      case 'I': record.fields.emplace_back(reader.Integer()); break;
      // A number beyond a double's range reads as infinite, so that the
      // record's own test refuses it as a value no control can take rather
      // than as a field that holds no number.
      default: record.fields.emplace_back(reader.NumberForm()); break;
    }
  }
}

// The row field (its index in the record) of the records that grow their grid.
std::optional<size_t> GrowingRowField(Tag tag) {
  // Example: a ValleyStageRows record has shape "IIIT" and its row in field 1, so a row of 10000
  // there is refused.
  switch (tag) {
    case Tag::BridgePoint:
    case Tag::RoadGradePointL:
    case Tag::RoadGradePointR:
    case Tag::ScourDetails:
    case Tag::ScourOTDetails:
    case Tag::ScourSummary:
    case Tag::ScourOTSummary:
    case Tag::ScourPierCoeffs:
    case Tag::ScourOTPierCoeffs:
      return 0;
    case Tag::ValleyStageRows:
      return 1;
    default:
      return std::nullopt;
  }
}

// The tests a record must pass so that applying it cannot fail.
void CheckRecord(const Record& r, long& piers) {
  auto invalid = [&] { Refuse(rt::kInvalidPropertyValue, r.line); };
  switch (r.tag) {
    case Tag::BridgeAbutmentType:
      // Field 0 may be negative, so only values above 4 are tested.
      if (r.Int(0) > 4) invalid();  // five types, positions 0..4; negative: none chosen
      break;
    case Tag::Pier:
      // Field 3 is the pier type; fields 0..2 are the three numbers of the "DDDI" shape.
      if (r.Int(3) < 1 || r.Int(3) > 9) invalid();
      for (size_t i = 0; i < 3; ++i)
        if (!std::isfinite(r.Number(i))) invalid();
      // piers counts across the whole file, because StageProject passes the same counter to every
      // record. With kMaxPiers at 9999, the 10000th Pier record is refused.
      if (++piers > kMaxPiers) Refuse(rt::kOutOfMemory, r.line);
      break;
    case Tag::PierLength:
      if (!std::isfinite(r.Number(0))) invalid();
      break;
    case Tag::ScourContraction:
    case Tag::ScourOTContraction:
      if (r.Int(0) != 0 && r.Int(0) != 1) invalid();
      break;
    default:
      break;
  }
  // Runs after the tag's own tests. Row 9999 passes and row 10000 is refused as out of memory.
  if (const auto row = GrowingRowField(r.tag); row && r.Int(*row) >= kMaxGridRows)
    Refuse(rt::kOutOfMemory, r.line);
}

// The valley record reads its own fields and drops itself on any failure.
std::optional<Record> ReadValleyRecord(rt::FieldReader& reader, int line) {
  Record r;
  r.tag = Tag::CrossSectionData;
  r.line = line;
  // Any failure while reading drops this record alone. The reader stays where it stopped, so the
  // remaining fields are scanned as ordinary fields and one of them may start a record.
  try {
    const int32_t kind = reader.Integer();
    r.fields.emplace_back(kind);
    if (kind == kValleyPointKind) {
      // Together with the kind already read, this makes the "IITTT" point shape.
      ReadFields(reader, "ITTT", r);
      // Unlike CheckRecord, an over-long valley row is dropped silently and staging goes on.
      if (r.Int(1) >= kMaxGridRows) return std::nullopt;
    } else if (kind == kValleySlopeKind) {
      ReadFields(reader, "T", r);
    } else {
      return std::nullopt;  // nothing to apply; its fields are passed over
    }
  } catch (const rt::RuntimeFailure&) {
    return std::nullopt;
  }
  return r;
}

// This is a substring test, so the magic or the units may stand anywhere within the field.
bool Contains(std::string_view field, std::string_view what) {
  return rt::UCase(field).find(what) != std::string::npos;
}

}  // namespace

std::string_view TagText(Tag tag) { return Info(tag).text; }

// A linear search over all 47 texts; a field must match a text exactly.
std::optional<Tag> FindTag(std::string_view field) {
  for (size_t i = 0; i < kTagCount; ++i)
    if (kTags[i].text == field) return static_cast<Tag>(i);
  return std::nullopt;
}

std::string_view FieldShape(Tag tag) { return Info(tag).shape; }

const std::string& Record::Text(size_t i) const {
  if (i < fields.size())
    if (const auto* s = std::get_if<std::string>(&fields[i])) return *s;
  return kEmpty;
}

// Returns 0 both for a missing field and for a field of another kind.
int32_t Record::Int(size_t i) const {
  if (i < fields.size())
    if (const auto* v = std::get_if<int32_t>(&fields[i])) return *v;
  return 0;
}

double Record::Number(size_t i) const {
  if (i < fields.size())
    if (const auto* v = std::get_if<double>(&fields[i])) return *v;
  return 0;
}

Staged StageProject(std::string_view bytes) {
  Staged staged;
  // This is tested before any byte is read, so an oversized file gets kTooLarge and never kFailed.
  if (bytes.size() > kMaxFileBytes) {
    staged.outcome = Outcome::kTooLarge;
    return staged;
  }
  rt::FieldReader reader(bytes);
  int line = 1;
  try {
    // The header: a first field without the magic, or one too long to be it, is no project file.
    try {
      // An empty file, a first field without the magic, or a first field the reader refuses all
      // give kNotProject.
      if (reader.AtEnd() || !Contains(reader.RawField(), kMagic)) staged.outcome = Outcome::kNotProject;
    } catch (const rt::RuntimeFailure&) {
      staged.outcome = Outcome::kNotProject;
    }
    if (staged.outcome != Outcome::kStaged) return staged;
    line = reader.NextLine();
    try {
      if (!Contains(reader.RawField(), kUnits)) staged.outcome = Outcome::kWrongUnits;
    } catch (const rt::RuntimeFailure& e) {
      // Only a field that is too long counts as wrong units; any other reader failure goes on to
      // the outer catch as kFailed.
      if (e.number != rt::kOutOfMemory) throw;
      staged.outcome = Outcome::kWrongUnits;
    }
    if (staged.outcome != Outcome::kStaged) return staged;

    // The version pair; a file without it loses its first two fields to it.
    line = reader.NextLine();
    // The version's name field is read and ignored. A missing or unparsable number, or one below
    // 2, leaves the gate closed.
    reader.RawField();
    const auto version = rt::ParseNumber(reader.RawField());
    staged.versionGateOpen = version && *version >= 2;

    long piers = 0;
    bool endLineRead = false;
    while (true) {
      // line is taken before the tag is read, so a failure inside the record's fields names the
      // tag's line.
      line = reader.NextLine();
      if (reader.AtEnd()) break;
      const std::string field = rt::Trim(reader.RawField());
      const std::optional<Tag> tag = FindTag(field);
      // "END_OF_FILE" is no tag, so it is noticed here and reading goes on past it.
      if (!tag) endLineRead = endLineRead || field == kEndOfFile;
      if (!tag || (*tag == Tag::OvertopResults && !staged.versionGateOpen)) continue;
      if (*tag == Tag::CrossSectionData) {
        if (auto r = ReadValleyRecord(reader, line)) staged.records.push_back(std::move(*r));
        continue;
      }
      Record r;
      r.tag = *tag;
      r.line = line;
      ReadFields(reader, FieldShape(*tag), r);
      // The record is tested before it is kept, so a record that could not be applied is never
      // staged.
      CheckRecord(r, piers);
      staged.records.push_back(std::move(r));
    }
    if (!endLineRead) {
      // The last line that holds anything: a line break at the very end opens no new one.
      const char last = bytes.back();
      staged.cutOffAtLine = last == '\r' || last == '\n' ? line - 1 : line;
    }
  } catch (const rt::RuntimeFailure& e) {
    // Records staged before the failure are discarded, so a refused file yields nothing to apply.
    staged = Staged{};
    staged.outcome = Outcome::kFailed;
    staged.failureNumber = e.number;
    staged.failureLine = line;
  } catch (const StageFailure& f) {
    staged = Staged{};
    staged.outcome = Outcome::kFailed;
    staged.failureNumber = f.number;
    staged.failureLine = f.line;
  }
  if (staged.outcome == Outcome::kFailed)
    staged.failureDescription =
        rt::FailureDescription(staged.failureNumber) + " at line " + std::to_string(staged.failureLine);
  return staged;
}

std::string ProjectBytes(const std::vector<Record>& records) {
  rt::FieldWriter w;
  w.Text(kMagic).EndRecord();
  w.Text(kUnits).EndRecord();
  w.Text(kVersionName).Text(kVersion).EndRecord();
  for (const Record& r : records) {
    w.Text(TagText(r.tag));
    // The writer is chosen by each field's kind and not by the tag's shape. A record is only
    // staged again from the file if its kinds follow FieldShape.
    for (const Field& f : r.fields) {
      if (const auto* s = std::get_if<std::string>(&f))
        w.Text(modTools::ReplaceDoubleQuotes(*s));
      else if (const auto* i = std::get_if<int32_t>(&f))
        w.Integer(*i);
      else
        w.Number(std::get<double>(f));
    }
    w.EndRecord();
  }
  // The end line comes last, so a written file is never reported as cut off.
  w.Text(kEndOfFile).EndRecord();
  return w.TakeBytes();
}

}  // namespace ProjectFormat
