#pragma once
// The site identification as the texts that identify a printed page, a plot
// or an export. The values live in the site identification window; the window
// installs a reader here, so every call sees the values as they are at that
// moment. Nothing here changes a value or fails on an empty one.
#include <array>
#include <functional>
#include <string>

#include "runtime/Text.h"

namespace modSiteID {

// Indexes of the nine identification texts.
enum SiteText : int {
  kDesignNumber = 0,
  kProjectNumber = 1,
  kDesigner = 2,
  kOver = 3,
  kFileNumber = 4,
  kQuarter = 5,
  kSection = 6,
  kTownship = 7,
  kRange = 8,
};
inline constexpr int kNumSiteTexts = 9;

struct SiteIDValues {
  rt::Date date;
  std::string county;                            // as typed, never trimmed
  std::array<std::string, kNumSiteTexts> texts;  // as typed
  std::string comments;                          // as typed
};

// Installs the reader of the current values (the site window does this when it
// is created); an empty function goes back to the default, which gives empty
// texts and today's date, as after a reset.
void SetSource(std::function<SiteIDValues()> source);
SiteIDValues Current();

// Today's date on the local clock.
rt::Date Today();

// The date as the program writes it everywhere: M/d/yyyy.
std::string DateText(const SiteIDValues& v);

// date, ", ", project number, ", ", county, ", ", over (numbers trimmed, county as typed).
std::string GetSiteIDLine();
std::string GetSiteIDLine(const SiteIDValues& v);

// The same four values joined by single blanks, for the scour export.
std::string GetSiteIDExportLine();
std::string GetSiteIDExportLine(const SiteIDValues& v);

}  // namespace modSiteID
