#pragma once
// Text rules shared by every layer: blank-only trimming, ASCII case mapping
// and the program's fixed date form.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Removes blanks (spaces) only; tabs and line breaks stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

struct Date {
  int year = 1900;
  int month = 1;
  int day = 1;
  friend bool operator==(const Date&, const Date&) = default;
};

bool IsValidDate(const Date& d);

// Dates are written M/d/yyyy whatever the system locale.
std::string FormatDate(const Date& d);

// Reads M/d/yyyy, M/d/yy (00-29 -> 20xx, 30-99 -> 19xx) and yyyy-MM-dd;
// blanks around allowed.
std::optional<Date> ParseDate(std::string_view text);

}  // namespace rt
