// Every landed "Print the Data" button through the started program to a PDF
// file, read back with pdfinfo and pdftotext; a printer failing part-way; a
// cancelled file name.
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "PdfReadBack.h"
#include "support/FileSizeLimit.h"

#include "app/MDIMain.h"
#include "app/ShellFixture.h"
#include "app/WindowRegistry.h"
#include "app/frmSiteID.h"
#include "app/modMain.h"
#include "model/cPiers.h"
#include "model/modPiers.h"
#include "platform/ActivePrinter.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/PrinterSurface.h"
#include "platform/Services.h"
#include "reports/modReportTable.h"
#include "runtime/RuntimeFailure.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/valley/frmFloodWay.h"
#include "windows/valley/frmValleyStageCalcs.h"
#include "windows/valley/frmXSectionRatingCurve.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

namespace {

using namespace reports_test;

// Starts the whole program, so each test presses a window's real print button. The file name and
// any Yes/No answers come from services, and the PDF written is read back with pdfinfo and
// pdftotext.
class PrintButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    // The program must start before any window Instance() is used; the Over text set next is what
    // the reports show as the site.
    ASSERT_TRUE(modMain::Main());
    frmSiteID::Instance()->txtSiteID[modSiteID::kOver]->setText("Squaw Creek");
  }
  void TearDown() override {
    // The failing surfaces are locals of the test body and are already destroyed by now. Clearing
    // the redirect first keeps Shutdown from reaching a dead object.
    modReportTable::RedirectForTests(nullptr);
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
    // Only files in the scratch folder are listed here; kept files in ZBB_REPORT_PDF_DIR stay.
    for (const QString& f : files) QFile::remove(f);
  }
  // Scripts the next PDF file name: in a folder of this test's own (tests run
  // side by side), or kept in
  // ZBB_REPORT_PDF_DIR when that is set (to look at the pages).
  QString NextPdf(const std::string& name) {
    const QByteArray keep = qgetenv("ZBB_REPORT_PDF_DIR");
    // Each fixture has its own scratch folder, so tests running side by side never share a file
    // name.
    const QDir dir = keep.isEmpty() ? QDir(scratch.path()) : QDir(QString::fromUtf8(keep));
    const QString pdf = dir.filePath(QString::fromStdString("zbb_report_" + name + ".pdf"));
    // A file left from an earlier run would otherwise pass the page and text checks. The name is
    // queued for the next file dialog, so NextPdf must come right before the click it names.
    QFile::remove(pdf);
    services.fileNames.push_back(pdf.toStdString());
    if (keep.isEmpty()) files.push_back(pdf);
    return pdf;
  }
  // A report the user printed before, where the next one is to go.
  static bool WriteEarlierReport(const QString& path) {
    QFile f(path);
    // True only when the file opened and every byte of kEarlierReport was written.
    return f.open(QIODevice::WriteOnly) && f.write(kEarlierReport) == qint64(std::strlen(kEarlierReport));
  }
  // Starts with a PDF header so it passes for an earlier report. The tests compare it byte for
  // byte after a failed print.
  static constexpr const char* kEarlierReport = "%PDF-1.4 the earlier report";
  static std::string ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", so an equality check fails with a
    // readable value.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
  }
  std::string ProposedName() const {
    // Empty when no save dialog has been asked yet; otherwise it is the name the last dialog
    // proposed.
    return services.dialogs.empty() ? "" : services.dialogs.back().request.fileName;
  }

  TestServices services;
  ScopedServices scope{services};
  std::vector<QString> files;
  QTemporaryDir scratch;
};

