/*
 * Checks the drawing surfaces: RecordingSurface logs each drawing call with the pen, fill and font
 * state in force, PictureBox keeps an on-screen image, and PrinterSurface writes PDF files to a
 * name taken from the file dialog. A table of cases starts every surface from the same font and
 * position to pin down where CurrentX and CurrentY end after each kind of call. The Pdf fixture
 * gives each test a temporary folder, a TestServices recorder and no system printers, and reads
 * the files back with the pdfinfo and pdftotext tools. ActivePrinter state is global, so the
 * fixture and the last test reset it.
 */
#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ActivePrinter.h"
#include "platform/PictureBox.h"
#include "platform/PrinterSurface.h"
#include "support/FileSizeLimit.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"
#include "support/Waits.h"

namespace {

// ---------------------------------------------------------------- print position

struct PositionCase {
  // Names the generated test; calls runs on a 10-point surface at CurrentX 500, CurrentY 1000, and
  // x, y are where the position must end.
  const char* name;
  std::function<void(Surface&)> calls;
  double x, y;
};

class PrintPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PrintPosition, FollowsTheRules) {
  RecordingSurface s;
  s.setFontSize(10);
  s.setCurrentX(500);
  s.setCurrentY(1000);
  GetParam().calls(s);
  EXPECT_DOUBLE_EQ(s.CurrentX(), GetParam().x);
  EXPECT_DOUBLE_EQ(s.CurrentY(), GetParam().y);
}

