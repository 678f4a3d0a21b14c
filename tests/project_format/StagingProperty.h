#pragma once
// What staging must give for any bytes at all (the mutation test and the fuzz
// target both check it): a failure names a line of the file; staged records
// keep the format's limits, and the bytes written from them stage again, with
// their end line, to records that write the very same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "project_file/format/ProjectFormat.h"

namespace staging_property {

// Lines in bytes, counted as the reader counts them (CR LF, LF or CR).
inline int LineCount(std::string_view bytes) {
  int lines = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++lines;
  }
  return lines;
}

// Checks one record against its shape and the limits; "" when it keeps them.
inline std::string RecordProblem(const ProjectFormat::Record& r) {
  using ProjectFormat::Tag;
  std::string shape(ProjectFormat::FieldShape(r.tag));
  if (r.tag == Tag::CrossSectionData) {
    const int32_t kind = r.fields.empty() ? 0 : r.Int(0);
    if (kind == ProjectFormat::kValleyPointKind)
      shape = "IITTT";
    else if (kind == ProjectFormat::kValleySlopeKind)
      shape = "IT";
    else
      return "a valley record of kind " + std::to_string(kind);
    if (kind == ProjectFormat::kValleyPointKind && r.Int(1) >= ProjectFormat::kMaxGridRows) return "valley row";
  }
  if (r.fields.size() != shape.size()) return "field count";
  for (size_t i = 0; i < shape.size(); ++i) {
    const auto& f = r.fields[i];
    const bool ok = shape[i] == 'T'   ? std::holds_alternative<std::string>(f)
                    : shape[i] == 'I' ? std::holds_alternative<int32_t>(f)
                                      : std::holds_alternative<double>(f);
    if (!ok) return "field kind";
  }
  switch (r.tag) {
    case Tag::BridgeAbutmentType:
      if (r.Int(0) > 4) return "abutment type";
      break;
    case Tag::Pier:
      if (r.Int(3) < 1 || r.Int(3) > 9) return "pier type";
      break;
    case Tag::ScourContraction:
    case Tag::ScourOTContraction:
      if (r.Int(0) != 0 && r.Int(0) != 1) return "contraction method";
      break;
    case Tag::BridgePoint:
    case Tag::RoadGradePointL:
    case Tag::RoadGradePointR:
    case Tag::ScourDetails:
    case Tag::ScourOTDetails:
    case Tag::ScourSummary:
    case Tag::ScourOTSummary:
    case Tag::ScourPierCoeffs:
    case Tag::ScourOTPierCoeffs:
      if (r.Int(0) >= ProjectFormat::kMaxGridRows) return "grid row";
      break;
    case Tag::ValleyStageRows:
      if (r.Int(1) >= ProjectFormat::kMaxGridRows) return "stage row";
      break;
    default:
      break;
  }
  return "";
}

// "" when staging bytes behaves; otherwise what went wrong. A file staged
// without its end line names a line of the file where it ends; the bytes
// written from any records always end with their end line.
inline std::string Check(std::string_view bytes) {
  using ProjectFormat::Outcome;
  const ProjectFormat::Staged staged = ProjectFormat::StageProject(bytes);
  if (staged.outcome == Outcome::kFailed) {
    if (staged.cutOffAtLine != 0) return "a cut-off line beside a failure";
    if (staged.failureLine < 1 || staged.failureLine > LineCount(bytes)) return "a failure outside the file's lines";
    if (!staged.records.empty()) return "records beside a failure";
    if (staged.failureDescription.find(" at line " + std::to_string(staged.failureLine)) == std::string::npos)
      return "a failure that does not name its line";
    return "";
  }
  if (staged.outcome != Outcome::kStaged) return staged.records.empty() ? "" : "records of a refused file";
  long piers = 0;
  const int lines = LineCount(bytes);  // once: a project has thousands of records
  if (staged.cutOffAtLine < 0 || staged.cutOffAtLine > lines) return "a cut-off line outside the file's lines";
  for (const auto& r : staged.records) {
    if (r.line < 1 || r.line > lines) return "a record outside the file's lines";
    if (const std::string p = RecordProblem(r); !p.empty()) return p;
    if (r.tag == ProjectFormat::Tag::Pier && ++piers > ProjectFormat::kMaxPiers) return "too many piers";
  }
  const std::string once = ProjectFormat::ProjectBytes(staged.records);
  const ProjectFormat::Staged again = ProjectFormat::StageProject(once);
  if (again.outcome != Outcome::kStaged) return "written records refused: " + again.failureDescription;
  if (again.cutOffAtLine != 0) return "written records without their end line";
  if (again.records.size() != staged.records.size()) return "written records staged to another count";
  for (size_t i = 0; i < again.records.size(); ++i)
    if (again.records[i].tag != staged.records[i].tag) return "written records staged to other tags";
  if (ProjectFormat::ProjectBytes(again.records) != once) return "restaged records write other bytes";
  return "";
}

}  // namespace staging_property
