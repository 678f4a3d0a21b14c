/*
 * Checks that AtomicFile replaces a file as a whole. Text lines are re-encoded and each is ended
 * by CR LF. On any failure the earlier contents stay byte for byte, no temporary file is left
 * behind, and a WriteFailure is raised carrying number 75, the path and the system's reason.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include "platform/AtomicFile.h"
#include "support/FileSizeLimit.h"

namespace {

// Returns a marker that no file content matches when the file can't be opened, so a missing file
// fails the comparison instead of the test.
std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

TEST(AtomicFile, LinesAreWindows1252EndedByCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.txt");
  // Each line, the empty last one included, gets its own CR LF, so the file ends in two CR LF
  // pairs.
  AtomicFile::WriteLines(path.toStdString(), {"SCOUR - NO Overtopping", "caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", ""});
  EXPECT_EQ(ReadAll(path), "SCOUR - NO Overtopping\r\ncaf\xE9 \x80 ?\r\n\r\n");
  AtomicFile::WriteBytes(path.toStdString(), "replaced");
  EXPECT_EQ(ReadAll(path), "replaced");
  // Only the target file may remain in the folder after two writes, so any temporary file must be
  // gone.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"}) << "no temporary file left";
}

// A failure anywhere leaves the earlier file as it was and raises 75 naming
// the file and the system's reason. The full disk is a real file-size limit:
// the system refuses the bytes past it wherever they wait, the last ones in
// the write buffer (a file under 16 KB is nothing else) included.
TEST(AtomicFile, AFailedWriteLeavesTheEarlierFileByteForByte) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("keep.qvx").toStdString();
  const std::string old = "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\nold contents\r\n";
  AtomicFile::WriteBytes(path, old);
  const std::string small = "new contents that are longer than ten bytes";
  const std::string large(100'000, 'x');

  struct Case {
    const char* name;
    std::string target;
    const std::string& bytes;
    long long limit;  // -1: no limit
  };
  const std::vector<Case> cases = {
      {"disk full early in a large file", path, large, 100},
      {"disk full in the last 16 KB of a large file", path, large, 100'000 - 100},
      {"disk full in a small file's last bytes", path, small, 10},
      {"disk full before the first byte", path, small, 0},
      {"missing folder", dir.filePath("no/such/folder/x.qvx").toStdString(), small, -1},
      {"a folder as the name", dir.path().toStdString(), small, -1},
      {"empty name", "", small, -1},
  };
  for (const auto& c : cases) {
    try {
      // The limit lives only inside the try block. It is dropped before the checks below and
      // before the final unlimited write.
      std::optional<ScopedFileSizeLimit> disk;
      // A limit of 0 refuses even the first byte. 100 and 100000 - 100 put the failure early and
      // late in the large buffer.
      if (c.limit >= 0) disk.emplace(static_cast<rlim_t>(c.limit));
      AtomicFile::WriteBytes(c.target, c.bytes);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const AtomicFile::WriteFailure& e) {
      EXPECT_EQ(e.number, 75) << c.name;
      EXPECT_EQ(e.description, "Path/File access error") << c.name;
      EXPECT_EQ(e.path, c.target) << c.name;
      // The explained message must name the target path, including for the empty name.
      EXPECT_NE(e.Explained().find(c.target), std::string::npos) << c.name;
      if (c.limit >= 0) {
        // Only the size-limit cases have a known system reason. Missing folders, folder names and
        // empty names give other reasons.
        EXPECT_EQ(e.reason, "File too large") << c.name;
      }
    }
    EXPECT_EQ(ReadAll(QString::fromStdString(path)), old) << c.name;
    // Hidden entries are listed too, so a dot-named temporary file would also fail the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.qvx"})
        << c.name << ": no temporary file left";
  }
  // With no limit left, the same large write succeeds, showing the earlier failures came from the
  // limit alone.
  AtomicFile::WriteBytes(path, large);
  EXPECT_EQ(ReadAll(QString::fromStdString(path)), large) << "written whole once there is room";
}

}  // namespace
