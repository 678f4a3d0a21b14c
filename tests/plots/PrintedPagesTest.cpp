// Every plot printed for real: one landscape PDF page each, read back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "PlotFixtures.h"
#include "model/cRatingCurve.h"
#include "platform/ActivePrinter.h"
#include "platform/PrinterSurface.h"
#include "platform/Services.h"
#include "plots/input/SkewSketch.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "plots/input/UCFloodwayPlot.h"
#include "plots/input/UCRateCurvePlot.h"
#include "plots/input/UCRoadGradeOF.h"
#include "plots/input/UCScourPlot.h"
#include "plots/input/UCXSecPlot.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "runtime/Notifier.h"

using namespace plotfix;

namespace {
// Each test queues a PDF name with Expect, prints one plot, and reads the page back with pdfinfo
// and pdftotext. Members are built in declaration order, so services exists before scope routes
// the services to it, and FixedSite fixes the identification texts that every title and header
// prints.
class PrintedPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    // ZBB_PLOT_PDF_DIR keeps the pages for a look.
    const char* keep = std::getenv("ZBB_PLOT_PDF_DIR");
    // Without the variable the pages go to the temporary directory, which is removed with the
    // fixture.
    dir = keep ? QString(keep) : tmp.path();
    QDir().mkpath(dir);
    // An empty printer list and default name for each test; TearDown restores the normal state.
    ActivePrinter::SetSystemPrintersForTests({}, "");
  }
  void TearDown() override { ActivePrinter::ResetForTests(); }

  // Queues the file name the save dialog will answer with; returns the PDF's path.
  QString Expect(const char* name) {
    const QString path = dir + "/" + name + ".pdf";
    // Removing a stale file first means a file found later was written by this test.
    QFile::remove(path);
    services.fileNames.push_back(path.toStdString());
    return path;
  }
  static QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits at most 30 seconds and returns only standard output; if the tool is missing or fails,
    // the text is empty and the checks on it fail.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // One landscape page; its text with the layout's runs of blanks made single.
  static QString PageText(const QString& file) {
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    const QString info = Run("pdfinfo", {file});
    // 792 by 612 points is letter paper, 11 by 8.5 inches, turned landscape.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612"))) << info.toStdString();
    // -layout pads columns with blanks; simplified() collapses each run to one blank and trims the
    // ends, so the header texts' leading blanks vanish and expectations use single spaces.
    return Run("pdftotext", {"-layout", file, "-"}).simplified();
  }
  static void ExpectAll(const QString& text, const std::vector<const char*>& parts) {
    // Each missing part is reported with the whole page text.
    for (const char* p : parts) EXPECT_TRUE(text.contains(p)) << p << "\n---\n" << text.toStdString();
  }

  QTemporaryDir tmp;
  QString dir;
  TestServices services;
  ScopedServices scope{services};
  FixedSite site;
};
}  // namespace

TEST_F(PrintedPages, ValleyCrossSection) {
  const QString file = Expect("valley");
  UCXSecPlot plot;
  plot.setToPrinter(true);
  // The section reaches station 1400, so the station axis prints the comma-grouped label 1,400.
  plot.PlotTheData2(*Valley({{"0", "110", "0.05"}, {"100", "102", ""}, {"150", "100", "0.035"},
                             {"200", "102", "0.05"}, {"1400", "112", ""}},
                            "100", "200"));
  ExpectAll(PageText(file), {"VALLEY CROSS-SECTION 6/15/2024, P-7, POLK, Beaver Creek", "Elevation (ft)",
                             "Depth (ft)", "Station (ft)", "0.035", "LOB", "ROB", "1,400", "112.00"});
  // The PDF is proposed under the page's title.
  ASSERT_EQ(services.dialogs.size(), 1u);
  // The proposed name is the page title without the site line, plus .pdf.
  EXPECT_EQ(services.dialogs[0].request.fileName, "VALLEY CROSS-SECTION.pdf");
}

TEST_F(PrintedPages, Floodway) {
  const QString file = Expect("floodway");
  auto xs = Compound();
  UCFloodwayPlot plot;
  // Mode 0 prints as "Mode: Auto", and the discharge 2000 as 2,000.
  plot.setFloodWay(FloodwayComputed(xs, 2000, 0), xs);
  plot.setToPrinter(true);
  plot.PlotTheData();
  ExpectAll(PageText(file), {"ZELO FLOODWAY", "RP = 100, Q = 2,000, Mode: Auto, Allowable Rise: 1.00",
                             "Natural Stage = ", "W.S. Rise = 1.00, Encroached Stage = "});
}

TEST_F(PrintedPages, BridgeCrossSectionWithPiers) {
  const QString file = Expect("bridge");
  // A local pier set, separate from the project set that the scour tests fill.
  cPiers piers;
  piers.AddAPier(50, 113, 1, 4, 20);
  UCBridgeXSecPlot plot;
  plot.setToPrinter(true);
  plot.PlotTheData2(*Bridge({{"0", "110"}, {"20", "100"}, {"80", "100"}, {"100", "110"}}, {"0", "108", "100", "108"}),
                    piers, true);
  // The six header texts share one printed line; after simplified() they read single-spaced.
  ExpectAll(PageText(file), {"BRIDGE CROSS-SECTION WITH PIERS", "Date: 6/15/2024 County: POLK Design No.: D1",
                             "Over: Beaver Creek", "114.00"});
}