TEST_F(PrintButtons, ValleyReportToAPdf) {
  frmXSectionData* w = frmXSectionData::Instance();
  ASSERT_TRUE(w->cmdPrintTable->isEnabled());
  FlexGrid& g = *w->grdXSection;
  // Index 0 of each vector is unused because c starts at 1. Rows 3 and 7 get station, elevation
  // and Manning values; row 5 gets only the Manning value.
  for (long c = 1; c <= 3; ++c) g.setTextMatrix(3, c, std::vector<std::string>{"", "0", "110", "0.06"}[c]);
  g.setTextMatrix(5, 3, "0.045");
  for (long c = 1; c <= 3; ++c) g.setTextMatrix(7, c, std::vector<std::string>{"", "100", "102", "0.035"}[c]);
  w->txtChannelSlope->setText("0.0012");

  const QString pdf = NextPdf("valley");
  w->cmdPrintTable->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "VALLEY CROSS-SECTION")) << text;
  EXPECT_TRUE(Contains(text, "Squaw Creek")) << text;
  EXPECT_TRUE(Contains(text, "Channel Slope (ft/ft): 0.0012")) << text;
  EXPECT_TRUE(Contains(text, "Manning")) << text;
  // Row 5 is expected as "5 0.045": its row number, then only its filled cell.
  EXPECT_TRUE(Contains(text, "3 0 110 0.06")) << text;
  EXPECT_TRUE(Contains(text, "5 0.045")) << text;
  EXPECT_TRUE(Contains(text, "7 100 102 0.035")) << text;
  // Row 4 holds nothing and so is not printed at all.
  EXPECT_FALSE(Contains(text, " 4 ")) << text;
  // rfind at position 0 is a prefix test: the proposed file name starts with the report title.
  EXPECT_EQ(ProposedName().rfind("VALLEY CROSS-SECTION", 0), 0u) << ProposedName();
  EXPECT_FALSE(BusyPointer::IsBusy(w));
}

// The PDF printer that fails when its document needs a second page.
class FailingAtPageTwo : public PrinterSurface {
 public:
  // Only NewPage is overridden, so the first page draws normally and the throw comes at the first
  // page break.
  void NewPage() override { throw rt::RuntimeFailure(482, "Printer error"); }
};

TEST_F(PrintButtons, AFailurePartWayLeavesNoFileAndTheNextReportIsClean) {
  frmXSectionData* w = frmXSectionData::Instance();
  FlexGrid& g = *w->grdXSection;
  // Filling every row with station r × 10 and elevation 100 makes the report need two pages, so
  // the failing surface throws part-way.
  for (long r = 1; r < g.Rows(); ++r) {
    g.setTextMatrix(r, 1, std::to_string(r * 10));
    g.setTextMatrix(r, 2, "100");
  }
  FailingAtPageTwo failing;
  // Until this is cleared, the print button draws on failing instead of the PDF printer.
  modReportTable::RedirectForTests(&failing);
  const QString broken = NextPdf("valley_broken");
  // The user said Yes to replacing an earlier report: it must outlive the failure.
  ASSERT_TRUE(WriteEarlierReport(broken));
  w->cmdPrintTable->click();
  EXPECT_EQ(ReadAll(broken), "%PDF-1.4 the earlier report");
  // Hidden files are listed too, so any temporary file left beside the report would show here.
  EXPECT_EQ(QDir(QFileInfo(broken).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(broken).fileName()})
      << "no half-written or temporary file";
  ASSERT_EQ(services.messages.size(), 1u);
  // This window words the failure as number first, then description, under the title ERROR.
  EXPECT_EQ(services.messages[0].text, "Error Number: 482, Printer error");
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_FALSE(BusyPointer::IsBusy(w));
  // The document was closed after the throw, not left open.
  EXPECT_FALSE(failing.Printing());

  modReportTable::RedirectForTests(nullptr);
  const QString pdf = NextPdf("valley_after");
  w->cmdPrintTable->click();
  // The count stays at one: the second print raised no new message.
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(PdfPages(pdf), 2);
  const std::string text = PdfText(pdf);
  // Row 50 is the row number, 500 its station and 100 its elevation, which places it on page two.
  EXPECT_TRUE(Contains(text, "50 500 100")) << text;

  // A cancelled file name: nothing printed, nothing shown.
  const size_t dialogs = services.dialogs.size();
  // No file name is left queued for this click, so the dialog is counted but yields no name and
  // nothing is printed.
  w->cmdPrintTable->click();
  EXPECT_EQ(services.dialogs.size(), dialogs + 1);
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_FALSE(Printer().Printing());
}

