/*
 * Checks the printed site sheet and the site window. modPrintSiteID::PrintSiteID draws onto a
 * RecordingSurface, whose recorded calls give each text's position in twips, its font and its
 * page, along with line, page-break, end-document and abandon calls. FindText and TextsFrom search
 * those calls. The SiteWindowTest cases run on the started shell instead: they read labels built
 * from the window's current fields, print to a PDF through the file-dialog double, and check
 * line-ending and minimum-size rules.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/frmSiteID.h"
#include "app/modPrintSiteID.h"
#include "model/modTools.h"
#include "platform/RecordingSurface.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Letter paper's printable area in portrait: 11520 x 15120 twips. At 11 points
// the recording surface gives 110 twips a character and 264 a line.
RecordingSurface Paper() { return RecordingSurface(11520, 15120, true); }

// The project number is padded with spaces, and the printed "PROJECT NUMBER: 12" shows that the
// sheet trims it.
modSiteID::SiteIDValues Sample() {
  modSiteID::SiteIDValues v;
  v.date = rt::Date{2024, 6, 15};
  v.county = "STORY";
  v.texts = {"D-7", "  12  ", "J. Doe", "Squaw Creek", "F-1", "NE 1/4", "12", "83N", "24W"};
  return v;
}

// Returns the first Text call with exactly this string, or null when none was drawn.
const RecordingSurface::Call* FindText(const RecordingSurface& s, const std::string& text) {
  for (const auto& c : s.calls)
    if (c.op == "Text" && c.text == text) return &c;
  return nullptr;
}

// Collects every Text call from the first one equal to first onward, that one included; the result
// is empty if first never appears.
std::vector<std::string> TextsFrom(const RecordingSurface& s, const std::string& first) {
  std::vector<std::string> out;
  bool on = false;
  for (const auto& c : s.calls) {
    if (c.op != "Text") continue;
    on = on || c.text == first;
    if (on) out.push_back(c.text);
  }
  return out;
}

TEST(SiteSheet, TitleAndLabelsAlignedOnTheValueColumn) {
  RecordingSurface p = Paper();
  modPrintSiteID::PrintSiteID(p, Sample());
  const auto* title = FindText(p, "ZELO BRIDGE BACKWATER HYDRAULICS");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1440);
  EXPECT_EQ(title->y1, 1000);
  EXPECT_EQ(title->fontName, "Times New Roman");
  EXPECT_EQ(title->fontSize, 12);
  EXPECT_TRUE(title->fontBold);

  // Labels end flush at this column so that values line up. "DATE: " is 6 characters, so it starts
  // at 3190 - 660 = 2530.
  const double column = 1440 + 100 + 110 * 15;  // width of "PROJECT NUMBER:"
  const std::pair<std::string, std::string> rows[] = {
      {"DATE: ", "6/15/2024"},  {"COUNTY: ", "STORY"},   {"FILE NUMBER: ", "F-1"},  {"DESIGN NUMBER: ", "D-7"},
      {"PROJECT NUMBER: ", "12"}, {"DESIGNED BY: ", "J. Doe"}, {"OVER: ", "Squaw Creek"}, {"QUARTER: ", "NE 1/4"},
      {"SECTION: ", "12"},      {"TOWNSHIP: ", "83N"},   {"RANGE: ", "24W"}};
  double lastY = title->y1;
  for (const auto& [label, value] : rows) {
    const auto* c = FindText(p, label + value);
    ASSERT_NE(c, nullptr) << label;
    EXPECT_DOUBLE_EQ(c->x1 + 110.0 * static_cast<double>(label.size()), column) << label;
    EXPECT_FALSE(c->fontBold);
    EXPECT_EQ(c->fontSize, 11);
    EXPECT_GT(c->y1, lastY) << label;
    lastY = c->y1;
  }
  // The block starts 300 below the title's line and its rows are 30 apart.
  EXPECT_EQ(FindText(p, "DATE: 6/15/2024")->y1, 1000 + 288 + 300);
  // The line heights are 24 twips a point: 288 for the 12-point title, as 264 is for 11 points.
  // The date row sits at 1588, and the county row one 264-twip line plus 30 later, at 1882.
  EXPECT_EQ(FindText(p, "COUNTY: STORY")->y1, 1000 + 288 + 300 + 264 + 30);
  EXPECT_EQ(FindText(p, "LEGAL DESCRIPTION")->x1, 1440);
  // No comments: no heading, and the document is ended once.
  EXPECT_EQ(FindText(p, "COMMENTS"), nullptr);
  EXPECT_EQ(p.EndDocs(), 1);
  EXPECT_TRUE(p.CallsOf("NewPage").empty());
}

TEST(SiteSheet, CommentsWrapAndKeepTheirLines) {
  RecordingSurface p = Paper();
  auto v = Sample();
  const std::string longLine(60, 'a');
  // A blank line prints as a single space and a tab as ten spaces. The 121-character line breaks
  // after its space, which stays on the first piece. Trailing blank or space-only lines are
  // dropped.
  v.comments = "First line\r\n\r\n\tTabbed\r\n" + longLine + " " + longLine + "\r\n\r\n  \r\n";
  modPrintSiteID::PrintSiteID(p, v);
  EXPECT_EQ(TextsFrom(p, "COMMENTS"),
            (std::vector<std::string>{"COMMENTS", "First line", " ", "          Tabbed", longLine + " ", longLine}));
  const auto* heading = FindText(p, "COMMENTS");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 1440);
  const auto lines = p.CallsOf("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 1440);
  // The rule under the heading spans the 8 characters of COMMENTS plus 50, from 1440 to 2370, and
  // lies 40 below the heading's line. The first comment line is 100 below the rule.
  EXPECT_EQ(lines[0].x2, 1440 + 8 * 110 + 50);
  EXPECT_EQ(lines[0].y1, heading->y1 + 264 + 40);
  EXPECT_EQ(FindText(p, "First line")->y1, lines[0].y1 + 100);
}

TEST(SiteSheet, BlankComments) {
  RecordingSurface blanks = Paper();
  auto v = Sample();
  // Comments of spaces alone count as none, so no heading is drawn. Lines of spaces still give the
  // heading and its rule, but no text.
  v.comments = "    ";
  modPrintSiteID::PrintSiteID(blanks, v);
  EXPECT_EQ(FindText(blanks, "COMMENTS"), nullptr);

  RecordingSurface breaks = Paper();
  v.comments = "  \r\n \r\n";
  modPrintSiteID::PrintSiteID(breaks, v);
  EXPECT_EQ(TextsFrom(breaks, "COMMENTS"), std::vector<std::string>{"COMMENTS"});
  EXPECT_EQ(breaks.CallsOf("Line").size(), 1u);
}

// How many comment lines fill the first page: the piece that leaves the
// position past the bottom limit is the last on the page.
int LinesOnFirstPage() {
  RecordingSurface p = Paper();
  auto v = Sample();
  v.comments = "x";
  modPrintSiteID::PrintSiteID(p, v);
  const double y0 = FindText(p, "x")->y1;
  int k = 1;
  while (y0 + 264.0 * k <= 15120 - 1000) ++k;
  return k;
}

TEST(SiteSheet, ContinuationPageOnlyWhenMoreLinesRemain) {
  // Exactly n lines fit on one page. One more forces a single page break, with the continued
  // heading at 1488 (1000 + 288 + 200) and the title drawn again.
  const int n = LinesOnFirstPage();
  for (int extra : {0, 1}) {
    RecordingSurface p = Paper();
    auto v = Sample();
    std::string comments;
    for (int i = 1; i <= n + extra; ++i) comments += "line " + std::to_string(i) + "\r\n";
    v.comments = comments;
    modPrintSiteID::PrintSiteID(p, v);
    const auto* last = FindText(p, "line " + std::to_string(n + extra));
    ASSERT_NE(last, nullptr);
    if (extra == 0) {
      EXPECT_TRUE(p.CallsOf("NewPage").empty());
      EXPECT_EQ(FindText(p, "COMMENTS(continued)"), nullptr);
    } else {
      EXPECT_EQ(p.CallsOf("NewPage").size(), 1u);
      EXPECT_EQ(FindText(p, "line " + std::to_string(n))->page, 1);
      const auto* cont = FindText(p, "COMMENTS(continued)");
      ASSERT_NE(cont, nullptr);
      EXPECT_EQ(cont->page, 2);
      EXPECT_EQ(cont->y1, 1000 + 288 + 200);
      EXPECT_EQ(last->page, 2);
      // The title is repeated on the new page.
      int titles = 0;
      for (const auto& c : p.calls) titles += c.op == "Text" && c.text == "ZELO BRIDGE BACKWATER HYDRAULICS";
      EXPECT_EQ(titles, 2);
    }
    EXPECT_EQ(p.EndDocs(), 1);
  }
}

// A printer that refuses its work part-way.
class FailingPaper : public RecordingSurface {
 public:
  FailingPaper() : RecordingSurface(11520, 15120, true) {}

 protected:
  void DrawTextAt(double x, double y, const std::string& line) override {
    // Throwing on the LEGAL DESCRIPTION text makes the print fail part-way through the sheet.
    if (line == "LEGAL DESCRIPTION") throw rt::RuntimeFailure(482, "Printer error");
    RecordingSurface::DrawTextAt(x, y, line);
  }
};

TEST(SiteSheet, AFailedPrintIsAbandonedAndReported) {
  // A plain test, so it sets up its own services and notifier. The failure abandons the document
  // instead of ending it and comes out as one error box.
  TestServices services;
  ScopedServices scope(services);
  Messages::InstallAsNotifier();
  FailingPaper p;
  modPrintSiteID::PrintSiteID(p, Sample());
  EXPECT_EQ(p.EndDocs(), 0);
  EXPECT_EQ(p.CallsOf("Abandon").size(), 1u);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Error Number: 482, Printer error");
  EXPECT_EQ(services.messages[0].title, "ERROR");
}

class SiteWindowTest : public ShellTest {};

TEST_F(SiteWindowTest, LabelsReadTheWindowAsItIsNow) {
  frmSiteID* w = frmSiteID::Instance();
  // The project and design numbers are padded to show trimming; the county is chosen from the
  // list.
  w->txtSiteID[modSiteID::kProjectNumber]->setText("  12  ");
  w->txtSiteID[modSiteID::kDesignNumber]->setText(" D-7 ");
  w->txtSiteID[modSiteID::kOver]->setText("Squaw Creek, east branch");
  w->cmboCounty->setCurrentIndex(w->cmboCounty->findText("STORY"));
  EXPECT_EQ(modSiteID::GetSiteIDLine(), "6/15/2024, 12, STORY, Squaw Creek, east branch");
  // The site line joins date, project, county and over with ", ", and the export line joins them
  // with single spaces. The comma inside the over text is kept in both.
  EXPECT_EQ(modSiteID::GetSiteIDExportLine(), "6/15/2024 12 STORY Squaw Creek, east branch");
  std::vector<std::string> texts{"old"};
  // The header texts replace what was in the vector. Each entry after the date begins with two
  // spaces, and an empty designed-by field still gives its label.
  modTools::GetSiteIDHeaderTexts(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"Date: 6/15/2024", "  County: STORY", "  Design No.: D-7",
                                             "  Project: 12", "  By: ", "  Over: Squaw Creek, east branch"}));
  w->cmboCounty->setEditText(" Story county ");  // typed: kept as typed
  EXPECT_EQ(modSiteID::GetSiteIDLine(), "6/15/2024, 12,  Story county , Squaw Creek, east branch");
}

TEST_F(SiteWindowTest, PrintButtonWritesTheSheetToAPdfFile) {
  frmSiteID* w = frmSiteID::Instance();
  w->txtSiteID[modSiteID::kOver]->setText("Squaw Creek");
  w->cmdPrint->click();  // the file name is cancelled: nothing is printed, nothing is said
  EXPECT_TRUE(services.messages.empty());
  ASSERT_EQ(services.dialogs.size(), 1u);
  EXPECT_TRUE(services.dialogs[0].save);

  const QString pdf = QDir::temp().filePath("zbb_site_sheet_test.pdf");
  QFile::remove(pdf);
  // A queued name lets the print go through to a real PDF, whose text is read back by an external
  // pdftotext process within 20 seconds.
  services.fileNames = {pdf.toStdString()};
  w->cmdPrint->click();
  EXPECT_TRUE(services.messages.empty());
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(out.contains("ZELO BRIDGE BACKWATER HYDRAULICS"));
  EXPECT_TRUE(out.contains("OVER: Squaw Creek"));
  QFile::remove(pdf);
}

TEST_F(SiteWindowTest, CommentsTravelWithCarriageReturnLineFeeds) {
  frmSiteID* w = frmSiteID::Instance();
  // Bare LF and bare CR both become CRLF, both in the window and in modSiteID::Current().
  w->setCommentsText("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(w->CommentsText(), "one\r\ntwo\r\nthree\r\nfour");
  EXPECT_EQ(modSiteID::Current().comments, "one\r\ntwo\r\nthree\r\nfour");
}

TEST_F(SiteWindowTest, TheWindowKeepsItsMinimumSize) {
  frmSiteID* w = frmSiteID::Instance();
  w->Display();
  const double minW = w->MinWidth(), minH = w->MinHeight();
  EXPECT_GT(minW, 7155);
  EXPECT_GT(minH, 6255);
  // Sizes below the minimum are clamped to it, within a pixel's worth of twips.
  w->setWidth(3000);
  w->setHeight(3000);
  EXPECT_NEAR(w->Width(), minW, Twips::PerPixelX());
  EXPECT_NEAR(w->Height(), minH, Twips::PerPixelY());
  // Widening past the minimum lets fraForm follow the scale width.
  w->setWidth(minW + 1500);
  EXPECT_NEAR(Twips::Width(w->fraForm), w->ScaleWidth(), Twips::PerPixelX());
}

}  // namespace
