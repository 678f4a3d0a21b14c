#pragma once
// Files the program writes for the user (project files, exports, PDF files): written to a
// temporary file beside the target and put in its place only when complete, so
// a failure at any point leaves an earlier file of that name byte for byte.
//
//   AtomicFile::WriteLines(path, {"SCOUR - NO Overtopping", siteLine});
#include <string>
#include <string_view>
#include <vector>

#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"

class QSaveFile;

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

// For a writer that streams into the file itself (the PDF printer): Open makes
// the temporary file for path; Commit writes out what is still buffered,
// checks that every byte reached the disk and only then puts the file in
// path's place. Both raise WriteFailure; after a failure of Commit nothing of
// the new file is left, and a writer that gives up just destroys the file.
// Check raises WriteFailure, with the system's reason, once a write to the
// file has failed (the file is then given up).
void Open(QSaveFile& file, const std::string& path);
void Check(QSaveFile& file, const std::string& path);
void Commit(QSaveFile& file, const std::string& path);

}  // namespace AtomicFile