// Two pieces add 200 each, from 500 to 900. At 12 points a line is 288, so y goes from 1000 to
// 1288. "ab\r\ncd" ends a line at 1240 and leaves x at 200 after "cd". Lines and boxes leave their
// second point, circles and arcs their centre, and Cls goes to 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Surface, PrintPosition,
    ::testing::Values(
        PositionCase{"LineEndGoesToTheLeftEdgeOneLineDown", [](Surface& s) { s.Print("abc"); }, 0, 1240},
        PositionCase{"StayingOnTheLineAdvancesByTheWidth", [](Surface& s) { s.Print("abc", false); }, 800, 1000},
        PositionCase{"TwoPiecesOnOneLine", [](Surface& s) { s.Print("ab", false); s.Print("cd", false); }, 900, 1000},
        PositionCase{"BareLineEnd", [](Surface& s) { s.Print(); }, 0, 1240},
        PositionCase{"LineHeightFollowsTheFont", [](Surface& s) { s.setFontSize(12); s.Print("x"); }, 0, 1288},
        PositionCase{"TextWithALineBreakPrintsTwoLines", [](Surface& s) { s.Print("ab\r\ncd", false); }, 200, 1240},
        PositionCase{"LineLeavesItsEndPoint", [](Surface& s) { s.Line(10, 20, 300, 400); }, 300, 400},
        PositionCase{"ColouredLineToo", [](Surface& s) { s.Line(10, 20, 30, 40, 0xFF); }, 30, 40},
        PositionCase{"BoxLeavesItsSecondCorner", [](Surface& s) { s.Box(10, 20, 30, 40); }, 30, 40},
        PositionCase{"CircleLeavesItsCentre", [](Surface& s) { s.Circle(700, 800, 100); }, 700, 800},
        PositionCase{"ArcLeavesItsCentre", [](Surface& s) { s.Circle(70, 80, 10, 0, 0.5, 1.5); }, 70, 80},
        PositionCase{"ClsResetsThePosition", [](Surface& s) { s.Print("x", false); s.Cls(); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingSurface, LogsEveryCallWithTheStateInForce) {
  RecordingSurface s;
  // The font, position and pen state are set before the calls so each log entry can be checked to
  // carry what was in force.
  s.setFontName("Times New Roman");
  s.setFontSize(11);
  s.setFontBold(true);
  s.setCurrentX(100);
  s.setCurrentY(200);
  s.Print("TITLE", false);
  EXPECT_EQ(s.CurrentX(), 100 + 5 * 110) << "11-point characters are 110 twips wide";
  s.setFontBold(false);
  s.setDrawWidth(3);
  s.setDrawStyle(Surface::kDot);
  s.setForeColor(0xFF0000);
  s.Line(0, 0, 10, 10);
  s.Line(0, 0, 5, 5, 0xFF);
  s.setFillStyle(Surface::kFillDownwardDiagonal);
  s.Box(1, 2, 3, 4);
  // A circle with start and end angles is logged as "Arc", with its radius in x2 and a negative
  // start kept as given.
  s.Circle(50, 60, 70, 0xFF, -0.5, 1.0);
  // Setters log nothing; only Print, the two Lines, Box and Circle make entries.
  ASSERT_EQ(s.calls.size(), 5u);
  const auto& t = s.calls[0];
  EXPECT_EQ(t.op, "Text");
  EXPECT_EQ(t.text, "TITLE");
  EXPECT_EQ(t.x1, 100);
  EXPECT_EQ(t.y1, 200);
  EXPECT_EQ(t.fontName, "Times New Roman");
  EXPECT_EQ(t.fontSize, 11);
  EXPECT_TRUE(t.fontBold);
  EXPECT_EQ(s.calls[1].color, 0xFF0000) << "a line without a colour takes ForeColor";
  EXPECT_EQ(s.calls[1].drawWidth, 3);
  EXPECT_EQ(s.calls[1].drawStyle, Surface::kDot);
  EXPECT_EQ(s.calls[2].color, 0xFF);
  EXPECT_EQ(s.calls[3].op, "Box");
  EXPECT_EQ(s.calls[3].fillStyle, Surface::kFillDownwardDiagonal);
  EXPECT_EQ(s.calls[4].op, "Arc");
  EXPECT_EQ(s.calls[4].start, -0.5);
  EXPECT_EQ(s.calls[4].x2, 70);
  s.setFontSize(10);
  // TextWidth takes the longest line, "cdef" at 4 x 100 twips, and TextHeight counts the lines, 2
  // x 240.
  EXPECT_EQ(s.TextWidth("ab\ncdef"), 4 * 100);
  EXPECT_EQ(s.TextHeight("ab\ncdef"), 2 * 240);
}

TEST(Surface, InvalidSettingsRaise380) {
  RecordingSurface s;
  // Each setter gets a value it rejects (width 0, style 7, fill -1, size 0, scale mode 3), and
  // each must raise 380.
  for (auto f : std::vector<std::function<void()>>{[&] { s.setDrawWidth(0); }, [&] { s.setDrawStyle(7); },
                                                   [&] { s.setFillStyle(-1); }, [&] { s.setFontSize(0); },
                                                   [&] { s.setScaleMode(3); }}) {
    try {
      f();
      ADD_FAILURE() << "no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, 380);
    }
  }
}

// ---------------------------------------------------------------- picture box

QColor Pixel(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

TEST(PictureBox, KeepsItsDrawingAcrossHideShowAndResize) {
  PictureBox box;
  box.resize(200, 100);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWindowSystemWaitMs));
  // Drawing starts once the box is exposed; the 3-pixel line sits at 750 twips, which at 15 twips
  // per pixel is row 50.
  box.setDrawWidth(3);
  box.Line(0, 50 * 15, 100 * 15, 50 * 15);  // a horizontal line at pixel row 50
  // Hiding, showing and growing must keep the drawing, and the area added by growing is white.
  box.hide();
  box.show();
  box.resize(300, 150);
  QImage img = box.grab().toImage();
  EXPECT_EQ(Pixel(img, 50, 50), QColor(Qt::black));
  EXPECT_EQ(Pixel(img, 250, 120), QColor(Qt::white)) << "the new area is white";
  // Shrinking to 50 x 50 and growing back must keep the line past x 50, so the stored image is not
  // cut to the smaller size.
  box.resize(50, 50);
  box.resize(300, 150);
  img = box.grab().toImage();
  EXPECT_EQ(Pixel(img, 90, 50), QColor(Qt::black)) << "shrinking does not lose the drawing";
  // Cls clears to white and puts the print position back at 0.
  box.Cls();
  img = box.grab().toImage();
  EXPECT_EQ(Pixel(img, 50, 50), QColor(Qt::white));
  EXPECT_EQ(box.CurrentX(), 0);
}

TEST(PictureBox, MeasuresInTwipsOfTheScreen) {
  PictureBox box;
  box.resize(200, 100);
  // ScaleWidth is the pixel width times twips per pixel: 200 x 15 = 3000 at 96 dpi.
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 200 * Twips::PerPixelX());
  box.setFontName("Arial");
  box.setFontSize(10);
  const double w = box.TextWidth("Station (ft)");
  // Real font metrics vary, so only ranges are checked; doubling the size must give about twice
  // the width, within 10 percent.
  EXPECT_GT(w, 700);
  EXPECT_LT(w, 1200);
  EXPECT_GT(box.TextHeight(), 180);
  EXPECT_LT(box.TextHeight(), 360);
  box.setFontSize(20);
  EXPECT_NEAR(box.TextWidth("Station (ft)"), 2 * w, 0.1 * w);
}

