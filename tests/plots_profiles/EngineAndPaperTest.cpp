// The members reading real engines, one printed PDF page per member checked
// with pdftotext, and (with ZBB_PLOT_SHOTS set to a folder) a picture of each
// member's screen drawing for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "compute/modWeir.h"
#include "model/cPiers.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "platform/ActivePrinter.h"
#include "platform/Services.h"
#include "plots/profiles/UCBridgeBWOTPlot.h"
#include "plots/profiles/UCBridgeBWPlot.h"
#include "plots/profiles/UCBridgeValleyBWXPlots.h"
#include "plots/profiles/UCBridgeValleyXPlots.h"
#include "plots/profiles/UCValleyBWPlot.h"
#include "plots/profiles/UCValleyStageCalcPlot.h"
#include "plots_profiles/ProfilesFixture.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"

namespace profiles_test {
namespace {

// Builds real results for the plots: curve tables are loaded, one pier is placed at 45, and
// cBackWater runs for design discharge 2,500 at RP 100. cBackwaterOT is then run from that engine,
// so every member can read row 1 of an engine.
class WithEngine : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    modWeir::InitWeirCurve();
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
    modPiers::GetPiers().AddAPier(45, 112, 1, 2, 10);
    valley = Valley();
    bridge = Bridge(kBridge, {"10", "108", "90", "108"});
    relation = Relation(valley, bridge);
    engine = std::make_shared<cBackWater>();
    engine->AddDesignQ("100", 2500);
    engine->setValleyXSection(valley);
    engine->setBridgeXSection(bridge);
    engine->setBridgeRiverValley(relation);
    // The backwater results must exist before the overtopping run, which is given this engine.
    engine->ComputeBackWaters();
    run = std::make_shared<cBackwaterOT>();
    run->setBackwater(engine);
    run->ComputeBWOT3();
  }
  // Formats a number as the plots' legends do, so expected strings follow the engine's values.
  static std::string N(double v, int d) { return rt::FormatFixed(v, d, true); }

  rt::RecordingNotifier notes;
  // Declared after notes so the scope is built from a live notifier and destroyed before it.
  rt::ScopedNotifier noteScope{notes};
  std::shared_ptr<cXSectionData> valley;
  std::shared_ptr<cBridgeXSection> bridge;
  std::shared_ptr<cBridgeRiverValley> relation;
  std::shared_ptr<cBackWater> engine;
  std::shared_ptr<cBackwaterOT> run;
};

// Each member's legend is checked against the engine's own row-1 values, so the test keeps holding
// when the computed numbers change. The screen record is never cleared, so texts from earlier
// members stay in it.
TEST_F(WithEngine, MembersReadRowOneOfTheirEngines) {
  // A positive h* means the legends below carry a real computed value.
  ASSERT_GT(engine->BW_Hbw(1), 0);
  const std::string rp = "RP = 100, Q = 2,500, h* = " + N(engine->BW_Hbw(1), 2);

  UCBridgeBWPlot bridgePlot;
  surfaces.Attach(bridgePlot);
  bridgePlot.mcBackWaterComps = engine;
  bridgePlot.setBridgeRiverValley(relation);
  bridgePlot.setPlotWSLine(true);
  bridgePlot.PlotTheData2();
  EXPECT_TRUE(HasText(surfaces.screen, rp + ", Freeboard = " + N(engine->BW_FreeBoard(1), 2) + ", Bridge Stage = " +
                                           N(engine->BW_BridgeStage(1), 2) + ", An2 = " + N(engine->BW_An2(1), 1) +
                                           ", Skewed An2 = " + N(engine->BW_An2Skew(1), 1) + ", Vn2 = " +
                                           N(engine->BW_Vn2(1), 2)));

  UCValleyBWPlot valleyPlot;
  surfaces.Attach(valleyPlot);
  valleyPlot.mcBackWaterComps = engine;
  valleyPlot.setBridgeRiverValley(relation);
  valleyPlot.setPlotWSLine(true);
  valleyPlot.PlotTheData2();
  EXPECT_TRUE(HasText(surfaces.screen, rp + ", Valley Stage = " + N(engine->BW_ValleyStage(1), 2) + ", Qa = " +
                                           N(engine->BW_Qa(1), 0) + ", Qb = " + N(engine->BW_Qb(1), 0) +
                                           ", Qc = " + N(engine->BW_Qc(1), 0) + ", M = " + N(engine->BW_M(1), 3) +
                                           ", Kb = " + N(engine->BW_Kb(1), 3)));

  UCBridgeValleyBWXPlots both;
  surfaces.Attach(both);
  both.mcBackWaterComps = engine;
  both.setBridgeRiverValley(relation);
  both.setPlotWSLine(true);
  both.PlotTheData2();
  // Two matches: the combined plot's legend and the one left on screen by the bridge plot.
  EXPECT_EQ(TextsStarting(surfaces.screen, rp + ", Freeboard = ").size(), 2u);  // with the bridge plot's

  // Nothing overtops without road profiles: the bridge carries the design discharge.
  UCBridgeBWOTPlot ot;
  surfaces.Attach(ot);
  ot.mcBWOT = run;
  ot.setBridgeRiverValley(relation);
  ot.setPlotWSLine(true);
  ot.PlotTheData2();
  // With no road profile nothing overtops, so Q-Bridge equals Q-Design.
  EXPECT_EQ(TextsStarting(surfaces.screen, "RP = 100, Q-Design = 2,500, Q-Bridge = 2,500, h* = " +
                                               N(engine->BWOT_Hbw(1), 2))
                .size(),
            1u);
}

