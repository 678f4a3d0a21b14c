// The bed material window and its example list read from a file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "InputWindowsFixture.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/modD50Values.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the module's global example list through its 1-based accessors, pairing each soil class
// with its D50 text.
Entries ListNow() {
  Entries out;
  for (long i = 1; i <= modD50Values::NumD50Examples(); ++i)
    out.emplace_back(modD50Values::D50ExampleSoilClass(i), modD50Values::D50ExampleD50(i));
  return out;
}

// The global example list is cleared before and after each test, so no test sees another's
// entries. The file is always named kFileName inside a fresh temporary folder.
struct ExampleFile : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override { modD50Values::ClearD50Examples(); }
  void TearDown() override { modD50Values::ClearD50Examples(); }
  void Write(const std::string& bytes) {
    QFile f(QDir(dir.path()).filePath(modD50Values::kFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  Entries Read(const std::string& bytes) {
    Write(bytes);
    // The reader is given the folder, and it finds the file by its fixed name.
    modD50Values::ReadD50ExampleValues(dir.path().toStdString());
    return ListNow();
  }
};

TEST_F(ExampleFile, LinesBecomeEntriesByTheirOneComma) {
  struct Case {
    const char* name;
    std::string bytes;
    Entries expected;
  };
  const Entries sands{{"Fine Sand", "0.007"}, {"Coarse Sand", "0.028"}};
  // Both encodings must come out as the same UTF-8 text. Lines with no comma or with two commas
  // are dropped. Spaces around a field are trimmed, but a leading tab and quotes are kept.
  const std::vector<Case> cases = {
      {"CR LF", "Fine Sand,0.007\r\nCoarse Sand,0.028\r\n", sands},
      {"CR alone", "Fine Sand,0.007\rCoarse Sand,0.028\r", sands},
      {"LF alone, no final break", "Fine Sand,0.007\nCoarse Sand,0.028", sands},
      {"blank and space-only lines, spaces around fields",
       "\r\n   \r\n  Fine Sand ,  0.007  \r\n\r\nCoarse Sand,0.028\r\n \r\n", sands},
      {"two commas or none skipped", "Sand, fine,0.007\r\nFine Sand,0.007\r\nno comma\r\nCoarse Sand,0.028\r\n",
       sands},
      {"a heading is an entry; a tab stays", "Soil Class,D50 (inches)\r\n\tGravel,0.5\r\n",
       {{"Soil Class", "D50 (inches)"}, {"\tGravel", "0.5"}}},
      {"a lone comma, a quote is ordinary", ",\r\n\"Silt\",x\r\n", {{"", ""}, {"\"Silt\"", "x"}}},
      {"UTF-8", "Gr\xC3\xA8s,1\r\n", {{"Gr\xC3\xA8s", "1"}}},
      {"Windows-1252", "Gr\xE8s,1\r\n", {{"Gr\xC3\xA8s", "1"}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty list, so the expected entries come from that case's bytes
    // alone.
    modD50Values::ClearD50Examples();
    EXPECT_EQ(Read(c.bytes), c.expected);
  }
}

TEST_F(ExampleFile, AFailedReadKeepsTheEarlierList) {
  const Entries before = Read("Clay,0.0001\r\n");
  ASSERT_EQ(before.size(), 1u);
  // No file: the list stays as it was.
  QTemporaryDir empty;
  modD50Values::ReadD50ExampleValues(empty.path().toStdString());
  EXPECT_EQ(ListNow(), before);
  // A file that cannot be read (a folder of that name).
  ASSERT_TRUE(QDir(empty.path()).mkdir(modD50Values::kFileName));
  modD50Values::ReadD50ExampleValues(empty.path().toStdString());
  EXPECT_EQ(ListNow(), before);
  // The list kept its single entry, so index 2 is out of range and throws.
  EXPECT_THROW(modD50Values::D50ExampleD50(2), rt::RuntimeFailure);
}

// The first line is kMaxLineBytes + 10 bytes long and is skipped whole. Of the kMaxEntries + 5
// short lines, only the first kMaxEntries are kept, S0 through S(kMaxEntries - 1).
TEST_F(ExampleFile, AHugeFileIsBounded) {
  std::string bytes = std::string(modD50Values::kMaxLineBytes + 10, 'x') + ",1\n";
  for (long i = 0; i < modD50Values::kMaxEntries + 5; ++i) bytes += "S" + std::to_string(i) + ",1\n";
  const Entries e = Read(bytes);
  ASSERT_EQ(static_cast<long>(e.size()), modD50Values::kMaxEntries);
  EXPECT_EQ(e.front().first, "S0") << "the over-long line skipped";
  EXPECT_EQ(e.back().first, "S" + std::to_string(modD50Values::kMaxEntries - 1));
}

// The window runs in a shown QMdiArea, on top of the example-file fixture. TearDown deletes the
// window before the list is cleared.
struct BedMaterialWindow : ExampleFile {
  TestServices services;
  ScopedServices scoped{services};
  QMdiArea area;
  frmSoilD50* w = nullptr;
  void SetUp() override {
    ExampleFile::SetUp();
    Messages::InstallAsNotifier();
    area.resize(1300, 900);
    area.show();
    w = &frmSoilD50::Load(&area);
    w->ClearData();
  }
  void TearDown() override {
    delete w;
    ExampleFile::TearDown();
  }
};

TEST_F(BedMaterialWindow, CopyTakesTheChosenRowsClassAndD50) {
  Read("Fine Sand,0.007\r\nCoarse Sand,0.028\r\n");
  w->LoadD50ExampleValues();
  w->Display();
  FlexGrid& g = *w->fgD50;
  // One heading row plus the two entries read from the file.
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 1), "Soil Class");
  EXPECT_EQ(g.TextMatrix(2, 2), "0.028");

  w->txtSoilClass->setText("typed");
  w->txtD95->setText("1.5");

  // Nothing clicked yet: no row counts as chosen, and nothing is copied.
  w->cmdCopy->click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "You must select (click on) a row.");
  EXPECT_EQ(w->txtSoilClass->text(), "typed");
  EXPECT_TRUE(w->txtD50->text().isEmpty());

  // A click on column 1 selects the whole row through column 2, which marks row 2 as chosen.
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(2, 1).center());
  EXPECT_EQ(g.ColSel(), 2) << "a click selects the whole row";
  services.messages.clear();
  w->cmdCopy->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(w->txtSoilClass->text(), "Coarse Sand");
  EXPECT_EQ(w->txtD50->text(), "0.028");
  // Copy fills only the class and D50 fields; D95 keeps what the user typed.
  EXPECT_EQ(w->txtD95->text(), "1.5");

  w->ClearData();
  EXPECT_TRUE(w->txtSoilClass->text().isEmpty() && w->txtD50->text().isEmpty() && w->txtD95->text().isEmpty());
  EXPECT_EQ(g.Rows(), 3) << "the list stays";
}

