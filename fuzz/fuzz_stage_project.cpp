// The project-file reader on any bytes: staging never crashes, hangs or grows
// without bound; a refusal names a line of the file; staged records keep the
// format's limits, and the bytes written from them stage to the same bytes again.
// A longer run: make fuzz FUZZ_SECONDS=600 (a million inputs and more).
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