// One landscape PDF page per member through the program's printer.
class PrintedPages : public WithEngine {
 protected:
  // Sets up an empty system printer list, so printing goes through the program's own PDF path into
  // the queued file name.
  void SetUp() override {
    WithEngine::SetUp();
    ASSERT_TRUE(dir.isValid());
    ActivePrinter::SetSystemPrintersForTests({}, "");
  }
  // Puts the printer state back for the tests that follow.
  void TearDown() override { ActivePrinter::ResetForTests(); }
  // Prints through `draw` to a PDF and gives its text.
  QString Print(const std::string& name, const std::function<void()>& draw) {
    // With ZBB_PLOT_SHOTS set the pages stay in that folder to be looked at.
    const char* keep = std::getenv("ZBB_PLOT_SHOTS");
    // The pages go to the ZBB_PLOT_SHOTS folder when it is set, otherwise to the temporary folder
    // that is removed with the test.
    const QString folder = keep ? QString(keep) : dir.path();
    QDir().mkpath(folder);
    const std::string path = (folder + "/" + QString::fromStdString(name) + ".pdf").toStdString();
    // Queued as the file name the services hand out, before draw prints.
    services.fileNames.push_back(path);
    draw();
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(path)});
    info.waitForFinished(30000);
    // 792 x 612 points is a US Letter page in landscape.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("792 x 612 pts")) << name;
    QProcess text;
    // With -layout the text keeps its line layout; "-" sends it to standard output.
    text.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
  }
  QTemporaryDir dir;
  TestServices services;
  // Declared after services so the scope installs them once they exist and removes them before
  // they go.
  ScopedServices scope{services};
};

