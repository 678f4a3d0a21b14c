/*
 * Converts between numbers and text by fixed U.S. rules, whatever the process locale. Parsing
 * checks the form by hand. It copies the accepted characters into a clean string without grouping
 * commas, a plus sign or a D exponent, then reads that string with from_chars. Only when the value
 * is out of range does it fall back to strtod in the "C" locale. Every formatter starts from
 * ToDecimal15, which gives the value's 15 significant digits as a digit string plus an exponent.
 * The formatter then pads, rounds and places the point on that string, so all forms agree on the
 * same digits. Whole-number conversions round half to even before their range checks.
 */
#include "runtime/NumText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "runtime/RuntimeFailure.h"

namespace rt {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The 15 significant digits of |value| and the decimal exponent of the first:
// |value| = d.dddddddddddddd x 10^exponent. Locale-independent.
struct Decimal15 {
  std::string digits;  // exactly 15 digits
  int exponent = 0;
};

Decimal15 ToDecimal15(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  std::string s(buf, res.ptr);
  Decimal15 d;
  const auto e = s.find('e');
  // Drops the point from the scientific text. For example, 1234.5 gives "1.23450000000000e+03", so
  // digits is "123450000000000" and the exponent is 3.
  d.digits = s.substr(0, 1) + s.substr(2, e - 2);
  d.exponent = std::stoi(s.substr(e + 1));
  // Near the largest double the nearest 15-digit decimal lies beyond it
  // (1.79769313486232E+308) and would read back as no number: keep the one
  // below, which reads back as a finite value.
  if (d.exponent == 308 && d.digits > "179769313486231") d.digits = "179769313486231";
  return d;
}

// strtod in the "C" locale whatever the process locale: it rounds an
// underflowing text to zero or the nearest subnormal, where from_chars refuses it.
double StrtodC(const std::string& clean) {
  // The locale is created once, on the first call, and kept for the life of the process.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(clean.c_str(), nullptr, c);
}

std::string GroupThousands(const std::string& whole) {
  std::string out;
  const int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before each digit that has a multiple of three digits after it. For "1234567"
    // (n = 7) that is i = 1 and i = 4, giving "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

}  // namespace

std::optional<double> ParseNumberForm(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string_view s = text.substr(b, e - b);
  std::string clean;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') clean += '-';
    ++i;
  }
  // Whole part: plain digits, or groups of three after a first group of one to three.
  size_t groupLen = 0;
  bool grouped = false;
  int wholeDigits = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      clean += c;
      ++groupLen;
      ++wholeDigits;
      if (grouped && groupLen > 3) return std::nullopt;
    } else if (c == ',') {
      if (wholeDigits == 0) return std::nullopt;
      // A first group longer than three is refused at its comma ("1234,567"). A later group that
      // is not exactly three digits is also refused ("1,23,456"). A comma with no digit before it
      // is refused by the previous check.
      if (grouped ? groupLen != 3 : groupLen > 3) return std::nullopt;
      grouped = true;
      groupLen = 0;
    } else {
      break;
    }
  }
  // Catches a short last group, such as "1,23".
  if (grouped && groupLen != 3) return std::nullopt;
  int fracDigits = 0;
  if (i < s.size() && s[i] == '.') {
    clean += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      clean += s[i];
      ++fracDigits;
    }
  }
  // A sign or a lone "." with no digit is refused, while ".5" and "5." both pass.
  if (wholeDigits + fracDigits == 0) return std::nullopt;
  // Every exponent letter becomes 'e', so from_chars reads "1D3" as 1000. The exponent needs at
  // least one digit, so "1E" is refused.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    clean += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    int expDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits) clean += s[i];
    if (expDigits == 0) return std::nullopt;
  }
  // Anything left over, such as "12abc" or "1 2", means the text is not a number.
  if (i != s.size()) return std::nullopt;
  double value = 0;
  // from_chars reads a leading '-' but no '+', which is why a plus sign was dropped above.
  auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    value = StrtodC(clean);  // 0 or a subnormal when it underflows, inf when it overflows
  } else if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  const auto value = ParseNumberForm(text);
  // Overflowing text reaches here as infinity from the strtod fallback and is refused as no
  // number.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

double ToDouble(std::string_view text) {
  auto v = ParseNumber(text);
  if (!v) Fail(kTypeMismatch);
  return *v;
}