TEST(PictureBox, DownwardDiagonalHatchRunsFromTopLeftToBottomRight) {
  PictureBox box;
  box.resize(100, 100);
  box.setFillStyle(Surface::kFillDownwardDiagonal);
  // The outline is white, so every black pixel inside comes from the hatch.
  box.Box(0, 0, 99 * 15, 99 * 15, 0xFFFFFF);  // white outline, black hatch inside
  const QImage img = box.grab().toImage();
  // Along a "\" diagonal the colour repeats; find a black pixel and step down-right.
  int bx = -1;
  // Searches row 30 from x 20 to 39 for a hatch pixel; the pixel five right and five down lies on
  // the same "\" line.
  for (int x = 20; x < 40 && bx < 0; ++x)
    if (Pixel(img, x, 30) == QColor(Qt::black)) bx = x;
  ASSERT_GE(bx, 0);
  EXPECT_EQ(Pixel(img, bx + 5, 35), QColor(Qt::black));
}

// ---------------------------------------------------------------- paper

class Pdf : public ::testing::Test {
 protected:
  // With no system printers offered, PrinterSurface writes a PDF; TearDown restores ActivePrinter
  // for later tests.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ActivePrinter::SetSystemPrintersForTests({}, "");
  }
  void TearDown() override { ActivePrinter::ResetForTests(); }
  std::string PathOf(const char* name) { return dir.filePath(name).toStdString(); }
  // Runs an external tool, waits up to 30 seconds, and returns only its standard output.
  static QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Declared in this order so the recorder exists before ScopedServices installs it, and the scope
  // guard is destroyed before the recorder.
  QTemporaryDir dir;
  TestServices services;
  ScopedServices scope{services};
};

TEST_F(Pdf, LandscapePageWithTitleAndLine) {
  const std::string path = PathOf("plot");
  services.fileNames.push_back(path);  // ".pdf" is added
  PrinterSurface p;
  p.setDocName("VALLEY CROSS-SECTION");
  p.setOrientation(Surface::kLandscape);
  p.setFontName("Times New Roman");
  p.setFontSize(11);
  p.setFontBold(true);
  // Landscape letter less a quarter inch each side leaves 10.5 by 8 inches; at 1440 twips an inch
  // that is 15120 by 11520.
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 15120);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11520);
  EXPECT_FALSE(p.Printing()) << "the document starts with the first output";
  p.setCurrentX(1440);
  p.setCurrentY(1000);
  p.Print("VALLEY CROSS-SECTION", false);
  EXPECT_TRUE(p.Printing());
  // The rule ends 750 twips short of the right edge, and CurrentX is left at that end point.
  p.Line(1440, 2000, p.ScaleWidth() - 750, 2000);
  EXPECT_DOUBLE_EQ(p.CurrentX(), p.ScaleWidth() - 750);
  p.EndDoc();
  // One dialog for the whole job, proposing the document name with ".pdf" and asking before
  // overwriting.
  ASSERT_EQ(services.dialogs.size(), 1u);
  EXPECT_EQ(services.dialogs[0].request.fileName, "VALLEY CROSS-SECTION.pdf");
  EXPECT_TRUE(services.dialogs[0].request.overwritePrompt);
  const QString file = QString::fromStdString(path + ".pdf");
  ASSERT_TRUE(QFile::exists(file));
  // pdfinfo must report one page of 792 x 612 points, which is letter turned to landscape.
  const QString info = Run("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts \\(letter\\)"))) << info.toStdString();
  EXPECT_TRUE(Run("pdftotext", {file, "-"}).contains("VALLEY CROSS-SECTION"));
}

