#pragma once
// The example bed materials offered in the bed material window: soil classes
// with a typical D50 in inches, read once at start-up from the text file
// "D50ExampleValues.txt" in the program's folder.
//
// The file: one entry a line, "soil class,D50". Lines end with CR LF, CR or
// LF. Each line is trimmed of spaces (tabs stay); empty lines are skipped; a
// line with exactly one comma gives an entry (both fields trimmed, either may
// be empty), any other line is skipped without notice. No header, comments or
// quoting. A file that is valid UTF-8 is read as UTF-8, otherwise as
// Windows-1252.
//
// Bounds: at most kMaxEntries entries (the rest of the file is not read), and
// a line longer than kMaxLineBytes is skipped, so a huge file never stalls
// start-up.
#include <cstddef>
#include <string>

namespace modD50Values {

inline constexpr const char* kFileName = "D50ExampleValues.txt";
inline constexpr long kMaxEntries = 10000;
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

// Reads kFileName in folder. It never fails towards its caller: a missing or
// unreadable file leaves the list as it was (the list is replaced only once the
// whole file has been read).
void ReadD50ExampleValues(const std::string& folder);
// Empties the list.
void ClearD50Examples();
long NumD50Examples();
// Entry i, 1 to NumD50Examples (Subscript out of range otherwise).
std::string D50ExampleSoilClass(long i);
std::string D50ExampleD50(long i);

}  // namespace modD50Values
