// The analysis windows through the project file: design discharges, options
// and results come back as they were saved, each grid within its form's range.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <map>

#include "AnalysisWindows.h"
#include "ProjectFileFixture.h"
#include "project_file/format/ProjectFormat.h"

namespace {

using ProjectFormat::Tag;

// Fixture for the analysis sections: it builds project text from raw record lines, opens such text
// with no message allowed, and stages a saved file back into records so a test can check what was
// written.
class AnalysisSectionsTest : public ProjectFileTest {
 protected:
  // Puts the records between the fixed three header lines and the end marker, all with CRLF line
  // ends; only the version field can vary, so the version test can pass "1.99" or "abc" and leave
  // every record the same.
  std::string Project(const std::string& records, const std::string& version = "2.00") {
    return "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",\"" + version + "\"\r\n" +
           records + "\"END_OF_FILE\"\r\n";
  }
  // File > New, its question answered and forgotten.
  void New() {
    // The base New queues a Yes answer for the question it asks; the messages are then cleared so
    // each later empty-messages assertion judges only what follows.
    ProjectFileTest::New();
    services.messages.clear();
  }
  // Each call overwrites the same f.qvx in the temporary folder, so every open reads only the
  // bytes just given.
  void OpenBytes(const std::string& bytes) {
    Open(WriteFile("f.qvx", bytes));
    // The streamed text is built only when the assertion fails, so messages[0] is read only when
    // at least one message exists.
    ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  }
  std::vector<ProjectFormat::Record> Records(const std::string& path) {
    // EXPECT rather than ASSERT: a staging that does not reach kStaged is reported, and the test
    // goes on with whatever records came back, possibly none.
    const auto staged = ProjectFormat::StageProject(ReadBytes(path));
    EXPECT_EQ(staged.outcome, ProjectFormat::Outcome::kStaged);
    return staged.records;
  }
};

// A reset project is saved and checked section by section: which tags appear, in what order and
// with how many records. It is then reopened and saved again, and the reopened state and the
// second file must match the first.
TEST_F(AnalysisSectionsTest, ANewProjectSavesEveryCellAndOpensAsReset) {
  // Taken before saving, so the state after reopening can be compared with the reset state.
  const std::string reset = analysis::Snapshot();
  const std::string path = PathOf("new.qvx");
  SaveAs(path);
  const auto records = Records(path);

  std::map<Tag, std::vector<const ProjectFormat::Record*>> byTag;
  std::vector<Tag> order;
  for (const auto& r : records) {
    if (order.empty() || order.back() != r.tag) order.push_back(r.tag);
    byTag[r.tag].push_back(&r);
  }
  // Every section in the order of writing; those of points, piers and the stage table have nothing to say.
  std::vector<Tag> expected;
  // The expected order is the enum order itself, tag 0 up to kTagCount - 1, less the six tags
  // whose grids or lists are empty in a new project and so write nothing.
  for (size_t i = 0; i < ProjectFormat::kTagCount; ++i) {
    const auto t = static_cast<Tag>(i);
    if (t != Tag::BridgePoint && t != Tag::PierLength && t != Tag::Pier && t != Tag::ValleyStageRows &&
        t != Tag::RoadGradePointL && t != Tag::RoadGradePointR)
      expected.push_back(t);
  }
  EXPECT_EQ(order, expected);

  struct Count {
    Tag tag;
    size_t records;
    bool captions;  // some texts are the grid's captions
  };
  // Record counts of the reset grids, one record per saved cell; products such as 59 * 9 = 531 for
  // ScourDetails are written as two factors. The 59 matches the row count the details grid keeps
  // in the range test.
  const Count counts[] = {
      {Tag::FloodwayDesignQs, 16, false},  {Tag::BackwaterDesignQs, 16, false}, {Tag::OvertopDesignQs, 16, false},
      {Tag::ScourDesignQs, 16, false},     {Tag::ScourOTDesignQs, 16, false},   {Tag::FloodwayResults, 208, false},
      {Tag::BackwaterResults, 240, false}, {Tag::OvertopResults, 296, false},   {Tag::ScourGeneralInfo, 6, false},
      {Tag::ScourOTGeneralInfo, 6, false}, {Tag::ScourDetails, 59 * 9, true},   {Tag::ScourOTDetails, 61 * 9, true},
      {Tag::ScourSummary, 10 * 9, true},   {Tag::ScourOTSummary, 10 * 9, true}, {Tag::ScourPierCoeffs, 5 * 4, true},
      {Tag::ScourOTPierCoeffs, 5 * 4, true},
  };
  for (const Count& c : counts) {
    const auto& list = byTag[c.tag];
    EXPECT_EQ(list.size(), c.records) << ProjectFormat::TagText(c.tag);
    size_t texts = 0;
    // Counts records whose field 2 text is non-empty: a new project's grids are blank apart from
    // the caption cells, so only the captioned sections have any.
    for (const auto* r : list) texts += !r->Text(2).empty();
    if (c.captions)
      EXPECT_GT(texts, 0u) << ProjectFormat::TagText(c.tag);
    else
      EXPECT_EQ(texts, 0u) << ProjectFormat::TagText(c.tag);
  }
  // The design-Q cells row by row, and a captioned results grid without its caption column.
  EXPECT_EQ(byTag[Tag::BackwaterDesignQs][1]->Int(0), 1);
  // The design-Q records go row by row from row 1, leaving out heading row 0: index 0 is (1,0),
  // index 1 is (1,1), and index 15 is row 8, so 16 records are 8 rows × 2 columns.
  EXPECT_EQ(byTag[Tag::BackwaterDesignQs][1]->Int(1), 1);
  EXPECT_EQ(byTag[Tag::BackwaterDesignQs][15]->Int(0), 8);
  // The overtopping results start at column 1, so caption column 0 is not written: rows 0 to 36 ×
  // columns 1 to 8 give 37 × 8 = 296, the last being (36,8).
  EXPECT_EQ(byTag[Tag::OvertopResults][0]->Int(1), 1);
  EXPECT_EQ(byTag[Tag::OvertopResults][295]->Int(0), 36);
  EXPECT_EQ(byTag[Tag::OvertopResults][295]->Int(1), 8);
  EXPECT_EQ(byTag[Tag::ScourGeneralInfo][0]->Int(0), 1);
  // Details records start at row 0 with 9 per row, so index 9 is row 1, column 0; it holds the
  // grid's caption text, which shows the caption column is saved for this grid.
  EXPECT_EQ(byTag[Tag::ScourDetails][9]->Text(2), analysis::Scour().grdBackWaterCols->TextMatrix(1, 0));

  // Expects exactly one record of the tag and returns a default Record when there is none, so the
  // field reads that follow never index an empty list.
  const auto single = [&](Tag t) {
    EXPECT_EQ(byTag[t].size(), 1u) << ProjectFormat::TagText(t);
    return byTag[t].empty() ? ProjectFormat::Record{} : *byTag[t][0];
  };
  const auto parms = single(Tag::FloodwayCalcParms);
  // The reset floodway options: allowable rise "1.0", mode 0 and both station fields blank.
  EXPECT_EQ(parms.Text(0) + "|" + std::to_string(parms.Int(1)) + "|" + parms.Text(2) + "|" + parms.Text(3), "1.0|0||");
  const auto used = single(Tag::FloodwayCalcParmsUsed);
  EXPECT_EQ(used.Text(0) + used.Text(1) + used.Text(2) + used.Text(3), "");
  EXPECT_EQ(single(Tag::RatingCurveParameters).fields.size(), 3u);
  for (Tag t : {Tag::ScourContraction, Tag::ScourOTContraction}) {
    const auto m = single(t);
    // Both contraction records reset to option 0 and the text "75".
    EXPECT_EQ(std::to_string(m.Int(0)) + "|" + m.Text(1), "0|75");
  }

  // Reopen and save again: the snapshot must equal the reset one and the second file must match
  // the first byte for byte, so reading and writing are exact inverses on a new project.
  Open(path);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  EXPECT_EQ(analysis::Snapshot(), reset);
  const std::string again = PathOf("again.qvx");
  SaveAs(again);
  EXPECT_EQ(ReadBytes(again), ReadBytes(path));
}

// Records naming rows or columns outside a grid's shape are dropped without a message. Some grids
// grow to take a higher row and some do not, and some texts are trimmed on reading while others
// keep their blanks.
TEST_F(AnalysisSectionsTest, EachFormReadsOnlyWithinItsRange) {
  const std::string heading = analysis::BackWater().grdDesignQs->TextMatrix(0, 1);
  OpenBytes(Project(
      "\"[BACKWATERDESIGNQGRIDVALUES]\",9,1,\"row 9\"\r\n"
      "\"[BACKWATERDESIGNQGRIDVALUES]\",0,1,\"row 0\"\r\n"
      "\"[BACKWATERDESIGNQGRIDVALUES]\",1,2,\"column 2\"\r\n"
      "\"[BACKWATERDESIGNQGRIDVALUES]\",8,0,\" 500 \"\r\n"
      "\"[BACKWATERCACULATEDVALUES]\",0,0,\"column 0\"\r\n"
      "\"[BACKWATERCACULATEDVALUES]\",0,9,\"column 9\"\r\n"
      "\"[SCOURNOOTSUMMARYINFO]\",70,12,\"x\"\r\n"
      "\"[SCOURNOOTSUMMARYINFO]\",3,2,\"  y  \"\r\n"
      "\"[SCOURCACULATEDVALUES]\",70,12,\"x\"\r\n"
      "\"[SCOURCACULATEDVALUES]\",-1,1,\"x\"\r\n"
      "\"[SCOUROTGENERALINFO]\",0,0,\"caption\"\r\n"
      "\"[SCOUROTGENERALINFO]\",2,0,\"row 2\"\r\n"
      "\"[SCOUROTGENERALINFO]\",1,5,\" 15 \"\r\n"
      "\"[SCOUROTPIERCOEFFS]\",2,4,\"column 4\"\r\n"));

  const FlexGrid& q = *analysis::BackWater().grdDesignQs;
  // The design grid stays 9 × 2: row 9, heading row 0 and column 2 are each out of its range.
  EXPECT_EQ(q.Rows(), 9);
  EXPECT_EQ(q.Cols(), 2);
  // This grid keeps a cell's surrounding blanks on reading; the summary and general-info grids
  // below trim theirs.
  EXPECT_EQ(q.TextMatrix(8, 0), " 500 ") << "as read";
  EXPECT_EQ(q.TextMatrix(0, 1), heading);
  const FlexGrid& bw = *analysis::BackWater().grdBackWaterCols;
  EXPECT_EQ(bw.Cols(), 9);
  // The results grid keeps 9 columns, and its column 0 is not written from the file, just as it is
  // not saved.
  EXPECT_NE(bw.TextMatrix(0, 0), "column 0");
  // No dropped text may land in any saved grid; "x" covers the two scour records at (70,12) and
  // the one at row -1.
  for (const char* dropped : {"row 9", "row 0", "column 2", "column 0", "column 9", "column 4", "caption", "row 2", "x"})
    EXPECT_EQ(analysis::CellsHolding(dropped), 0) << dropped;
  // Dropped records leave the results grid's columns auto-sized all the same.
  FlexGrid& sized = *analysis::BackWater().grdBackWaterCols;
  // Opening has already auto-sized the columns even though every results record was dropped, so
  // sizing again leaves column 3 unchanged.
  const double width = sized.ColWidth(3);
  sized.AutoSize(0, sized.Cols() - 1, false, 50);
  EXPECT_EQ(sized.ColWidth(3), width);

  const FlexGrid& summary = *analysis::Scour().fgScourSummaryResults;
  // Row 70 grows the summary to 71 rows before column 12 is found out of range, while the details
  // grid checks first and stays at 59 rows.
  EXPECT_EQ(summary.Rows(), 71) << "the summary grows before its record is dropped";
  EXPECT_EQ(summary.TextMatrix(3, 2), "y");
  EXPECT_EQ(analysis::Scour().grdBackWaterCols->Rows(), 59) << "the details drop before growing";
  EXPECT_EQ(analysis::ScourOT().fgGeneralInfo->TextMatrix(1, 5), "15");
  // General info does not grow: row 2 is dropped, the row-0 caption record is dropped, and (1,5)
  // is read trimmed.
  EXPECT_EQ(analysis::ScourOT().fgGeneralInfo->Rows(), 2);
}

// Only stage-table rows holding more than a return period are saved, each cell under a running
// data-row number, and reading puts each cell back at its saved grid row, growing the grid if
// needed.
TEST_F(AnalysisSectionsTest, TheStageTableKeepsItsDataRowsInPlace) {
  FlexGrid& g = *analysis::Stage().grdStageCalcs;
  g.setRows(15);
  g.setTextMatrix(1, 0, "2");
  g.setTextMatrix(1, 1, "1200");
  g.setTextMatrix(5, 0, "100");  // a return period alone is no data
  g.setTextMatrix(14, 0, " 500 ");
  g.setTextMatrix(14, 2, "905.5");
  // A blank-only cell counts as empty and writes no record.
  g.setTextMatrix(14, 3, " ");
  const std::string path = PathOf("stage.qvx");
  SaveAs(path);
  std::vector<std::string> written;
  for (const auto& r : Records(path))
    if (r.tag == Tag::ValleyStageRows)
      written.push_back(std::to_string(r.Int(0)) + ":" + std::to_string(r.Int(1)) + "," + std::to_string(r.Int(2)) +
                        "=" + r.Text(3));
  // The fields are running data-row number, grid row, column and trimmed text: grid row 1 is data
  // row 1, grid row 14 is data row 2, and " 500 " is saved as "500". Row 5 and cell (14,3) write
  // nothing.
  EXPECT_EQ(written, (std::vector<std::string>{"1:1,0=2", "1:1,1=1200", "2:14,0=500", "2:14,2=905.5"}));

  New();
  EXPECT_EQ(g.Rows(), 11);
  Open(path);
  // Reading grows the grid back to 15 rows so that row 14 exists.
  ASSERT_EQ(g.Rows(), 15);
  EXPECT_EQ(g.TextMatrix(14, 0) + "|" + g.TextMatrix(14, 2), "500|905.5");
  EXPECT_EQ(g.TextMatrix(1, 1), "1200");
  // Rows 2 to 13 come back empty, row 5 included, since its lone period was never saved.
  for (long r = 2; r <= 13; ++r)
    for (long c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(r, c), "") << r << "," << c;

  // Read back: the number ignored, the grid grown to the row, row 0 and bad columns dropped.
  OpenBytes(Project("\"[VALLEYSTAGECALCSGRIDDATA]\",7,20,3,\"2.5\"\r\n"
                    "\"[VALLEYSTAGECALCSGRIDDATA]\",1,0,1,\"heading\"\r\n"
                    "\"[VALLEYSTAGECALCSGRIDDATA]\",1,2,4,\"column 4\"\r\n"));
  EXPECT_EQ(g.Rows(), 21);
  EXPECT_EQ(g.TextMatrix(20, 3), "2.5");
  EXPECT_EQ(analysis::CellsHolding("heading") + analysis::CellsHolding("column 4"), 0);
}

TEST_F(AnalysisSectionsTest, SingleRecordsComeBackTrimmedAndOnlyModeOneIsManual) {
  frmFloodWay& f = analysis::Floodway();
  struct Mode {
    int mode;
    bool manual;
  };
  // Only mode 1 checks the manual option; 0, 2, 7 and -1 all leave option 0 checked.
  for (const Mode m : {Mode{0, false}, Mode{2, false}, Mode{7, false}, Mode{1, true}, Mode{-1, false}}) {
    OpenBytes(Project("\"[FLOODWAYCALCPARMS]\",\"0.5\"," + std::to_string(m.mode) + ",\"100\",\"200\"\r\n"));
    EXPECT_EQ(f.OptComp[1]->isChecked(), m.manual) << m.mode;
    EXPECT_EQ(f.OptComp[0]->isChecked(), !m.manual) << m.mode;
    // The fourth field goes to the second encroachment station whatever the mode.
    EXPECT_EQ(f.txtEncroachmentStation[1]->text().toStdString(), "200");
  }

  // Blanks typed around any saved text are gone after reopening.
  f.txtAllowableRise->setText(" 0.8 ");
  f.OptComp[1]->setChecked(true);
  f.txtEncroachmentStation[0]->setText("  480");
  f.lblCompMode->setText(" Manual ");
  f.lblEncroachmentManStation[1]->setText("650 ");
  f.grdDesignQs->setTextMatrix(2, 1, " 2,500 ");
  analysis::Rating().txtStartElev->setText(" 892 ");
  analysis::Rating().txtIncrement->setText("0.5  ");
  analysis::Scour().optContractionMethod[1]->setChecked(true);
  analysis::Scour().txtFroehlichActiveFlowPercent->setText(" 80 ");
  analysis::ScourOT().txtFroehlichActiveFlowPercent->setText("90 ");
  analysis::BackWaterOT().grdBackWaterOT->setTextMatrix(36, 8, " N/A ");
  analysis::Scour().fgPierCoeffs->setTextMatrix(2, 1, " 0.9 ");
  const std::string path = PathOf("trim.qvx");
  SaveAs(path);
  New();
  // A new project resets the rise to "1.0", so the trimmed "0.8" read later can only have come
  // from the file.
  EXPECT_EQ(f.txtAllowableRise->text().toStdString(), "1.0");
  Open(path);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  const auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
  EXPECT_EQ(text(f.txtAllowableRise), "0.8");
  EXPECT_TRUE(f.OptComp[1]->isChecked());
  EXPECT_EQ(text(f.txtEncroachmentStation[0]), "480");
  EXPECT_EQ(f.lblCompMode->text().toStdString(), "Manual");
  EXPECT_EQ(f.lblEncroachmentManStation[1]->text().toStdString(), "650");
  EXPECT_EQ(f.grdDesignQs->TextMatrix(2, 1), "2,500");
  EXPECT_EQ(text(analysis::Rating().txtStartElev) + "|" + text(analysis::Rating().txtIncrement), "892|0.5");
  EXPECT_TRUE(analysis::Scour().optContractionMethod[1]->isChecked());
  // Only the Scour window's method was changed, so ScourOT still has its option 0.
  EXPECT_TRUE(analysis::ScourOT().optContractionMethod[0]->isChecked());
  EXPECT_EQ(text(analysis::Scour().txtFroehlichActiveFlowPercent), "80");
  EXPECT_EQ(text(analysis::ScourOT().txtFroehlichActiveFlowPercent), "90");
  EXPECT_EQ(analysis::BackWaterOT().grdBackWaterOT->TextMatrix(36, 8), "N/A");
  EXPECT_EQ(analysis::Scour().fgPierCoeffs->TextMatrix(2, 1), "0.9");

  // The rating inputs are trimmed on reading too.
  OpenBytes(Project("\"[RATINGCURVEPARAMETERS]\",\" 890\",\"910 \",\" 1 \"\r\n"));
  // These values arrive untrimmed in the file itself, so trimming here happens on reading, not
  // only on saving.
  EXPECT_EQ(text(analysis::Rating().txtStartElev) + "|" + text(analysis::Rating().txtEndElev) + "|" +
                text(analysis::Rating().txtIncrement),
            "890|910|1");
}

// Overtopping results are read only when the version is 2.00 or above; "abc" counts as below. The
// records around them load at every version.
TEST_F(AnalysisSectionsTest, OnlyAVersionOfTwoOrMoreOpensTheOvertoppingResults) {
  struct Case {
    const char* version;
    bool results;
  };
  for (const Case c : {Case{"1.00", false}, Case{"abc", false}, Case{"1.99", false}, Case{"2.00", true},
                       Case{"2.5", true}}) {
    OpenBytes(Project("\"[BACKWATEROVERTOPDESIGNQGRIDVALUES]\",1,1,\"250\"\r\n"
                      "\"[BACKWATEROVERTOPCACULATEDVALUES]\",0,1,\"2\"\r\n"
                      "\"[SOILCLASSD50]\",\"Sand\",\"0.02\",\"0.08\"\r\n"
                      "\"[SCOURDESIGNQGRIDVALUES]\",1,1,\"300\"\r\n",
                      c.version));
    EXPECT_EQ(analysis::BackWaterOT().grdDesignQs->TextMatrix(1, 1), "250") << c.version;
    EXPECT_EQ(analysis::BackWaterOT().grdBackWaterOT->TextMatrix(0, 1), c.results ? "2" : "") << c.version;
    EXPECT_EQ(analysis::Scour().grdDesignQs->TextMatrix(1, 1), "300") << c.version;
  }
}

// A three-pier scour result in both scour windows: the reset grids hold no
// pier rows, the reopened ones every pier row with its caption.
TEST_F(AnalysisSectionsTest, ThreePierScourResultsReopenWithTheirPierRows) {
  // The example is opened and then both scour windows are recomputed on typed design Qs, so their
  // grids gain pier rows.
  Open(analysis::kExample);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  // ScourOT is handled through its frmScour base, so one loop serves both windows.
  for (frmScour* w : {&analysis::Scour(), static_cast<frmScour*>(&analysis::ScourOT())}) {
    analysis::TypeDesignQs(*w->grdDesignQs);
    w->cmdComputeBackwaters_Click();
    ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  }
  // Counts the rows whose column-0 caption contains "Pier-" across the details, summary and
  // pier-coefficient grids of one window.
  const auto piers = [](frmScour& w) {
    size_t n = 0;
    for (FlexGrid* g : {w.grdBackWaterCols, w.fgScourSummaryResults, w.fgPierCoeffs})
      for (long r = 0; r < g->Rows(); ++r) n += g->TextMatrix(r, 0).find("Pier-") != std::string::npos;
    return n;
  };
  const size_t withPiers = piers(analysis::Scour()), withPiersOT = piers(analysis::ScourOT());
  // Three piers, each with a row in all three grids, give at least 9.
  EXPECT_GE(withPiers, 9u) << "three piers in each of three grids";
  EXPECT_GE(withPiersOT, 9u);
  for (long p = 1; p <= 3; ++p)
    EXPECT_NE(analysis::Snapshot().find("Pier-" + std::to_string(p)), std::string::npos);
  const std::string computed = analysis::Snapshot();
  const std::string path = PathOf("scour.qvx");
  SaveAs(path);

  New();
  // A new project has no pier rows in either window, so the counts after reopening must come from
  // the file.
  EXPECT_EQ(piers(analysis::Scour()) + piers(analysis::ScourOT()), 0u);
  Open(path);
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  EXPECT_EQ(piers(analysis::Scour()), withPiers);
  EXPECT_EQ(piers(analysis::ScourOT()), withPiersOT);
  // Beyond the pier counts, every saved cell, box and option must match the computed state.
  EXPECT_EQ(analysis::Snapshot(), computed);
}

}  // namespace
