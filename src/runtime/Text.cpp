/*
 * Shared text helpers: space-only trimming, byte-wise case mapping and the date rules. ParseDate
 * trims the text, tries the slash form first and falls back to the dash form. Both forms go
 * through Fields, which splits on one separator and reads each field as one to four digits. Every
 * parsed date must then pass IsValidDate's calendar check.
 */
#include "runtime/Text.h"

#include <cctype>
#include <vector>

namespace rt {

std::string LTrim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
  std::string out(s);
  // The unsigned char cast keeps bytes above 127 from reaching toupper as negative values. Their
  // mapping depends on the current C locale.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string LCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsValidDate(const Date& d) {
  // Years are limited to 100 through 9999. The day's upper limit depends on the month and is
  // checked below.
  if (d.year < 100 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = kDays[d.month - 1];
  // Gregorian rule: 1900 is not a leap year and 2000 is.
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  if (d.month == 2 && leap) days = 29;
  return d.day <= days;
}

std::string FormatDate(const Date& d) {
  return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

namespace {
// Splits on sep into whole-number fields; nullopt when a field is empty or not all digits.
std::optional<std::vector<int>> Fields(std::string_view s, char sep, std::vector<size_t>* widths) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    std::string_view f = s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Fields longer than four digits are refused, which also keeps v far below int overflow.
    if (f.empty() || f.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : f) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    out.push_back(v);
    widths->push_back(f.size());
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}
}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
  const std::string t = Trim(text);
  std::vector<size_t> widths;
  Date d;
  if (auto f = Fields(t, '/', &widths); f && f->size() == 3) {
    d.month = (*f)[0];
    d.day = (*f)[1];
    d.year = (*f)[2];
    // The width decides the century: 05 becomes 2005 and 95 becomes 1995. Three-digit years are
    // refused.
    if (widths[2] == 2) d.year += d.year < 30 ? 2000 : 1900;
    else if (widths[2] != 4) return std::nullopt;
  } else if (widths.clear(), f = Fields(t, '-', &widths); f && f->size() == 3 && widths[0] == 4) {
    d.year = (*f)[0];
    d.month = (*f)[1];
    d.day = (*f)[2];
  } else {
    return std::nullopt;
  }
  if (!IsValidDate(d)) return std::nullopt;
  return d;
}

}  // namespace rt
