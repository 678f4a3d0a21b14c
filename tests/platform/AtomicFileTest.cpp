#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/AtomicFile.h"

namespace {

std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

TEST(AtomicFile, LinesAreWindows1252EndedByCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.txt");
  AtomicFile::WriteLines(path.toStdString(), {"SCOUR - NO Overtopping", "caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", ""});
  EXPECT_EQ(ReadAll(path), "SCOUR - NO Overtopping\r\ncaf\xE9 \x80 ?\r\n\r\n");
  AtomicFile::WriteBytes(path.toStdString(), "replaced");
  EXPECT_EQ(ReadAll(path), "replaced");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"}) << "no temporary file left";
}

// A failure anywhere leaves the earlier file as it was and raises 75 naming the file.
TEST(AtomicFile, AFailedWriteLeavesTheEarlierFileByteForByte) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("keep.qvx").toStdString();
  const std::string old = "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\nold contents\r\n";
  AtomicFile::WriteBytes(path, old);

  struct Case {
    const char* name;
    std::string target;
    long long failAfter;  // -1: no seam
  };
  const std::vector<Case> cases = {
      {"part-way", path, 10},
      {"before the first byte", path, 0},
      {"missing folder", dir.filePath("no/such/folder/x.qvx").toStdString(), -1},
      {"a folder as the name", dir.path().toStdString(), -1},
      {"empty name", "", -1},
  };
  for (const auto& c : cases) {
    std::optional<AtomicFile::ScopedFailAfter> seam;
    if (c.failAfter >= 0) seam.emplace(c.failAfter);
    try {
      AtomicFile::WriteLines(c.target, {"new contents that are longer than ten bytes"});
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const AtomicFile::WriteFailure& e) {
      EXPECT_EQ(e.number, 75) << c.name;
      EXPECT_EQ(e.description, "Path/File access error") << c.name;
      EXPECT_EQ(e.path, c.target) << c.name;
      EXPECT_NE(e.Explained().find(c.target), std::string::npos) << c.name;
    }
    EXPECT_EQ(ReadAll(QString::fromStdString(path)), old) << c.name;
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.qvx"}) << "no temporary file left";
  AtomicFile::WriteLines(path, {"after the seam"});
  EXPECT_EQ(ReadAll(QString::fromStdString(path)), "after the seam\r\n") << "the seam ends with its scope";
}

}  // namespace