// A report that cannot be written whole: the disk fills early in the PDF or
// in its last bytes, or the folder is gone. The earlier report of that name
// stays byte for byte, nothing else is left in the folder, and the box keeps
// its number and words and names the file and the reason.
TEST_F(PrintButtons, APdfThatCannotBeWrittenWholeKeepsTheEarlierOne) {
  frmXSectionData* w = frmXSectionData::Instance();
  FlexGrid& g = *w->grdXSection;
  for (long r = 1; r < g.Rows(); ++r) {
    g.setTextMatrix(r, 1, std::to_string(r * 10));
    g.setTextMatrix(r, 2, "100");
  }
  // A normal print of the same two-page report gives the full file size used by the second case;
  // the file is then deleted so only its size remains.
  const QString whole = NextPdf("whole");
  w->cmdPrintTable->click();
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;
  ASSERT_EQ(PdfPages(whole), 2);
  const qint64 size = QFileInfo(whole).size();
  ASSERT_TRUE(QFile::remove(whole));

  // A folder of its own, so the listing can expect report.pdf alone.
  QTemporaryDir folder;
  const QString report = folder.filePath("report.pdf");
  ASSERT_TRUE(WriteEarlierReport(report));
  struct Case {
    const char* name;
    QString target;
    qint64 diskFullAt;  // 0: no limit
    const char* reason;
  };
  const Case cases[] = {
      {"disk full early", report, 2000, "File too large"},
      {"disk full in the last bytes", report, size - 100, "File too large"},
      {"a folder that is gone", folder.filePath("gone/report.pdf"), 0, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    // The name is queued directly rather than through NextPdf, so it is not added to files; folder
    // removes it with its contents.
    services.fileNames.push_back(c.target.toStdString());
    {
      std::optional<ScopedFileSizeLimit> disk;
      // The limit lives only for this click. It is released at the block's end, before ReadAll and
      // the listing run. With a zero limit no limit is set.
      if (c.diskFullAt) disk.emplace(static_cast<rlim_t>(c.diskFullAt));
      w->cmdPrintTable->click();
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Error Number: 482, Printer error: " + c.target.toStdString() + " (" + c.reason + ")");
    EXPECT_EQ(services.messages[0].title, "ERROR");
    EXPECT_EQ(ReadAll(report), "%PDF-1.4 the earlier report");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    EXPECT_FALSE(Printer().Printing());
    EXPECT_FALSE(BusyPointer::IsBusy(w));
  }
}

// The PDF name the user confirmed gets ".pdf" after another ending
// ("notes.txt" is printed to "notes.txt.pdf"). The dialog never asked about
// that file, so the print asks before replacing it; No prints nothing.
TEST_F(PrintButtons, APdfNameTheDialogDidNotConfirmIsAskedAbout) {
  frmXSectionData* w = frmXSectionData::Instance();
  w->grdXSection->setTextMatrix(1, 1, "0");
  w->grdXSection->setTextMatrix(1, 2, "100");
  const QString notes = scratch.filePath("notes.txt");
  // The confirmed name is notes.txt; the print writes notes.txt.pdf, which already holds an
  // earlier report.
  const QString pdf = notes + ".pdf";
  ASSERT_TRUE(WriteEarlierReport(pdf));
  // No comes first: the earlier report is checked as untouched and is still there for the Yes pass
  // to replace.
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    services.messages.clear();
    // One queued answer per pass, for the replace question.
    services.answers = {answer};
    services.fileNames.push_back(notes.toStdString());
    w->cmdPrintTable->click();
    ASSERT_EQ(services.messages.size(), 1u);
    // The question names only the file, not its folder.
    EXPECT_EQ(services.messages[0].text, "notes.txt.pdf already exists.\nDo you want to replace it?");
    EXPECT_EQ(services.messages[0].title, "Confirm Save As");
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);
    if (answer == MsgResult::No) {
      EXPECT_EQ(ReadAll(pdf), "%PDF-1.4 the earlier report");
    } else {
      EXPECT_EQ(PdfPages(pdf), 1);
      EXPECT_TRUE(Contains(PdfText(pdf), "VALLEY CROSS-SECTION"));
    }
    // The confirmed name itself is never written.
    EXPECT_FALSE(QFile::exists(notes));
    EXPECT_FALSE(Printer().Printing());
  }
}

TEST_F(PrintButtons, BridgeReportToAPdf) {
  frmBridgeXSection* w = frmBridgeXSection::Instance();
  w->grdBridgeXSection->setTextMatrix(1, 1, "0");
  w->grdBridgeXSection->setTextMatrix(1, 2, "108");
  // The leading blank is dropped: the report prints 110.5.
  w->txtLowStructureElevation->setText(" 110.5");
  // No abutment type is selected, so the label prints with nothing after it.
  w->CmboAbutments->setCurrentIndex(-1);
  const QString pdf = NextPdf("bridge");
  w->cmdPrintData->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "BRIDGE CROSS-SECTION")) << text;
  EXPECT_TRUE(Contains(text, "Bridge Deck Bottom Location")) << text;
  EXPECT_TRUE(Contains(text, "Low Bridge Structure Elevation: 110.5")) << text;
  EXPECT_TRUE(Contains(text, "Bridge Abutment Type: Station")) << text;  // the label alone, then the table
  EXPECT_TRUE(Contains(text, "1 0 108")) << text;
}

