// Each report printed to a PDF file through the program's printer, read back:
// the reports whose windows print them, on hand-made texts. The files go to a
// temporary folder, or to ZBB_REPORT_PDF_DIR when that is set (to look at them).
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PdfReadBack.h"
#include "ReportFixtures.h"
#include "platform/ActivePrinter.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "reports/PrtFloodwayResults.h"
#include "reports/modPrtBackWaterResultsOT.h"
#include "reports/modPrtEash2001.h"
#include "reports/modPrtLara1987.h"
#include "reports/modPrtValleyRatingCurveTable.h"
#include "reports/modPrtValleyStageCalcs.h"
#include "reports/modReportTable.h"

namespace {
using namespace reports_test;

// Each test scripts the PDF's file name into services before it prints, prints one report through
// a modReportTable::ReportPrinter, then reads the file back with pdfinfo and pdftotext. scope
// installs services for the whole life of the fixture.
class PdfReports : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    // With an empty printer list and no default name, the reports are expected to go to the PDF
    // printer, which takes its file name from services.fileNames.
    ActivePrinter::SetSystemPrintersForTests({}, "");
    // When ZBB_REPORT_PDF_DIR is set, the files are written there and outlive the test; otherwise
    // they are removed along with temp.
    const QByteArray keep = qgetenv("ZBB_REPORT_PDF_DIR");
    dir = keep.isEmpty() ? temp.path() : QString::fromUtf8(keep);
  }
  // Puts the printer list back so a later test does not inherit the empty one.
  void TearDown() override { ActivePrinter::ResetForTests(); }

  // Scripts the file name of the next PDF.
  QString Next(const char* name) {
    const QString pdf = QDir(dir).filePath(name);
    // Removing a file left by an earlier run keeps a stale PDF from passing PdfPages and PdfText.
    // Next must be called before the print it names, since the name is queued for that print.
    QFile::remove(pdf);
    services.fileNames.push_back(pdf.toStdString());
    return pdf;
  }
  TestServices services;
  // Declared after services, so it is built after it and torn down before it.
  ScopedServices scope{services};
  QTemporaryDir temp;
  QString dir;
};

TEST_F(PdfReports, RatingCurveTableContinuesWithItsHeader) {
  // Row 0 is left to the column headings and rows 1 to 200 hold data. Row 200 traces to 110.00,
  // 10.00, 7,500 (200 × 37.5), 3.00, 2,450.0 and 246,900, the line checked below; the true
  // argument adds thousands separators.
  rt::MemoryGrid g(201, 6);
  for (long r = 1; r <= 200; ++r)
    g.SetRow(r,
             {rt::FormatFixed(100 + r * 0.05, 2), rt::FormatFixed(r * 0.05, 2), rt::FormatFixed(r * 37.5, 0, true),
              rt::FormatFixed(1 + r * 0.01, 2), rt::FormatFixed(r * 12.25, 1, true), rt::FormatFixed(r * 1234.5, 0, true)},
             0);
  const QString pdf = Next("rating.pdf");
  modPrtValleyRatingCurveTable::PrintRatingCurveTable(
      modReportTable::ReportPrinter(modPrtValleyRatingCurveTable::kTitle), g, {"100.05", "110", "0.05"}, Site());
  const int pages = PdfPages(pdf);
  // 200 data rows are expected to need at least five pages.
  EXPECT_GE(pages, 5);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "Starting Elevation: 100.05")) << text.substr(0, 400);
  EXPECT_TRUE(Contains(text, "Flowrate(Q)"));
  EXPECT_TRUE(Contains(text, "110.00 10.00 7,500 3.00 2,450.0 246,900"));
  size_t headers = 0;
  // Starting the next search one past each hit counts every occurrence. One title per page makes
  // the count equal the page count.
  for (size_t at = 0; (at = text.find("VALLEY RATING CURVE TABLE", at)) != std::string::npos; ++at) ++headers;
  EXPECT_EQ(headers, static_cast<size_t>(pages));
}

TEST_F(PdfReports, StageCalculations) {
  rt::MemoryGrid g(11, 4);
  // Row 2 stays blank and row 3 holds only a return period. The expected text has nothing between
  // 6.25 and 500, so blank rows and blank cells print nothing.
  g.SetRow(1, {"100", "12,000", "104.25", "6.25"}, 0);
  g.SetRow(3, {"500", "", "", ""}, 0);
  const QString pdf = Next("stage.pdf");
  modPrtValleyStageCalcs::PrintValleyStageCalcs(modReportTable::ReportPrinter(modPrtValleyStageCalcs::kTitle), g,
                                                Site());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "VALLEY STAGE CALCULATIONS"));
  EXPECT_TRUE(Contains(text, "(Years)"));
  EXPECT_TRUE(Contains(text, "100 12,000 104.25 6.25 500")) << text;
}