TEST_F(PrintedPages, OnePagePerMember) {
  struct Page {
    std::string name;
    std::function<void()> draw;
    std::vector<QString> texts;
  };
  UCBridgeBWPlot bridgePlot;
  UCValleyBWPlot valleyPlot;
  UCBridgeValleyBWXPlots both;
  UCBridgeBWOTPlot ot;
  UCBridgeValleyXPlots sections;
  UCValleyStageCalcPlot stage;
  // Makes a draw step for a backwater member: result is called first to give the plot its engine,
  // then the relation, water lines and printer are set before PlotTheData2.
  const auto backwater = [&](auto& plot, auto result) {
    return [&plot, result, this] {
      result(plot);
      plot.setBridgeRiverValley(relation);
      plot.setPlotWSLine(true);
      plot.setToPrinter(true);
      plot.PlotTheData2();
    };
  };
  // Plots reading cBackWater get the engine; the overtopping plot instead gets run.
  const auto plain = [this](auto& p) { p.mcBackWaterComps = engine; };
  const std::vector<Page> pages = {
      {"bridge", backwater(bridgePlot, plain), {"BACKWATER: BRIDGE", "Stage at Bridge + h*", "Skewed An2 = "}},
      {"valley", backwater(valleyPlot, plain), {"BACKWATER: VALLEY", "Stage at Valley", "b-Left", "Qb="}},
      {"both", backwater(both, plain), {"BACKWATER: BRIDGE & VALLEY", "Valley Stage at Bridge", "Bridge Stage + h*"}},
      {"overtopping", backwater(ot, [this](UCBridgeBWOTPlot& p) { p.mcBWOT = run; }),
       {"BACKWATER (With Overtopping): BRIDGE", "Q-Bridge = 2,500"}},
      {"sections",
       [&] {
         // The section plot needs no result and no water-line flag.
         sections.setBridgeRiverValley(relation);
         sections.setToPrinter(true);
         sections.PlotTheData2();
       },
       {"VALLEY-BRIDGE CROSS-SECTIONS", "Offset Difference = 1.0", "Elevation at the Bridge (ft)"}},
      {"stage",
       [&] {
         // The stage plot takes its numbers as text, which it shows in its legend as given.
         stage.setValleyXSec(valley);
         stage.setStage("105.5");
         stage.setQ("2,500");
         stage.setRP("100");
         stage.setDepth("5.5");
         stage.setPlotWSLine(true);
         stage.setToPrinter(true);
         stage.PlotTheData2();
       },
       {"VALLEY STAGE", "RP = 100, Q = 2,500, Stage = 105.5, Depth = 5.5", "Valley Stage"}},
  };
  // Each page is printed to its own file and must contain every listed text.
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    const QString text = Print(page.name, page.draw);
    for (const QString& t : page.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
  }
  EXPECT_TRUE(services.messages.empty());  // no warning box on paper
}

// Pictures for a person to look at: ZBB_PLOT_SHOTS=<folder>.
TEST_F(WithEngine, ScreenPictures) {
  // Without the folder the test is skipped, so normal runs write nothing.
  const char* folder = std::getenv("ZBB_PLOT_SHOTS");
  if (!folder) GTEST_SKIP() << "set ZBB_PLOT_SHOTS to a folder to write the pictures";
  QDir().mkpath(folder);
  TestServices services;
  ScopedServices scope(services);
  // Sizes and shows the widget and lets pending events run before drawing, then saves the plot's
  // image under the member's name.
  const auto shoot = [folder](WaterSurfacePlot& plot, const char* name, const std::function<void()>& draw) {
    plot.resize(1100, 700);
    plot.show();
    QApplication::processEvents();
    draw();
    plot.Plot()->Image().save(QString(folder) + "/" + name + ".png");
  };
  UCBridgeBWPlot bridgePlot;
  shoot(bridgePlot, "UCBridgeBWPlot", [&] {
    bridgePlot.mcBackWaterComps = engine;
    bridgePlot.setBridgeRiverValley(relation);
    bridgePlot.setPlotWSLine(true);
    bridgePlot.PlotTheData2();
  });
  UCValleyBWPlot valleyPlot;
  shoot(valleyPlot, "UCValleyBWPlot", [&] {
    valleyPlot.mcBackWaterComps = engine;
    valleyPlot.setBridgeRiverValley(relation);
    valleyPlot.setPlotWSLine(true);
    valleyPlot.PlotTheData2();
  });
  UCBridgeValleyBWXPlots both;
  shoot(both, "UCBridgeValleyBWXPlots", [&] {
    both.mcBackWaterComps = engine;
    both.setBridgeRiverValley(relation);
    both.setPlotWSLine(true);
    both.PlotTheData2();
  });
  UCBridgeBWOTPlot ot;
  shoot(ot, "UCBridgeBWOTPlot", [&] {
    ot.mcBWOT = run;
    ot.setBridgeRiverValley(relation);
    ot.setPlotWSLine(true);
    ot.PlotTheData2();
  });
  UCBridgeValleyXPlots sections;
  shoot(sections, "UCBridgeValleyXPlots", [&] {
    sections.setBridgeRiverValley(relation);
    sections.PlotTheData2();
  });
  UCValleyStageCalcPlot stage;
  shoot(stage, "UCValleyStageCalcPlot", [&] {
    stage.setValleyXSec(valley);
    stage.setStage("105.5");
    stage.setQ("2,500");
    stage.setRP("100");
    stage.setDepth("5.5");
    stage.setPlotWSLine(true);
    stage.PlotTheData2();
  });
}

}  // namespace
}  // namespace profiles_test