TEST_F(Pdf, PrintNewPageEndDocGivesTwoPortraitPages) {
  const std::string path = PathOf("two.pdf");
  services.fileNames.push_back(path);
  PrinterSurface p;
  // Portrait is the default: 8 by 10.5 printable inches, or 11520 by 15120 twips.
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11520);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 15120);
  p.setFontName("Times New Roman");
  p.setFontSize(11);
  // TextHeight with no text gives one line's height in this font; it is what a line end adds to
  // CurrentY.
  const double lineHeight = p.TextHeight();
  EXPECT_GT(lineHeight, 200);
  EXPECT_LT(lineHeight, 320);
  p.setCurrentX(1440);
  p.setCurrentY(1000);
  p.Print("first page");
  EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + lineHeight);
  // Pages count from 1, and NewPage puts CurrentY at the top of the new page.
  p.NewPage();
  EXPECT_EQ(p.Page(), 2);
  EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
  p.Print("second page");
  p.EndDoc();
  const QString file = QString::fromStdString(path);
  const QString info = Run("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
  const QString text = Run("pdftotext", {file, "-"});
  EXPECT_TRUE(text.contains("first page"));
  EXPECT_TRUE(text.contains("second page"));
  // One device unit is one twip from the printable area's corner, 0.25 inch
  // (18 points) in from the paper's: "first" starts 1440 twips (72 points) in.
  const QString boxes = Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
  // Finds the box pdftotext gives the word "first". CurrentX 1440 twips is 72 points, plus the
  // 18-point margin, which makes 90; CurrentY 1000 twips is 50 points, so 68 from the top.
  const auto m = QRegularExpression("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>first<").match(boxes);
  ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
  EXPECT_NEAR(m.captured(1).toDouble(), 18 + 72, 1.0);
  EXPECT_NEAR(m.captured(2).toDouble(), 18 + 50, 2.0);
}

// A job that does not end well (abandoned half-way, a failure while drawing,
// a disk that fills) leaves no part of its PDF, and an earlier file of that
// name, which the user agreed to replace, as it was.
TEST_F(Pdf, AJobThatDoesNotEndWellLeavesTheEarlierFileAsItWas) {
  // Three bad endings, all writing to the same path; three of the cases start with an earlier file
  // already there.
  enum class End { kAbandoned, kFailureWhileDrawing, kDiskFull };
  const struct Case {
    const char* name;
    End end;
    bool earlier;
  } cases[] = {
      {"abandoned, no earlier file", End::kAbandoned, false},
      {"abandoned over an earlier file", End::kAbandoned, true},
      {"a failure while drawing", End::kFailureWhileDrawing, true},
      {"a disk that fills", End::kDiskFull, true},
  };
  const std::string path = PathOf("report.pdf");
  const QString file = QString::fromStdString(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the path empty, then writes a small earlier file when the case calls
    // for one.
    QFile::remove(file);
    if (c.earlier) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4 earlier");
    }
    services.fileNames.push_back(path);
    PrinterSurface p;
    try {
      // The guard abandons the job if the block is left by an exception; leaving it normally is
      // checked after the loop.
      AbandonOnFailure guard(p);
      std::optional<ScopedFileSizeLimit> disk;
      // Limits file size to 1000 while the limit lives, so finishing two pages fails with 482 and
      // the system's "File too large" text.
      if (c.end == End::kDiskFull) disk.emplace(1000);
      p.Print("half");
      p.NewPage();
      p.Print("a page and a half");
      // Abandon ends the job without an exception, so no catch runs for this case.
      if (c.end == End::kAbandoned) p.Abandon();
      if (c.end == End::kFailureWhileDrawing) throw rt::RuntimeFailure(11, "Division by zero");
      if (c.end == End::kDiskFull) {
        p.EndDoc();
        ADD_FAILURE() << "no failure";
      }
    } catch (const rt::RuntimeFailure& e) {
      if (c.end == End::kDiskFull) {
        EXPECT_EQ(e.number, 482);
        EXPECT_EQ(e.description, "Printer error: " + path + " (File too large)");
      }
    }
    // After every ending the job is over, and the folder holds only the earlier file, if there was
    // one, with hidden files included in the check.
    EXPECT_FALSE(p.Printing());
    if (c.earlier) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 earlier"));
    } else {
      EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              c.earlier ? QStringList{"report.pdf"} : QStringList{})
        << "no half-written or temporary file";
  }
  // Guards left normally must do nothing, both on a job with no output and on a recording surface,
  // whose log shows no Abandon.
  PrinterSurface p;
  {
    AbandonOnFailure guard(p);  // a scope left normally abandons nothing
  }
  RecordingSurface paper(11520, 15120, true);
  { AbandonOnFailure guard(paper); }
  EXPECT_TRUE(paper.CallsOf("Abandon").empty());
}

