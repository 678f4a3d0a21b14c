#pragma once
// Reads the project file's fields one at a time; lines carry no meaning.
//
// Leading blanks are skipped. A field that begins with a double quote holds
// everything up to the next double quote, commas and line breaks included;
// anything between that quote and the next comma or line end is dropped. Any
// other field runs to the next comma or line end, trailing blanks dropped.
// The comma or line end (CR LF, LF or CR) that ends a field is consumed with
// it. The reader counts lines so that a failure can name where it happened.
//
// Failures (rt::RuntimeFailure): reading at the end, Input past end of file
// (62); a field longer than kMaxFieldBytes, Out of memory (7), the field
// consumed; a number field without a number, Type mismatch (13); a whole
// number beyond 32 bits, Overflow (6).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class FieldReader {
 public:
  static constexpr size_t kMaxFieldBytes = size_t{1} << 20;

  // Reads Windows-1252 bytes (not owned: they must outlive the reader).
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  // True when every byte has been read.
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The line (from 1) where the next field begins, once its blanks are skipped.
  int NextLine();

  // The field's bytes as they stand in the file (Windows-1252).
  std::string RawField();
  // The field as UTF-8 text.
  std::string Text();
  // A number with "." as the decimal point (".5", "1E-05"); blanks around allowed.
  double Number();
  // The same test of the field's form alone: a number written beyond a
  // double's range ("1E999") reads as an infinite value, for the caller to
  // refuse as a value rather than as a field without a number.
  double NumberForm();
  // A number rounded half to even to a 32-bit whole number ("2.5" -> 2, "3.5" -> 4).
  int32_t Integer();

 private:
  double NumberField(bool formOnly);
  void SkipBlanks();
  // Consumes a line end at pos_ (CR LF, LF or CR) and counts it; false when there is none.
  bool ConsumeLineEnd();
  void Take(std::string& field, size_t from, size_t to);

  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace rt
