/*
 * Loads the example bed materials into one list for the whole module and hands them out by 1-based
 * index. ReadD50ExampleValues has ReadFile pull lines through LineReader's 64 KiB buffer. ReadFile
 * keeps only lines with exactly one comma and notes whether every kept line is valid UTF-8. If any
 * kept line is not, all fields are converted from Windows-1252 afterwards. gExamples is replaced
 * only after ReadFile returns normally, so a failure raised partway leaves the earlier entries.
 * The two accessors go through At, which checks the index against NumD50Examples.
 */
#include "windows/input/modD50Values.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Cp1252.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"

namespace modD50Values {

namespace {

// One kept line: both fields are already trimmed, and either may be empty.
struct Entry {
  std::string soilClass;
  std::string d50;
};

std::vector<Entry> gExamples;

// Walks the text one sequence at a time. The lead byte gives the length (C2–DF two, E0–EF three,
// F0–F4 four) and its payload bits. Each continuation byte must match 10xxxxxx and adds six bits.
// C0, C1 and F5 up are refused at the lead, so two-byte overlongs never reach the later check.
// Example: E2 82 AC gives cp 0x20AC in three bytes and is accepted; E0 80 80 gives cp 0, below
// 0x800, and is refused.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    unsigned long cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text makes the whole text invalid.
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// Reads lines ending in CR LF, CR or LF. A line longer than kMaxLineBytes is
// read through and reported as too long, its text dropped.
class LineReader {
 public:
  // The reader only borrows the FILE; ReadFile's unique_ptr closes it.
  explicit LineReader(std::FILE* f) : f_(f) {}
  // False at the end of the file; a read error raises Invalid procedure call.
  bool Next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
      const int c = Get();
      // A last line with no line end still counts as a line; reaching end of file with nothing
      // read returns false.
      if (c == EOF) return any;
      any = true;
      if (c == '\n') return true;
      // CR followed by LF is one ending. A lone CR also ends the line, and the byte read after it
      // is pushed back for the next call.
      if (c == '\r') {
        const int d = Get();
        if (d != '\n' && d != EOF) Unget(d);
        return true;
      }
      // Past kMaxLineBytes the bytes are still consumed but not stored, so the reader still finds
      // the line's end and the next line starts at the right place.
      if (line.size() < kMaxLineBytes)
        line.push_back(static_cast<char>(c));
      else
        tooLong = true;
    }
  }

 private:
  int Get() {
    // A pushed-back byte is returned before the buffer. Only one can be pending, and Next pushes
    // back at most one per call.
    if (pending_ != EOF) return std::exchange(pending_, EOF);
    if (pos_ == end_) {
      end_ = std::fread(buf_, 1, sizeof buf_, f_);
      pos_ = 0;
      // A zero-length fread is either end of file or a read error; ferror tells the two apart.
      if (end_ == 0) {
        if (std::ferror(f_)) rt::Fail(rt::kInvalidProcedureCall);
        return EOF;
      }
    }
    return static_cast<unsigned char>(buf_[pos_++]);
  }
  void Unget(int c) { pending_ = c; }

  std::FILE* f_;
  char buf_[65536];
  size_t pos_ = 0, end_ = 0;
  int pending_ = EOF;
};

void ReadFile(const std::string& path, std::vector<Entry>& out, bool& utf8) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> f(std::fopen(path.c_str(), "rb"));
  if (!f) rt::Fail(rt::kInvalidProcedureCall);
  // The reader carries a 64 KiB buffer, so it is allocated here rather than on the stack.
  auto reader = std::make_unique<LineReader>(f.get());
  std::string line;
  bool tooLong = false;
  utf8 = true;
  // The cap is tested before each line is read, so once kMaxEntries entries are kept the rest of
  // the file is never touched.
  while (static_cast<long>(out.size()) < kMaxEntries && reader->Next(line, tooLong)) {
    if (tooLong) continue;
    const std::string trimmed = rt::Trim(line);
    if (trimmed.empty()) continue;
    const size_t comma = trimmed.find(',');
    // Lines with no comma, or with a second comma, are skipped.
    if (comma == std::string::npos || trimmed.find(',', comma + 1) != std::string::npos) continue;
    // After one line fails, later lines are no longer checked; the decision covers the whole file.
    if (utf8 && !IsValidUtf8(trimmed)) utf8 = false;
    out.push_back(Entry{rt::Trim(std::string_view(trimmed).substr(0, comma)),
                        rt::Trim(std::string_view(trimmed).substr(comma + 1))});
  }
}

// 1-based: i = 1 maps to gExamples[0].
const Entry& At(long i) {
  if (i < 1 || i > NumD50Examples()) rt::Fail(rt::kSubscriptOutOfRange);
  return gExamples[static_cast<size_t>(i - 1)];
}

}  // namespace

void ReadD50ExampleValues(const std::string& folder) {
  try {
    std::vector<Entry> read;
    bool utf8 = true;
    // An empty folder means the bare file name, which fopen resolves against the current
    // directory.
    ReadFile(folder.empty() ? std::string(kFileName) : folder + "/" + kFileName, read, utf8);
    if (!utf8) {
      for (Entry& e : read) {
        e.soilClass = rt::Cp1252ToUtf8(e.soilClass);
        e.d50 = rt::Cp1252ToUtf8(e.d50);
      }
    }
    // Reached only when ReadFile returned without raising.
    ClearD50Examples();
    gExamples = std::move(read);
  } catch (...) {
    // A missing or unreadable file leaves the list as it was, without a message.
  }
}

void ClearD50Examples() { gExamples.clear(); }

long NumD50Examples() { return static_cast<long>(gExamples.size()); }

std::string D50ExampleSoilClass(long i) { return At(i).soilClass; }
std::string D50ExampleD50(long i) { return At(i).d50; }

}  // namespace modD50Values
