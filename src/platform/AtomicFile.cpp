#include "platform/AtomicFile.h"

#include <QSaveFile>
#include <QString>

#include "runtime/Cp1252.h"

namespace AtomicFile {
namespace {

std::optional<long long> gFailAfter;

[[noreturn]] void Fail(const std::string& path, const QString& why) {
  throw WriteFailure(path, why.toStdString());
}

}  // namespace

WriteFailure::WriteFailure(std::string filePath, std::string why)
    : rt::RuntimeFailure(rt::kPathFileAccessError, rt::FailureDescription(rt::kPathFileAccessError)), path(std::move(filePath)), reason(std::move(why)) {}

std::string WriteFailure::Explained() const {
  std::string text = description + ": " + path;
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(path, "no file name");
  QSaveFile file(QString::fromStdString(path));
  // Never fall back to writing the target in place: that is what loses data.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
  std::string_view rest = bytes;
  if (gFailAfter && *gFailAfter < static_cast<long long>(rest.size())) {
    const auto part = static_cast<size_t>(std::max(0LL, *gFailAfter));
    file.write(rest.data(), static_cast<qint64>(part));
    file.flush();
    file.cancelWriting();
    Fail(path, "write failed part-way");
  }
  while (!rest.empty()) {
    const qint64 n = file.write(rest.data(), static_cast<qint64>(rest.size()));
    if (n <= 0) {
      const QString why = file.errorString();
      file.cancelWriting();
      Fail(path, why);
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  if (!file.commit()) Fail(path, file.errorString());
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += rt::Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  WriteBytes(path, bytes);
}

ScopedFailAfter::ScopedFailAfter(long long bytes) : previous_(gFailAfter) { gFailAfter = bytes; }
ScopedFailAfter::~ScopedFailAfter() { gFailAfter = previous_; }

}  // namespace AtomicFile