TEST_F(Pdf, CancelledFileNameDropsTheJobQuietly) {
  // With no scripted name the recorder returns "", which the surface treats as a cancelled dialog.
  PrinterSurface p;  // no scripted name: the dialog is cancelled
  p.Print("nothing");
  p.Line(0, 0, 100, 100);
  EXPECT_FALSE(p.Printing());
  EXPECT_DOUBLE_EQ(p.CurrentX(), 100) << "positions still follow the rules";
  // EndDoc after a dropped job asks no second question and writes nothing.
  p.EndDoc();
  EXPECT_EQ(services.dialogs.size(), 1u) << "one question per document";
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Pdf, AFileThatCannotBeWrittenIsAPrinterError) {
  // The folder does not exist, so opening the file at the first output fails.
  services.fileNames.push_back(PathOf("no/such/folder/x.pdf"));
  PrinterSurface p;
  try {
    p.Print("x");
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    // The failure is 482, with the path and the system's reason in its text, and the job is not
    // left running.
    EXPECT_EQ(e.number, 482);
    EXPECT_EQ(e.description, "Printer error: " + PathOf("no/such/folder/x.pdf") + " (No such file or directory)");
  }
  EXPECT_FALSE(p.Printing());
}

TEST_F(Pdf, EndDocWithoutOutputPrintsNothing) {
  PrinterSurface p;
  // Nothing was drawn, so no document was started and no file name is asked for.
  p.EndDoc();
  EXPECT_TRUE(services.dialogs.empty());
}

TEST(ActivePrinter, SystemDefaultOrPdfFile) {
  // System printers are listed in the given order with "PDF file" after them, and the given
  // default becomes the device.
  ActivePrinter::SetSystemPrintersForTests({"Laser", "Office"}, "Office");
  EXPECT_EQ(ActivePrinter::PrinterNames(), (std::vector<std::string>{"Laser", "Office", "PDF file"}));
  EXPECT_EQ(ActivePrinter::DeviceName(), "Office");
  EXPECT_TRUE(ActivePrinter::SetDeviceName("Laser"));
  EXPECT_EQ(ActivePrinter::DeviceName(), "Laser");
  // An unknown name is refused and the current device is kept.
  EXPECT_FALSE(ActivePrinter::SetDeviceName("Nowhere"));
  EXPECT_EQ(ActivePrinter::DeviceName(), "Laser");
  // With no system printers the only choice, and so the device, is "PDF file".
  ActivePrinter::SetSystemPrintersForTests({}, "");
  EXPECT_EQ(ActivePrinter::PrinterNames(), (std::vector<std::string>{"PDF file"}));
  EXPECT_EQ(ActivePrinter::DeviceName(), "PDF file");
  ActivePrinter::ResetForTests();
}

}  // namespace
