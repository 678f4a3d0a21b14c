#pragma once
// Files the program writes for the user (project files, exports): written to a
// temporary file beside the target and put in its place only when complete, so
// a failure at any point leaves an earlier file of that name byte for byte.
//
//   AtomicFile::WriteLines(path, {"SCOUR - NO Overtopping", siteLine});
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"

namespace AtomicFile {

// A file that could not be written: 75, "Path/File access error", with the
// file and the system's reason for the user's message.
struct WriteFailure : rt::RuntimeFailure {
  std::string path;
  std::string reason;
  WriteFailure(std::string filePath, std::string why);
  // "Path/File access error: <path> (<reason>)".
  std::string Explained() const;
};

// Writes the bytes as they are.
void WriteBytes(const std::string& path, std::string_view bytes);

// Writes each UTF-8 line as Windows-1252 (a character the code page lacks
// becomes "?"), every line, the last included, ended by CR LF.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Test seam: while one lives, every write fails after `bytes` bytes have gone
// to the temporary file, as a full disk would.
class ScopedFailAfter {
 public:
  explicit ScopedFailAfter(long long bytes);
  ~ScopedFailAfter();
  ScopedFailAfter(const ScopedFailAfter&) = delete;
  ScopedFailAfter& operator=(const ScopedFailAfter&) = delete;

 private:
  std::optional<long long> previous_;
};

}  // namespace AtomicFile
