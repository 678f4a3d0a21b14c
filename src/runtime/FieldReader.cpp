/*
 * Reads comma-separated fields out of a byte buffer and keeps the line number as line ends pass.
 * RawField takes one quoted or unquoted field and its delimiter. Text turns the field from
 * Windows-1252 into UTF-8, and the number readers parse it, so every typed read goes through
 * RawField.
 */
#include "runtime/FieldReader.h"

#include "runtime/Cp1252.h"
#include "runtime/NumText.h"
#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"

namespace rt {

void FieldReader::SkipBlanks() {
  while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
}

int FieldReader::NextLine() {
  SkipBlanks();
  return line_;
}

bool FieldReader::ConsumeLineEnd() {
  if (pos_ >= bytes_.size()) return false;
  // CR, LF and CR LF each count as one line end.
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  } else {
    return false;
  }
  ++line_;
  return true;
}

void FieldReader::Take(std::string& field, size_t from, size_t to) {
  // Checked before copying, so an oversized field never costs its size in memory.
  if (to - from > kMaxFieldBytes) Fail(kOutOfMemory);
  field.assign(bytes_.substr(from, to - from));
}

std::string FieldReader::RawField() {
  SkipBlanks();
  if (AtEnd()) Fail(kInputPastEndOfFile);
  std::string field;
  bool tooLong = false;
  if (bytes_[pos_] == '"') {
    const size_t start = ++pos_;
    size_t end = start;
    // Line breaks inside the quotes are counted as they pass.
    while (end < bytes_.size() && bytes_[end] != '"') {
      if (bytes_[end] == '\r') {
        if (end + 1 < bytes_.size() && bytes_[end + 1] == '\n') ++end;
        ++line_;
      } else if (bytes_[end] == '\n') {
        ++line_;
      }
      ++end;
    }
    tooLong = end - start > kMaxFieldBytes;
    if (!tooLong) Take(field, start, end);
    pos_ = end < bytes_.size() ? end + 1 : end;
    // Whatever stands between the closing quote and the delimiter is dropped.
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  } else {
    const size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
    size_t end = pos_;
    while (end > start && bytes_[end - 1] == ' ') --end;
    tooLong = end - start > kMaxFieldBytes;
    if (!tooLong) Take(field, start, end);
  }
  if (pos_ < bytes_.size() && bytes_[pos_] == ',')
    ++pos_;
  else
    ConsumeLineEnd();
  // Failing only now leaves the reader and its line count past the oversized field and its
  // delimiter.
  if (tooLong) Fail(kOutOfMemory);
  return field;
}

std::string FieldReader::Text() { return Cp1252ToUtf8(RawField()); }

double FieldReader::NumberField(bool formOnly) {
  const std::string field = RawField();
  // Digit grouping belongs to typed numbers, never to a file's number fields.
  if (field.find(',') != std::string::npos) Fail(kTypeMismatch);
  const auto value = formOnly ? ParseNumberForm(field) : ParseNumber(field);
  if (!value) Fail(kTypeMismatch);
  return *value;
}

double FieldReader::Number() { return NumberField(false); }
double FieldReader::NumberForm() { return NumberField(true); }

int32_t FieldReader::Integer() { return ToLong(Number()); }

}  // namespace rt