TEST_F(PrintButtons, PiersReportToAPdfInDisplayModeOnly) {
  frmPiers* w = frmPiers::Instance();
  cPiers& piers = modPiers::GetPiers();
  piers.AddAPier(300, 110, 1, 3, 20);
  piers.AddAPier(100, 105, 8, 100.50, 10);
  piers.AddAPier(200, 105, 2, 2, 10);
  // The third pier added, at station 200, is deleted. The print numbers the other two 1 and 2 in
  // station order.
  piers.DeleteAPier(3);
  // Index 3 is expected to print as an angle of 15 degrees.
  w->cmboAngleOfAttack->setCurrentIndex(3);
  // The print button is enabled only in DISPLAY mode.
  w->SetMode("ADDNEW");
  EXPECT_FALSE(w->cmdPrintTheData->isEnabled());
  w->SetMode("DISPLAY");
  ASSERT_TRUE(w->cmdPrintTheData->isEnabled());
  const QString pdf = NextPdf("piers");
  w->cmdPrintTheData->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "PIERS")) << text;
  EXPECT_TRUE(Contains(text, "Angle of Attack (degrees): 15")) << text;
  EXPECT_TRUE(Contains(text, "1 100 105 T Pier 100.5 10")) << text;
  EXPECT_TRUE(Contains(text, "2 300 110 Single Round Column 3 20")) << text;
  EXPECT_FALSE(Contains(text, "Round Nose Elongated")) << text;
}

