// Printed reports to a PDF file on the offscreen platform: the rating curve
// table report of 10,000 rows (several hundred pages) and the valley
// cross-section report of a 17-point section.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include "model/modSiteID.h"
#include "platform/ActivePrinter.h"
#include "platform/Services.h"
#include "reports/modPrtValleyRatingCurveTable.h"
#include "reports/modPrtValleyXSec.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace {

// Fixed site identification for the report headers; nine texts, the last five of them empty.
modSiteID::SiteIDValues Site() {
  modSiteID::SiteIDValues v;
  v.date = rt::Date{2024, 6, 15};
  v.county = "STORY";
  v.texts = {"D-7", "12", "J. Doe", "Squaw Creek", "", "", "", "", ""};
  return v;
}

// Each print asks for its PDF file name: the test services answer with this one.
struct PdfTarget {
  // Clears the system printers to none and installs the test services, which answer each print's
  // request for a file name; the destructor removes the services and deletes the PDF.
  PdfTarget(const char* name) : path(QDir::temp().filePath(name).toStdString()) {
    ActivePrinter::SetSystemPrintersForTests({}, "");
    Services::Install(&services);
  }
  ~PdfTarget() {
    Services::Install(nullptr);
    QFile::remove(QString::fromStdString(path));
  }
  // Queues one file-name answer; it is called before every print because each print asks once.
  void Next() { services.fileNames.push_back(path); }
  TestServices services;
  std::string path;
};

void BM_RatingCurveReport10000Rows(benchmark::State& state) {
  // Row r has a first column of 100 + r * 0.01, from 100.01 to 200.00; the range argument
  // {"100.01", "200", "0.01"} given to the print matches it.
  rt::MemoryGrid g(10001, 6);
  for (long r = 1; r <= 10000; ++r)
    g.SetRow(r,
             {rt::FormatFixed(100 + r * 0.01, 2), rt::FormatFixed(r * 0.01, 2), rt::FormatFixed(r * 37.5, 0, true),
              rt::FormatFixed(1 + r * 0.0003, 2), rt::FormatFixed(r * 12.25, 1, true),
              rt::FormatFixed(r * 1234.5, 0, true)},
             0);
  PdfTarget pdf("zbb_bench_rating.pdf");
  for (auto _ : state) {
    pdf.Next();
    modPrtValleyRatingCurveTable::PrintRatingCurveTable(
        modReportTable::ReportPrinter(modPrtValleyRatingCurveTable::kTitle), g, {"100.01", "200", "0.01"}, Site());
  }
  // Size of the PDF written by the last iteration.
  state.counters["bytes"] = static_cast<double>(QFile(QString::fromStdString(pdf.path)).size());
}
// A fixed three iterations, since one run prints several hundred pages.
BENCHMARK(BM_RatingCurveReport10000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ValleyReport17Points(benchmark::State& state) {
  // Column 0 numbers rows 1 to 50, but only the first 17 rows get points.
  rt::MemoryGrid g(51, 4);
  for (long r = 1; r < 51; ++r) g.setTextMatrix(r, 0, rt::FormatInt(r));
  for (long r = 1; r <= 17; ++r)
    g.SetRow(r, {rt::FormatInt(r * 25), rt::FormatFixed(110 - (r < 9 ? r : 17 - r) * 1.5, 1), r == 1 ? "0.06" : ""});
  PdfTarget pdf("zbb_bench_valley.pdf");
  for (auto _ : state) {
    pdf.Next();
    // Bank stations 100 and 300 fall on points 4 and 12 of the section.
    modPrtValleyXSec::PrintValleyXSectionData(modReportTable::ReportPrinter(modPrtValleyXSec::kTitle), g,
                                              {"0.0012", "100", "300"}, Site());
  }
}
BENCHMARK(BM_ValleyReport17Points)->Unit(benchmark::kMillisecond);

}  // namespace

// No services are installed here; each report benchmark installs its own through PdfTarget.
int main(int argc, char** argv) {
  // The reports need the Qt application but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
