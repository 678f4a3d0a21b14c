#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "runtime/Cp1252.h"

namespace AtomicFile {
namespace {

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

void Open(QSaveFile& file, const std::string& path) {
  if (path.empty()) Fail(path, "no file name");
  // Never fall back to writing the target in place: that is what loses data.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    // A file the user may not write is refused before any byte; Qt's words for
    // it name the whole path again, which the box already shows.
    const QFileInfo target(file.fileName());
    Fail(path, target.exists() && !target.isWritable() ? QStringLiteral("Permission denied") : file.errorString());
  }
}

void Check(QSaveFile& file, const std::string& path) {
  if (file.error() == QFileDevice::NoError) return;
  // A write the system took only in part leaves no reason of its own: the
  // bytes that remain, offered once more, bring the system's (a full disk).
  file.flush();
  const QString why = file.errorString();
  file.cancelWriting();
  Fail(path, why);
}

void Commit(QSaveFile& file, const std::string& path) {
  // The save file keeps the last bytes in its buffer and writes them while it
  // commits, but a failure of that last write would not stop the commit: the
  // cut file would take the earlier one's place. So the buffer is written out
  // here and checked, and the bytes are on the disk before the rename.
  Check(file, path);
  file.flush();
  Check(file, path);
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    file.cancelWriting();
    Fail(path, why);
  }
  if (!file.commit()) Fail(path, file.errorString());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  QSaveFile file(QString::fromStdString(path));
  Open(file, path);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const qint64 n = file.write(rest.data(), static_cast<qint64>(rest.size()));
    if (n <= 0) {
      Check(file, path);
      file.cancelWriting();
      Fail(path, file.errorString());
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  Commit(file, path);
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += rt::Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  WriteBytes(path, bytes);
}

}  // namespace AtomicFile