TEST_F(PrintButtons, BridgeRiverValleyReportToAPdf) {
  frmBridgeRiverValley* w = frmBridgeRiverValley::Instance();
  w->txtChannelStation[0]->setText("50");
  w->txtChannelStation[1]->setText("150");
  w->txtBridgeRiverAngle->setText("15");
  const QString pdf = NextPdf("brv");
  w->cmdPrintData->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  std::string text = PdfText(pdf);
  for (const char* part : {"BRIDGE - RIVER - VALLEY", "STATIONING", "DATUMS", "ELEVATION DIFFERENCE - VALLEY TO BRIDGE",
                           "Bridge Skew: 15"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;

  // An out-of-range skew raises its message, yet the report is still printed, skew and all.
  w->txtBridgeRiverAngle->setText("95");
  const QString second = NextPdf("brv95");
  w->cmdPrintData->click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The Bridge Skew Angle must be between -90 and 90 degrees.");
  text = PdfText(second);
  EXPECT_TRUE(Contains(text, "STATIONING")) << text;
  EXPECT_TRUE(Contains(text, "Bridge Skew: 95")) << text;
}

TEST_F(PrintButtons, BackwaterResultsPrintTheColumnsWithANumericDesignQ) {
  MDIMain::Instance()->mnuComputeBackwaterNoOverTopping->trigger();
  frmBackWater* w = frmBackWater::Instance();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->cmdSendToPrinter->isEnabled());
  FlexGrid& g = *w->grdBackWaterCols;
  // Row 0 is the return period, row 1 the design Q and row 2 the backwater. Column 2 has a return
  // period but no design Q, so it is left out: the text reads "Return Period 100 10".
  g.setTextMatrix(0, 1, "100");
  g.setTextMatrix(1, 1, "12,500");
  g.setTextMatrix(0, 2, "50");
  g.setTextMatrix(0, 3, "10");
  g.setTextMatrix(1, 3, "8,000");
  g.setTextMatrix(2, 3, "0.25");
  const QString pdf = NextPdf("backwater");
  w->cmdSendToPrinter->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "ZELO BRIDGE BACKWATER RESULTS (No Overtopping)")) << text;
  EXPECT_TRUE(Contains(text, "Return Period 100 10")) << text;
  EXPECT_TRUE(Contains(text, "Design Q 12,500 8,000")) << text;
  EXPECT_TRUE(Contains(text, "Backwater (h*) 0.25")) << text;
  EXPECT_TRUE(Contains(text, "Q-chk")) << text;
  EXPECT_TRUE(Contains(text, "Return Period 100 10 Design Q")) << text;

  // After a reset no column qualifies: no dialog, no file, no box.
  modMain::ResetProject();
  const size_t dialogs = services.dialogs.size();
  w->cmdSendToPrinter->click();
  EXPECT_EQ(services.dialogs.size(), dialogs);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrintButtons, OvertoppingResultsPrintTheirThirtySevenRows) {
  MDIMain::Instance()->mnuComputeBackwaterWithOverTopping->trigger();
  frmBackWaterOT* w = frmBackWaterOT::Instance();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->cmdSendToPrinter->isEnabled());
  FlexGrid& g = *w->grdBackWaterOT;
  g.setTextMatrix(0, 2, "50");
  // The blanks around the design Q are dropped in the report.
  g.setTextMatrix(1, 2, " 20,000 ");
  g.setTextMatrix(7, 2, "N/A");
  // Row 36, the last of the 37 rows, prints as K*.
  g.setTextMatrix(36, 2, "1.02");
  // Column 4 has a design Q that is not a number, so the whole column is left out.
  g.setTextMatrix(1, 4, "n/a");  // not a number: left out
  const QString pdf = NextPdf("overtopping");
  w->cmdSendToPrinter->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  for (const char* part : {"ZELO BRIDGE BACKWATER RESULTS (With Overtopping)", "Return Period 50 Design Q 20,000",
                           "Q-Overtop-Left N/A", "Max. OT Depth-Right", "Backwater (h*)", "Q-chk", "K* 1.02"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
  EXPECT_FALSE(Contains(text, "n/a")) << text;
  EXPECT_EQ(ProposedName().rfind("ZELO BRIDGE BACKWATER RESULTS (With Overtopping)", 0), 0u) << ProposedName();
  EXPECT_FALSE(BusyPointer::IsBusy(w));

  // No column with a numeric design discharge: no dialog, no file, no box.
  modMain::ResetProject();
  const size_t dialogs = services.dialogs.size();
  w->cmdSendToPrinter->click();
  EXPECT_EQ(services.dialogs.size(), dialogs);
  EXPECT_TRUE(services.messages.empty());
}

// Each tab's button prints its own road, under its own title, whatever the
// other tab holds.
TEST_F(PrintButtons, RoadGradeReportOfEachTabsProfile) {
  frmOverFlowProfile* w = frmOverFlowProfile::Instance();
  ASSERT_NE(w, nullptr);
  w->grdRoadGradeProfile->setTextMatrix(1, 1, "0");
  w->grdRoadGradeProfile->setTextMatrix(1, 2, "112.5");
  w->grdRoadGradeProfileR->setTextMatrix(2, 1, "500");
  w->grdRoadGradeProfileR->setTextMatrix(2, 2, "114.25");
  // Only the right tab gets a skew; the left tab prints 0. The trailing blank in the expected skew
  // text keeps "0" from matching the start of a longer number.
  w->txtFlowSkewR->setText(" 15 ");
  struct Case {
    std::string name;
    QPushButton* button;
    std::string title, skew, point, otherPoint;
  };
  // Each case names the other tab's point as otherPoint; that point must not appear, so each
  // button prints only its own grid.
  for (const Case& c : {Case{"road_grade", w->cmdPrintTheData, "ROAD GRADE OVERFLOW PROFILE",
                             "FLOW SKEW (degrees): 0 ", "1 0 112.5", "500"},
                        Case{"road_grade_right", w->cmdPrintTheDataR, "ROAD GRADE OVERFLOW PROFILE (RIGHT OVERBANK)",
                             "FLOW SKEW (degrees): 15 ", "2 500 114.25", "112.5"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.button->isEnabled());
    const size_t dialogs = services.dialogs.size();
    const QString pdf = NextPdf(c.name);
    c.button->click();
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(services.dialogs.size(), dialogs + 1);
    EXPECT_EQ(ProposedName().rfind(c.title, 0), 0u) << ProposedName();
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfText(pdf);
    // The title is the first text of the page, and the date follows it.
    EXPECT_EQ(text.rfind(c.title + " Date:", 0), 0u) << text;
    EXPECT_TRUE(Contains(text, "Over: Squaw Creek")) << text;
    EXPECT_TRUE(Contains(text, c.skew)) << text;
    EXPECT_TRUE(Contains(text, "Station Elevation Point (feet) (feet) " + c.point)) << text;
    EXPECT_FALSE(Contains(text, c.otherPoint)) << text;
    EXPECT_FALSE(BusyPointer::IsBusy(w));
  }
}

TEST_F(PrintButtons, RatingCurveAndStageTablesToPdfsAndTheirOwnFailureWording) {
  frmXSectionRatingCurve* rc = frmXSectionRatingCurve::Instance();
  ASSERT_NE(rc, nullptr);
  rc->txtStartElev->setText("100");
  rc->txtEndElev->setText("101");
  // The increment prints as 0.5, without the leading blank.
  rc->txtIncrement->setText(" 0.5");
  rc->grdRatingCurve->setTextMatrix(1, 0, "100.00");
  rc->grdRatingCurve->setTextMatrix(1, 2, "0");
  const QString pdf = NextPdf("rating");
  rc->CmdPrintTable->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  std::string text = PdfText(pdf);
  // Row 1 has a stage and a flow but column 1 is empty, so the row reads "100.00 0".
  for (const char* part : {"ZELO BRIDGE BACKWATER: VALLEY RATING CURVE TABLE", "Starting Elevation: 100",
                           "Increment: 0.5", "Flowrate(Q)", "100.00 0"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;

  frmValleyStageCalcs* st = frmValleyStageCalcs::Instance();
  ASSERT_NE(st, nullptr);
  st->grdStageCalcs->setTextMatrix(2, 0, "100");  // a return period alone is a row
  for (long c = 0; c < 4; ++c) st->grdStageCalcs->setTextMatrix(5, c, std::vector<std::string>{"10", "5,000", "101.25", "3.25"}[c]);
  const QString stage = NextPdf("stage");
  st->cmdPrintTheTable->click();
  EXPECT_TRUE(services.messages.empty());
  text = PdfText(stage);
  EXPECT_TRUE(Contains(text, "VALLEY STAGE CALCULATIONS")) << text;
  // Row 2, with a return period only, comes out before row 5; the empty rows between print
  // nothing.
  EXPECT_TRUE(Contains(text, "(Years) (ft^3/s) (feet) (feet) 100 10 5,000 101.25 3.25")) << text;

  // A printer failing part-way: the description first, titled "ERROR".
  FailingAtPageTwo failing;
  modReportTable::RedirectForTests(&failing);
  // 199 data rows overflow the first page, so FailingAtPageTwo throws at the page break.
  rc->grdRatingCurve->setRows(200);
  for (long r = 1; r < 200; ++r) rc->grdRatingCurve->setTextMatrix(r, 0, std::to_string(r));
  const QString broken = NextPdf("rating_broken");
  rc->CmdPrintTable->click();
  EXPECT_FALSE(QFile::exists(broken));
  ASSERT_EQ(services.messages.size(), 1u);
  // This window words the failure with the description first, then the number, unlike the valley
  // and regression reports.
  EXPECT_EQ(services.messages[0].text, "Printer error, 482");
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_FALSE(BusyPointer::IsBusy(rc));

  modReportTable::RedirectForTests(nullptr);
  const QString after = NextPdf("rating_after");
  rc->CmdPrintTable->click();
  EXPECT_EQ(services.messages.size(), 1u);
  // After the failure the redirect is gone, and the same table prints in full, its last row 199
  // included.
  EXPECT_GE(PdfPages(after), 2);
  EXPECT_TRUE(Contains(PdfText(after), "199")) << PdfText(after);
}

// The PDF printer that refuses the document at its first rule, once its file is open.
class FailingAtTheFirstRule : public PrinterSurface {
 protected:
  // Every other drawing call goes through; the throw comes at the first line drawn, after the PDF
  // file has been opened.
  void DrawLine(double, double, double, double, long) override { throw rt::RuntimeFailure(482, "Printer error"); }
};

TEST_F(PrintButtons, ARegressionReportShowsItsOwnFailureAndLeavesNoFile) {
  frmUSGSLara1987* lara = frmUSGSLara1987::Instance();
  ASSERT_NE(lara, nullptr);
  FailingAtTheFirstRule failing;
  modReportTable::RedirectForTests(&failing);
  const QString broken = NextPdf("lara_broken");
  lara->CmdPrint->click();
  // The PDF file opened for the refused document is not left behind.
  EXPECT_FALSE(QFile::exists(broken));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Error Number: 482, Printer error");
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_FALSE(BusyPointer::IsBusy(lara));
  // The document was closed after the throw.
  EXPECT_FALSE(failing.Printing());

  modReportTable::RedirectForTests(nullptr);
  const QString pdf = NextPdf("lara_after");
  lara->CmdPrint->click();
  // The count stays at one: the clean print after the failure raised no message.
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(Contains(PdfText(pdf), "WATERSHED DRAINAGE AREA"));
}

TEST_F(PrintButtons, RegressionReportsThroughTheirPrintButtons) {
  frmUSGSLara1987* lara = frmUSGSLara1987::Instance();
  ASSERT_NE(lara, nullptr);
  ASSERT_TRUE(lara->CmdPrint->isEnabled());
  // The first drainage area box prints as row 1 of the area table.
  lara->TxtDA[0]->setText("12.5");
  const QString first = NextPdf("lara");
  lara->CmdPrint->click();
  EXPECT_TRUE(services.messages.empty());
  std::string text = PdfText(first);
  for (const char* part : {"USGS FLOOD FREQUENCY, LARA - 1987 Zelo Bridge Backwater Hydraulics",
                           "WATERSHED DRAINAGE AREA", "1 12.5", "Total", "RESULTS", "(years)"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;

  frmUSGSEash2001* eash = frmUSGSEash2001::Instance();
  ASSERT_NE(eash, nullptr);
  // The first characteristic box is the main channel length, printed in feet per mile.
  eash->TxtWSChar[0]->setText("4.5");
  const QString second = NextPdf("eash");
  eash->CmdPrint->click();
  EXPECT_TRUE(services.messages.empty());
  text = PdfText(second);
  for (const char* part : {"EASH - 2001", "WATERSHED CHARACTERISTICS (Optional)", "MCL: 4.5 feet per mile",
                           "DML fraction:", "MCS: Main Channel Slope of the Watershed.",
                           "DML: Drainage area of the watershed in the Des Moines Lobe landform region."})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
  EXPECT_FALSE(BusyPointer::IsBusy(eash));
}

TEST_F(PrintButtons, FloodwayResultsOnALandscapePage) {
  frmFloodWay* fw = frmFloodWay::Instance();
  ASSERT_NE(fw, nullptr);
  ASSERT_TRUE(fw->cmdPrintTheData->isEnabled());
  FlexGrid& g = *fw->grdFloodwayCalcs;
  g.setTextMatrix(0, 2, "100");
  g.setTextMatrix(1, 2, "5,000");
  g.setTextMatrix(20, 2, "120.0 (end)");
  fw->lblCompMode->setText("Automatic");
  // The labels hold the options the results were computed with; the report prints them.
  fw->lblAllowableRise->setText("1.0");
  fw->lblEncroachmentManStation[0]->setText("N/A");
  fw->lblEncroachmentManStation[1]->setText("N/A");
  // Options changed after the compute are not what the results came from.
  fw->txtAllowableRise->setText("2.5");
  fw->OptComp[1]->setChecked(true);
  fw->txtEncroachmentStation[0]->setText("40");
  const QString pdf = NextPdf("floodway");
  fw->cmdPrintTheData->click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(PdfLandscape(pdf));
  const std::string text = PdfText(pdf);
  for (const char* part : {"ZELO FLOODWAY RESULTS", "Mode: Automatic, Allowable Rise: 1.0, Manual Left Encroachment "
                                                    "Station: N/A, Manual Right Encroachment Station: N/A",
                           "Design Q 5,000", "Left Encroachment Limit 120.0 (end)", "(end): the encroachment search"})
    EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
  // The rise typed after the compute must not reach the page.
  EXPECT_FALSE(Contains(text, "2.5")) << text;
}

}  // namespace

namespace {

// The example crossing opened as a new user would, its analyses computed
// through their windows, and every print button giving a PDF of its report.
TEST_F(PrintButtons, EveryReportOfTheExampleCrossing) {
  MDIMain* main = MDIMain::Instance();
  // The example project is opened through the File menu, as a new user would; ZBB_SOURCE_DIR
  // locates the source tree.
  OpenFromFileMenu(*main, services, std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx");
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;

  // Four return periods and design flows, written to rows 1 to 4, columns 0 and 1, of each
  // window's design-Q grid.
  const std::vector<std::vector<std::string>> qs{{"10", "5,222"}, {"50", "10,348"}, {"100", "12,969"}, {"500", "21,000"}};
  const auto designQs = [&](FlexGrid& g) {
    for (size_t i = 0; i < qs.size(); ++i)
      for (size_t c = 0; c < 2; ++c) g.setTextMatrix(static_cast<long>(i) + 1, static_cast<long>(c), qs[i][c]);
  };
  main->mnuComputeBackwaterNoOverTopping->trigger();
  frmBackWater* bw = frmBackWater::Instance();
  designQs(*bw->grdDesignQs);
  bw->cmdComputeBackwaters->click();
  main->mnuComputeBackwaterWithOverTopping->trigger();
  frmBackWaterOT* ot = frmBackWaterOT::Instance();
  designQs(*ot->grdDesignQs);
  ot->cmdComputeBackwaters->click();
  main->mnuValleyRatingCurve1->trigger();
  frmXSectionRatingCurve* rc = frmXSectionRatingCurve::Instance();
  // From 893 to 909 in steps of 0.05 gives 16 / 0.05 + 1 = 321 stages.
  rc->txtStartElev->setText("893");
  rc->txtEndElev->setText("909");
  rc->txtIncrement->setText("0.05");
  rc->cmdComputePlotRatingCurve->click();
  main->mnuValleyQStageCalcs->trigger();
  frmValleyStageCalcs* st = frmValleyStageCalcs::Instance();
  designQs(*st->grdStageCalcs);
  // Chooses the first calculation option before computing.
  st->optCalc[0]->setChecked(true);
  st->cmdCompute->click();
  main->mnuValleyFloodway->trigger();
  frmFloodWay* fw = frmFloodWay::Instance();
  designQs(*fw->grdDesignQs);
  fw->cmdComputeFloodway->click();
  // None of the five computes raised a message.
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text;

  struct Report {
    std::string name;
    QPushButton* button;
    std::vector<std::string> parts;
  };
  // Each entry pairs a print button with texts its PDF must contain. Each click uses the one file
  // name queued just before it.
  const std::vector<Report> reports{
      {"valley", frmXSectionData::Instance()->cmdPrintTable, {"VALLEY CROSS-SECTION", "17 1000 910 0.05"}},
      {"bridge", frmBridgeXSection::Instance()->cmdPrintData, {"BRIDGE CROSS-SECTION", "Left Abutment 470 906"}},
      {"piers", frmPiers::Instance()->cmdPrintTheData, {"PIERS", "3 620 906 Single Round Column 3 30"}},
      {"brv", frmBridgeRiverValley::Instance()->cmdPrintData, {"BRIDGE - RIVER - VALLEY", "Bridge Skew: 15"}},
      {"road_grade", frmOverFlowProfile::Instance()->cmdPrintTheData, {"ROAD GRADE OVERFLOW PROFILE", "4 470 908.5"}},
      {"lara", frmUSGSLara1987::Instance()->CmdPrint, {"LARA - 1987", "100 12,969"}},
      {"eash", frmUSGSEash2001::Instance()->CmdPrint, {"EASH - 2001", "500 1,612"}},
      {"backwater", bw->cmdSendToPrinter, {"RESULTS (No Overtopping)", "Design Q 5,222 10,348 12,969"}},
      {"overtopping", ot->cmdSendToPrinter, {"RESULTS (With Overtopping)", "Design Q 5,222 10,348 12,969"}},
      {"rating", rc->CmdPrintTable, {"VALLEY RATING CURVE TABLE", "Starting Elevation: 893", "909.00 17.00"}},
      {"stage", st->cmdPrintTheTable, {"VALLEY STAGE CALCULATIONS", "100 12,969"}},
      {"floodway", fw->cmdPrintTheData, {"ZELO FLOODWAY RESULTS", "Mode: Automatic, Allowable Rise: 1.0"}},
  };
  for (const Report& r : reports) {
    const QString pdf = NextPdf("example_" + r.name);
    r.button->click();
    EXPECT_TRUE(services.messages.empty()) << r.name << ": " << services.messages[0].text;
    const int pages = PdfPages(pdf);
    const std::string text = PdfText(pdf);
    for (const std::string& part : r.parts) EXPECT_TRUE(Contains(text, part)) << r.name << ": " << part << " in " << text;
    // Only the rating table runs past one page; every other report must fit on one.
    if (r.name != "rating") {
      EXPECT_EQ(pages, 1) << r.name;
      continue;
    }
    // 321 stages: several pages, each under the page header.
    EXPECT_GE(pages, 5);
    size_t headers = 0;
    // The title is counted once per occurrence; it must appear once on every page.
    for (size_t at = 0; (at = text.find("VALLEY RATING CURVE TABLE", at)) != std::string::npos; ++at) ++headers;
    EXPECT_EQ(headers, static_cast<size_t>(pages));
  }
}

}  // namespace