TEST_F(PrintedPages, RoadGradeOverflowFromItsWindow) {
  const QString file = Expect("roadgrade");
  frmRoadGradeOTPlot w;
  auto* plot = w.UCRoadGradeOF1;
  plot->setRoadGradeProfile(Road({{"0", "105"}, {"50", "101"}, {"100", "100"}, {"150", "102"}, {"200", "106"}}));
  // setLOB(false) gives the ROB title; the flows are passed as formatted texts and appear
  // unchanged in the subtitle.
  plot->setLOB(false);
  plot->setRP("100");
  plot->setDesignQ("5,000");
  plot->setQBridge("4,000");
  plot->setQOT("1,000");
  plot->setQOTElev(102.5);
  plot->setOTMaxDepth(2.5);
  // Printing goes through the window's command; an empty message list shows it ran without raising
  // any message.
  w.cmdSendToPrinter_Click();
  EXPECT_TRUE(services.messages.empty());
  ExpectAll(PageText(file), {"ROB-ROAD GRADE OVERFLOW", "Overflow Stage (Bridge Stage + h*)",
                             "RP = 100, Q = 5,000, Q-Bridge = 4,000, Q-Overflow = 1,000, Overflow Stage = 102.50"});
}

TEST_F(PrintedPages, Scour) {
  // The tables and the project pier set are loaded before the crossing is built and run.
  ScourCrossing::Init();
  ScourCrossing crossing;
  const QString file = Expect("scour");
  UCScourPlot plot;
  plot.setmcScour(crossing.Run());
  plot.setxdata(crossing.bridge);
  plot.setcPiers(modPiers::GetPiers());
  plot.setLeftAbutPlotElev("112");
  plot.setRightAbutPlotElev("112");
  plot.setToPrinter(true);
  plot.PlotTheData2(true);
  ExpectAll(PageText(file), {"Bridge Scour - NO Overtopping", "Project: P-7", "RP=100 Q=3000", "CSU", "LAR",
                             "Contraction", "Left-Abutment", "Right-Abutment", "Froelich",
                             "Pier Scour Elevation = Mininum Channel Elevation - Pier Scour Depth"});
}

TEST_F(PrintedPages, RatingCurve) {
  const QString file = Expect("rating");
  auto valley = Valley({{"0", "110", "0.04"}, {"100", "100", ""}, {"200", "110", ""}}, "0", "200");
  cRatingCurve curve;
  curve.setXSection(valley.get());
  curve.setStartElev("100");
  curve.setEndElev("108");
  curve.setStepSize("0.5");
  std::string msg;
  ASSERT_FALSE(curve.CheckData(msg)) << msg;
  curve.ComputeRatingCurve();
  UCRateCurvePlot plot;
  // Prints without setToPrinter and makes the page on its own.
  plot.PrintXRatingCurve(curve);
  ExpectAll(PageText(file), {"VALLEY RATING CURVE", "6/15/2024, P-7, POLK, Beaver Creek", "Step Size: 0.5",
                             "Stage (ft)", "Depth (ft)", "Q (ft^3/s)", "108.00"});
}

TEST_F(PrintedPages, SkewSketchAtTheFootOfAReportPage) {
  const QString file = Expect("skew");
  rt::RecordingNotifier notes;
  // Messages are collected instead of shown, and the test expects none.
  rt::ScopedNotifier quiet(notes);
  PrinterSurface& p = Printer();
  // The report starts a portrait page and leaves a box below its text.
  p.setOrientation(Surface::kPortrait);
  p.setFontName("Times New Roman");
  p.setFontSize(10);
  p.setCurrentX(1440);
  p.setCurrentY(1440);
  p.Print("BRIDGE-RIVER-VALLEY DATA", true);
  // The box runs from 1440 to 1000 short of the right edge, and from 500 below the heading down to
  // 2000 above the bottom.
  const SkewSketch::Box box{1440, p.ScaleWidth() - 1000, p.CurrentY() + 500, p.ScaleHeight() - 2000};
  SkewSketch::PrintSkewSketch(p, box, "30.0");
  EXPECT_TRUE(p.Printing()) << "the sketch leaves the page to its report";
  // The sketch leaves the document open, so this EndDoc is what writes the PDF.
  p.EndDoc();
  EXPECT_TRUE(notes.messages.empty());
  ASSERT_TRUE(QFile::exists(file));
  const QString info = Run("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")));
  // 612 by 792 confirms the page stayed portrait.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792"))) << info.toStdString();
  const QString text = Run("pdftotext", {file, "-"});
  // Plain pdftotext output; subtracting the heading's BRIDGE-RIVER leaves the sketch's own two
  // RIVER labels.
  EXPECT_EQ(text.count("RIVER") - text.count("BRIDGE-RIVER"), 2);
  EXPECT_TRUE(text.contains("30.0"));
}
