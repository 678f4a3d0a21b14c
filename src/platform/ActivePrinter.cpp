/*
 * Tracks the active printer for the run. SystemNames and SystemDefault read the Qt printer list
 * unless tests have installed their own. The active name is fixed lazily on the first DeviceName
 * call, and clearing gActive on a test switch makes the next call choose again.
 */
#include "platform/ActivePrinter.h"

#include <QPrinterInfo>
#include <algorithm>

namespace ActivePrinter {
namespace {

bool gOverride = false;
std::vector<std::string> gTestNames;
std::string gTestDefault;
std::string gActive;  // "" until the first use: the system default then

std::vector<std::string> SystemNames() {
  if (gOverride) return gTestNames;
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
  return names;
}

std::string SystemDefault() {
  if (gOverride) return gTestDefault;
  return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace

std::vector<std::string> PrinterNames() {
  auto names = SystemNames();
  // Any system printer already named "PDF file" is removed first, so the PDF entry appears exactly
  // once, at the end.
  names.erase(std::remove(names.begin(), names.end(), std::string(kPdfPrinter)), names.end());
  names.emplace_back(kPdfPrinter);
  return names;
}

std::string DeviceName() {
  if (gActive.empty()) {
    const auto names = SystemNames();
    const std::string def = SystemDefault();
    // The default is kept only when it appears in the list; otherwise the PDF printer is used. For
    // names {A, B} with default C, the result is "PDF file".
    gActive = !def.empty() && std::find(names.begin(), names.end(), def) != names.end() ? def : kPdfPrinter;
  }
  return gActive;
}

bool SetDeviceName(const std::string& name) {
  const auto names = PrinterNames();
  // The name is checked against PrinterNames, so the PDF entry can always be made active.
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  gActive = name;
  return true;
}

bool IsPdf(const std::string& deviceName) { return deviceName == kPdfPrinter; }

void SetSystemPrintersForTests(const std::vector<std::string>& names, const std::string& defaultName) {
  gOverride = true;
  gTestNames = names;
  gTestDefault = defaultName;
  gActive.clear();
}

void ResetForTests() {
  gOverride = false;
  gTestNames.clear();
  gTestDefault.clear();
  gActive.clear();
}

}  // namespace ActivePrinter
