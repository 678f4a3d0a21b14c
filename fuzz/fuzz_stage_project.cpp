// The project-file reader on any bytes: staging never crashes, hangs or grows
// without bound; a refusal names a line of the file; staged records keep the
// format's limits, and the bytes written from them stage to the same bytes again.
// A longer run of a million and a half inputs (about 20 minutes from the seeds,
// which stay small so that mutations stay quick):
//   make build-fuzz && build/fuzz/fuzz/fuzz_stage_project -runs=1500000 \
//     -timeout=$(cat build/fuzz/fuzz/fuzz_stage_project.timeout) -rss_limit_mb=2048 \
//     build/fuzz/fuzz/corpus/fuzz_stage_project fuzz/seeds/fuzz_stage_project
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../tests/project_format/StagingProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem =
      staging_property::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "StageProject: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
