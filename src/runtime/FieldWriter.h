#pragma once
// Writes the project file's records: fields separated by single commas, each
// record ended by CR LF. Texts are quoted with nothing escaped (the caller keeps
// double quotes out of them), whole numbers are bare, other numbers take the
// general form with "." whatever the locale. Texts come in as UTF-8 and go out
// as Windows-1252; a character the code page lacks becomes "?".
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class FieldWriter {
 public:
  FieldWriter& Text(std::string_view utf8);
  FieldWriter& Integer(int64_t value);
  // Raises Overflow (6) for a value that is not finite: the file holds numbers only.
  FieldWriter& Number(double value);
  // Ends the record (CR LF); the next field starts a new one.
  FieldWriter& EndRecord();

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  void Separate();
  std::string bytes_;
  bool inRecord_ = false;
};

}  // namespace rt