TEST_F(BedMaterialWindow, WithoutAFileTheListHasOnlyItsHeadings) {
  // No file was written into this test's folder, so nothing is read and only the heading row
  // remains.
  w->LoadD50ExampleValues();
  EXPECT_EQ(w->fgD50->Rows(), 1);
  w->cmdCopy->click();
  EXPECT_EQ(services.messages.back().text, "You must select (click on) a row.");
}

TEST_F(BedMaterialWindow, DisplayCentresAndRaisesAFixedSizeWindow) {
  EXPECT_EQ(w->Caption(), "Bed Material: D50, D95 ");
  // The fixed size in twips, which the resize below cannot change.
  EXPECT_NEAR(w->Width(), 10875, 15);
  EXPECT_NEAR(w->Height(), 8640, 15);
  w->Display();
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(area.activeSubWindow(), w->SubWindow());
  const QSize before = w->SubWindow()->size();
  w->SubWindow()->resize(before + QSize(100, 100));
  EXPECT_EQ(w->SubWindow()->size(), before) << "not resizable";
  w->SubWindow()->move(0, 0);
  // After the window is moved to the corner, Display centres it again across the MDI viewport's
  // width.
  w->Display();
  const double cw = Twips::FromPixelsX(area.viewport()->width());
  EXPECT_NEAR(w->Left(), (cw - w->Width()) / 2, 15);
}

}  // namespace
