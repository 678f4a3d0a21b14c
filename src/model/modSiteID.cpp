/*
 * Builds the site identification texts from values read through an installed source function. When
 * none is installed, it falls back to empty texts dated today. Both line forms trim the project
 * number and the over text but not the county.
 */
#include "model/modSiteID.h"

#include <ctime>

namespace modSiteID {

namespace {
std::function<SiteIDValues()> gSource;

SiteIDValues EmptyValues() {
  SiteIDValues v;
  v.date = Today();
  return v;
}
}  // namespace

void SetSource(std::function<SiteIDValues()> source) { gSource = std::move(source); }

SiteIDValues Current() { return gSource ? gSource() : EmptyValues(); }

rt::Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a shared static buffer.
  localtime_r(&now, &local);
  return rt::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateText(const SiteIDValues& v) { return rt::FormatDate(v.date); }

std::string GetSiteIDLine(const SiteIDValues& v) {
  return DateText(v) + ", " + rt::Trim(v.texts[kProjectNumber]) + ", " + v.county + ", " +
         rt::Trim(v.texts[kOver]);
}

std::string GetSiteIDLine() { return GetSiteIDLine(Current()); }

std::string GetSiteIDExportLine(const SiteIDValues& v) {
  return DateText(v) + " " + rt::Trim(v.texts[kProjectNumber]) + " " + v.county + " " + rt::Trim(v.texts[kOver]);
}

std::string GetSiteIDExportLine() { return GetSiteIDExportLine(Current()); }

}  // namespace modSiteID
