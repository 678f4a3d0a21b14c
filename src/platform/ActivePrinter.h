#pragma once
// The printer every print of the program goes to: the system's default printer
// at start-up (or "PDF file" when the system has none) until the user makes
// another one active for the rest of the run. The choice is not stored.
#include <string>
#include <vector>

namespace ActivePrinter {

// The always-present printer that writes a PDF file.
inline constexpr const char* kPdfPrinter = "PDF file";

// The installed printers' device names as the system enumerates them, then "PDF file".
std::vector<std::string> PrinterNames();
// The active printer's device name.
std::string DeviceName();
// Makes the named printer active; false (nothing changes) when no printer has that name.
bool SetDeviceName(const std::string& name);
bool IsPdf(const std::string& deviceName);

// Tests: replace the system's printers (names and default) by these; an empty
// default means "PDF file". ResetForTests() goes back to the system's list and
// its default printer.
void SetSystemPrintersForTests(const std::vector<std::string>& names, const std::string& defaultName);
void ResetForTests();

}  // namespace ActivePrinter