std::string FormatGeneral(double value) {
  if (!std::isfinite(value)) Fail(kOverflow);
  if (value == 0.0) return "0";
  Decimal15 d = ToDecimal15(value);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  const int exp = d.exponent;
  // Plain form for exponents -4 through 14. For 123.45 (digits "12345", exponent 2) this gives
  // "123.45". For 0.0012 (exponent -3) it gives "0." plus "00" plus "12". 1E15 has exponent 15 and
  // goes to "1E+15".
  if (exp >= -5 + 1 && exp <= 14) {
    if (exp >= 0) {
      std::string whole = digits.substr(0, std::min<size_t>(digits.size(), exp + 1));
      while (static_cast<int>(whole.size()) < exp + 1) whole += '0';
      out += whole;
      if (static_cast<int>(digits.size()) > exp + 1) out += "." + digits.substr(exp + 1);
    } else {
      out += "0." + std::string(-exp - 1, '0') + digits;
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exp < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exp));
    if (e.size() < 2) e = "0" + e;
    out += e;
  }
  return out;
}

std::string FormatInt(long long value) { return std::to_string(value); }

std::string FormatFixed(double value, int decimals, bool grouped) {
  if (!std::isfinite(value)) Fail(kOverflow);
  if (decimals < 0) decimals = 0;
  std::string digits;
  int pointPos = 1;  // digits before the decimal point
  if (value != 0.0) {
    Decimal15 d = ToDecimal15(value);
    digits = d.digits;
    pointPos = d.exponent + 1;
  } else {
    digits = "0";
  }
  // For values below 1, zeros are prepended so that one digit stands before the point. For 0.05
  // (exponent -2, pointPos -1) two zeros go in front, giving "005..." with pointPos 1.
  if (pointPos <= 0) {
    digits = std::string(1 - pointPos, '0') + digits;
    pointPos = 1;
  }
  const int keep = pointPos + decimals;
  bool roundUp = false;
  if (keep < static_cast<int>(digits.size())) {
    // Rounds the digit string of the magnitude, so the rounding is half away from zero. For 1.005
    // the digits are "100500000000000", keep is 3 and digits[3] is '5', which gives "101" and then
    // "1.01".
    roundUp = digits[keep] >= '5';
    digits.resize(keep);
  }
  while (static_cast<int>(digits.size()) < keep) digits += '0';
  if (roundUp) {
    int k = keep - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      digits = "1" + digits;
      ++pointPos;
    }
  }
  std::string whole = digits.substr(0, pointPos);
  const std::string frac = digits.substr(pointPos);
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
  // The sign is kept only when a nonzero digit survives, so -0.001 with 2 decimals gives "0.00".
  const bool allZero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !allZero) ? "-" : "";
  out += grouped ? GroupThousands(whole) : whole;
  if (decimals > 0) out += "." + frac;
  return out;
}

std::string FormatScientific(double value, int decimals) {
  if (!std::isfinite(value)) Fail(kOverflow);
  if (decimals < 0) decimals = 0;
  std::string digits = "0";
  int exp = 0;
  if (value != 0.0) {
    Decimal15 d = ToDecimal15(value);
    digits = d.digits;
    exp = d.exponent;
  }
  const size_t keep = static_cast<size_t>(decimals) + 1;
  bool roundUp = false;
  if (keep < digits.size()) {
    roundUp = digits[keep] >= '5';
    digits.resize(keep);
  }
  while (digits.size() < keep) digits += '0';
  if (roundUp) {
    long k = static_cast<long>(keep) - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      // A carry out of the whole mantissa adds one to the exponent and keeps the length. For 9.96
      // with 1 decimal, "99" rounds to "10" and exponent 1, giving "9.96" -> "1.0E+01".
      digits = "1" + digits.substr(0, keep - 1);
      ++exp;
    }
  }
  std::string out = value < 0 ? "-" : "";
  out += digits.substr(0, 1);
  if (decimals > 0) out += "." + digits.substr(1);
  out += exp < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exp));
  if (e.size() < 2) e = "0" + e;
  return out + e;
}

std::string FormatSignReserving(double value) {
  return (value < 0 ? "" : " ") + FormatGeneral(value);
}

double RoundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  auto roundWhole = [](double v) {
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    // An exact half goes to the even floor or to the one above it. 2.5 -> 2 and 3.5 -> 4. For -2.5
    // the floor is -3, which is odd, so the result is -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
  };
  if (decimals <= 0) return roundWhole(value);
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // When scaling overflows, the value is returned unrounded.
  if (!std::isfinite(scaled)) return value;
  return roundWhole(scaled) / scale;
}

int32_t ToLong(double value) {
  const double r = RoundHalfEven(value);
  // The negated test also refuses NaN, which RoundHalfEven passes through unchanged.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Fail(kOverflow);
  return static_cast<int32_t>(r);
}

int16_t ToInteger(double value) {
  const double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) Fail(kOverflow);
  return static_cast<int16_t>(r);
}

}  // namespace rt
