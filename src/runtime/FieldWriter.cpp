#include "runtime/FieldWriter.h"

#include <cmath>

#include "runtime/Cp1252.h"
#include "runtime/FieldReader.h"
#include "runtime/NumText.h"
#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"

namespace rt {

void FieldWriter::Separate() {
  if (inRecord_) bytes_ += ',';
  inRecord_ = true;
}

FieldWriter& FieldWriter::Text(std::string_view utf8) {
  // A text the reader would refuse is refused here, so no file is written
  // that cannot be opened again.
  const std::string bytes = Utf8ToCp1252(utf8);
  if (bytes.size() > FieldReader::kMaxFieldBytes) Fail(kOutOfMemory);
  Separate();
  bytes_ += '"';
  bytes_ += bytes;
  bytes_ += '"';
  return *this;
}

FieldWriter& FieldWriter::Integer(int64_t value) {
  Separate();
  bytes_ += std::to_string(value);
  return *this;
}

FieldWriter& FieldWriter::Number(double value) {
  if (!std::isfinite(value)) Fail(kOverflow);
  Separate();
  bytes_ += FormatGeneral(value);
  return *this;
}

FieldWriter& FieldWriter::EndRecord() {
  bytes_ += "\r\n";
  inRecord_ = false;
  return *this;
}

}  // namespace rt
