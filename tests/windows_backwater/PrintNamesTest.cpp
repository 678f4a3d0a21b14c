// Each print job is named after what it prints: the PDF file name proposed in
// the save dialog and the PDF's title, whichever job ran before.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BackwaterFixture.h"
#include "app/modPrintSiteID.h"

namespace {

class PrintNames : public BackwaterTest {
 protected:
  void SetUp() override {
    BackwaterTest::SetUp();
    TypeCrossing();
    TypeDesignQs({{"100", "1500"}});
    Click(bw->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  // Prints one job to a PDF file; gives the proposed file name and the PDF's title.
  std::pair<std::string, std::string> PrintJob(const std::function<void()>& print, const std::string& name) {
    const std::string path = QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    services.fileNames = {path};
    services.dialogs.clear();
    print();
    EXPECT_TRUE(services.messages.empty()) << LastMessage();
    if (services.dialogs.size() != 1u) return {"", ""};
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(path)});
    p.waitForFinished(10000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression("Title:\\s+([^\\n]*)\\n").match(info);
    return {services.dialogs[0].request.fileName, m.captured(1).toStdString()};
  }
  void PrintPlot() {
    Click(bw->cmdPlotBridgeValley);
    QTest::mouseClick(frmBWBridgeValleyPlot::Instance()->cmdPrintThePlot, Qt::LeftButton);
  }
  QTemporaryDir dir;
};

TEST_F(PrintNames, PlotThenSheetAndSheetThenPlot) {
  const std::pair<std::string, std::string> plot{"BACKWATER_ BRIDGE & VALLEY.pdf", "BACKWATER: BRIDGE & VALLEY"};
  const std::pair<std::string, std::string> sheet{"Site Identification.pdf", "Site Identification"};
  EXPECT_EQ(PrintJob([this] { PrintPlot(); }, "plot1.pdf"), plot);
  EXPECT_EQ(PrintJob([] { modPrintSiteID::PrintSiteID(); }, "sheet1.pdf"), sheet);
  EXPECT_EQ(PrintJob([this] { PrintPlot(); }, "plot2.pdf"), plot);
  // A job dropped at the file name leaves no name behind either.
  services.fileNames = {""};
  PrintPlot();
  EXPECT_EQ(PrintJob([] { modPrintSiteID::PrintSiteID(); }, "sheet2.pdf"), sheet);
}

}  // namespace
