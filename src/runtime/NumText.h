#pragma once
// The one home of the program's number <-> text rules. U.S. conventions
// whatever the system locale: "." decimal point, "," digit grouping.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The numeric test used by every check and every read of typed or computed
// text: blanks around allowed, optional sign, digits with "," grouping in
// proper groups of three before the decimal point, optional "." fraction,
// optional exponent with E or D (either case). The value must be finite.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);
// The same test of the text's form alone: a number written beyond a double's
// range ("1E999") gives an infinite value instead of no number.
std::optional<double> ParseNumberForm(std::string_view text);

// Converts numeric text; raises Type mismatch (13) when the text is not numeric.
double ToDouble(std::string_view text);

// General form: at most 15 significant digits, no trailing zeros, no grouping,
// exponent written "1E-05" / "1E+16" outside 1E-05 < |x| < 1E+15, never "-0".
std::string FormatGeneral(double value);

// Whole numbers (row and curve numbers) as plain integers.
std::string FormatInt(long long value);

// Fixed decimals, rounding the 15-significant-digit decimal form of the value
// half away from zero (1.005 -> "1.01"); optional "," grouping; never "-0.00".
std::string FormatFixed(double value, int decimals, bool grouped = false);

// Scientific form: a mantissa with `decimals` decimals (rounded half away from
// zero on the 15-significant-digit decimal form), "E", the exponent's sign and
// at least two exponent digits (0.05 -> "5.00E-02", 0 -> "0.00E+00").
std::string FormatScientific(double value, int decimals);

// The sign-reserving form: the general form preceded by a blank for a value
// that is not negative (7 -> " 7", -7 -> "-7").
std::string FormatSignReserving(double value);

// Rounding inside the model and the engines: exactly halfway goes to the even
// neighbour. decimals may be 0.
double RoundHalfEven(double value, int decimals = 0);

// Conversion to a 32-bit whole number (half to even); Overflow (6) outside the range.
int32_t ToLong(double value);
// Conversion to a 16-bit whole number (half to even); Overflow (6) outside the range.
int16_t ToInteger(double value);

}  // namespace rt