TEST_F(PdfReports, OvertoppingResults) {
  // Two columns of 37 rows each. Row 1 is the design discharge and row 7 prints as Q-Overtop-Left.
  // A portrait page is expected.
  modPrtResultsTable::ResultColumns cols(2, std::vector<std::string>(37, "1.25"));
  cols[0][1] = "12,500";
  cols[1][1] = "20,000";
  cols[0][7] = "N/A";
  const QString pdf = Next("overtopping.pdf");
  modPrtBackWaterResultsOT::PrintBackWaterResultsOT(
      modReportTable::ReportPrinter(modPrtBackWaterResultsOT::kTitle), cols, Site());
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_FALSE(PdfLandscape(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "ZELO BRIDGE BACKWATER RESULTS (With Overtopping)"));
  EXPECT_TRUE(Contains(text, "Q-Overtop-Left N/A 1.25"));
  EXPECT_TRUE(Contains(text, "K* 1.25 1.25"));
}

TEST_F(PdfReports, FloodwayResultsOnALandscapePage) {
  // Three columns of 26 rows. Row 20 prints as Left Encroachment Limit, so the third column's
  // value with its marker comes last on that line.
  modPrtResultsTable::ResultColumns cols(3, std::vector<std::string>(26, "10.0"));
  cols[0][1] = "5,000";
  cols[2][20] = "120.0 (end)";
  const QString pdf = Next("floodway.pdf");
  // The four options are joined into the one Mode line checked below, and the note string is
  // printed as given.
  PrtFloodwayResults::PrintFloodwayResults(modReportTable::ReportPrinter(PrtFloodwayResults::kTitle), cols,
                                           {"Automatic", "1.0", "N/A", "N/A"},
                                           "(end): the encroachment search reached the end of the valley section.",
                                           Site());
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(PdfLandscape(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "ZELO FLOODWAY RESULTS"));
  EXPECT_TRUE(Contains(text, "Mode: Automatic, Allowable Rise: 1.0, Manual Left Encroachment Station: N/A, Manual Right "
                        "Encroachment Station: N/A"));
  EXPECT_TRUE(Contains(text, "Left Encroachment Limit 10.0 10.0 120.0 (end)")) << text;
  EXPECT_TRUE(Contains(text, "(end): the encroachment search reached the end of the valley section."));
}

TEST_F(PdfReports, RegressionReports) {
  // lara gets six data rows and eash eight. Their last rows are 100 with 6 × 1000 = 6,000, and 500
  // with 8 × 900 = 7,200.
  rt::MemoryGrid lara(7, 2), eash(9, 2);
  const char* rps[] = {"2", "5", "10", "25", "50", "100", "200", "500"};
  for (long r = 1; r < 9; ++r) {
    if (r < 7) lara.SetRow(r, {rps[r - 1], rt::FormatFixed(1000.0 * r, 0, true)}, 0);
    eash.SetRow(r, {rps[r - 1], rt::FormatFixed(900.0 * r, 0, true)}, 0);
  }
  const QString first = Next("lara.pdf");
  // The total 15.5 is passed in and printed as given, not summed from the areas.
  modPrtLara1987::PrintLara1987Report(modReportTable::ReportPrinter(modPrtLara1987::kTitle),
                                      {"12.5", "", "3", "", ""}, "15.5", lara, Site());
  EXPECT_EQ(PdfPages(first), 1);
  std::string text = PdfText(first);
  for (const char* part : {"USGS FLOOD FREQUENCY, LARA - 1987 Zelo Bridge Backwater Hydraulics",
                           "WATERSHED DRAINAGE AREA", "Total 15.5", "RESULTS", "(years)", "100 6,000"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;

  const QString second = Next("eash.pdf");
  modPrtEash2001::PrintEash2001Report(modReportTable::ReportPrinter(modPrtEash2001::kTitle), {"10", "20", "30"}, "60",
                                      "4.5", "15", "0.250", eash, Site());
  EXPECT_EQ(PdfPages(second), 1);
  text = PdfText(second);
  for (const char* part : {"EASH - 2001 Zelo Bridge Backwater Hydraulics",
                           "WATERSHED CHARACTERISTICS (Optional)", "MCL: 4.5 feet per mile",
                           "DML: 15 square miles DML fraction: 0.250", "MCS: Main Channel Slope of the Watershed.",
                           "DML: Drainage area of the watershed in the Des Moines Lobe landform region.", "500 7,200"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
  // Neither report raised a message.
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
