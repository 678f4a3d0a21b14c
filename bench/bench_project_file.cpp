// Opening and saving projects through FileHandling on the program's own windows
// (offscreen): the example crossing with every analysis computed, a project of
// 10,000-row grids (9,999 valley points and a 9,999-row stage table), and the
// staging of their bytes alone.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include "app/modMain.h"
#include "platform/ActivePrinter.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "project_file/FileHandling.h"
#include "project_file/format/ProjectFormat.h"
#include "runtime/NumText.h"

namespace {

// The example project shipped in the source tree's examples folder.
const std::string kExample = std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx";

// The whole file as bytes, or an empty string when the file cannot be opened.
std::string ReadBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

// A path with the given name in the system temporary folder.
std::string TempPath(const char* name) { return QDir::temp().filePath(name).toStdString(); }

// 9,999 valley points and a 9,999-row stage table (return period, Q, stage, depth).
std::string LargeProject() {
  using ProjectFormat::Build;
  using ProjectFormat::Tag;
  // One record per valley point: point k has station k * 10 and elevation 900 + (k % 200) * 0.05,
  // so k = 3 gives "30", "900.15" and n "0.035".
  std::vector<ProjectFormat::Record> r;
  for (int32_t k = 1; k <= 9999; ++k)
    r.push_back(Build(Tag::CrossSectionData)
                    .I(ProjectFormat::kValleyPointKind)
                    .I(k)
                    .T(rt::FormatInt(k * 10))
                    .T(rt::FormatFixed(900 + (k % 200) * 0.05, 2))
                    .T("0.035"));
  // A single slope record follows the 9,999 points.
  r.push_back(Build(Tag::CrossSectionData).I(ProjectFormat::kValleySlopeKind).T("0.001"));
  // Four records per stage row, one for each column 0 to 3; k = 1234 gives "1234", "1334",
  // "901.23" (900 + 1.234) and "1.23"; the loop adds 39,996 records.
  for (int32_t k = 1; k <= 9999; ++k) {
    r.push_back(Build(Tag::ValleyStageRows).I(k).I(k).I(0).T(rt::FormatInt(k)));
    r.push_back(Build(Tag::ValleyStageRows).I(k).I(k).I(1).T(rt::FormatInt(100 + k)));
    r.push_back(Build(Tag::ValleyStageRows).I(k).I(k).I(2).T(rt::FormatFixed(900 + k * 0.001, 2)));
    r.push_back(Build(Tag::ValleyStageRows).I(k).I(k).I(3).T(rt::FormatFixed(k * 0.001, 2)));
  }
  // Serialises the records into a project file's bytes.
  return ProjectFormat::ProjectBytes(r);
}

const std::string& LargeProjectPath() {
  // The file is built and written on the first call only; later calls return the same path.
  static const std::string path = [] {
    const std::string p = TempPath("zbb_bench_large.qvx");
    const std::string bytes = LargeProject();
    QFile f(QString::fromStdString(p));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return p;
  }();
  return path;
}

// Each iteration reads the whole project; a refusal marks the benchmark as errored but the loop
// keeps running. The "bytes" counter is the file size.
void Open(benchmark::State& state, const std::string& path) {
  for (auto _ : state)
    if (!FileHandling::ReadProject(path)) state.SkipWithError("the project was refused");
  state.counters["bytes"] = static_cast<double>(ReadBytes(path).size());
}

// The example saves to its own bytes; the large project, written by hand
// without the other sections, to the same bytes every time.
void Save(benchmark::State& state, const std::string& path, bool sameBytesAsOpened) {
  // Opens the project so that the windows hold its data, then saves it once before the loop to fix
  // the expected bytes: the original file's bytes for the example, and this first save's bytes for
  // the large project.
  FileHandling::ReadProject(path);
  const std::string out = TempPath("zbb_bench_saved.qvx");
  FileHandling::SaveProject(out);
  const std::string expected = sameBytesAsOpened ? ReadBytes(path) : ReadBytes(out);
  // Each iteration overwrites the same output file; only the final file is compared.
  for (auto _ : state) FileHandling::SaveProject(out);
  if (ReadBytes(out) != expected) state.SkipWithError("the saved bytes differ");
  QFile::remove(QString::fromStdString(out));
}

// Times only the parsing of bytes into records, without opening any windows; the "records" counter
// is the count from the last iteration.
void Stage(benchmark::State& state, const std::string& path) {
  const std::string bytes = ReadBytes(path);
  size_t records = 0;
  for (auto _ : state) {
    const auto staged = ProjectFormat::StageProject(bytes);
    records = staged.records.size();
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = static_cast<double>(records);
}

void BM_OpenExample(benchmark::State& state) { Open(state, kExample); }
void BM_SaveExample(benchmark::State& state) { Save(state, kExample, true); }
void BM_StageExample(benchmark::State& state) { Stage(state, kExample); }
void BM_Open10000Rows(benchmark::State& state) { Open(state, LargeProjectPath()); }
void BM_Save10000Rows(benchmark::State& state) { Save(state, LargeProjectPath(), false); }
void BM_Stage10000Rows(benchmark::State& state) { Stage(state, LargeProjectPath()); }

BENCHMARK(BM_OpenExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform must be set before QApplication is built, and the test services must be
// installed before modMain::Main creates the windows.
int main(int argc, char** argv) {
  // The real windows, on no display; boxes and dialogs answered by the test services.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TestServices services;
  Services::Install(&services);
  Messages::InstallAsNotifier();
  ActivePrinter::SetSystemPrintersForTests({}, "");
  // If the program's own start-up fails, the process exits with 1 before any benchmark runs.
  if (!modMain::Main()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  modMain::Shutdown();
  Services::Install(nullptr);
  // Calling LargeProjectPath here writes the large file first if no benchmark has asked for it
  // yet, so the file always exists before it is removed.
  QFile::remove(QString::fromStdString(LargeProjectPath()));
  // Any message collected by the test services during the run fails the process; only the first
  // one is printed.
  if (!services.messages.empty()) {
    std::fprintf(stderr, "message: %s\n", services.messages[0].text.c_str());
    return 1;
  }
  return 0;
}
