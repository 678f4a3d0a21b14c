/*
 * Tests the runtime's number text routines: which strings count as numbers and what they are
 * worth, the general, fixed and scientific written forms, half-to-even rounding, checked
 * conversion to whole numbers and checked division. Each refused case must raise
 * rt::RuntimeFailure, and several tests also pin its number and description. ParseNumber and
 * IsNumeric are checked against one table, so the two must agree on every string.
 */
#include "runtime/NumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/RuntimeFailure.h"

namespace {

// One row of the parse table: the text, whether it must be accepted, and the value expected when
// it is; value is ignored for refused rows.
struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

TEST(NumericTest, AcceptsAndRefuses) {
  // Commas pass only as groups of exactly three digits after a leading group of one to three, so
  // "12,500" passes while "1,5", ",500" and "1234,567" fail. D works as an exponent letter like E.
  // Special-value words, out-of-range exponents such as 1e400, hex, currency and parentheses are
  // all refused.
  const ParseCase cases[] = {
      {" 1,500 ", true, 1500},  {"12,500", true, 12500}, {"-3.2", true, -3.2}, {".5", true, 0.5},
      {"1.5E3", true, 1500},    {"1D3", true, 1000},     {"+3", true, 3},      {"1,234,567.25", true, 1234567.25},
      {"5.", true, 5},          {"1e-2", true, 0.01},    {"2d+2", true, 200},
      {"", false, 0},           {"   ", false, 0},       {"abc", false, 0},    {"1.2.3", false, 0},
      {"-", false, 0},          {".", false, 0},         {"1,5", false, 0},    {"1,50,0", false, 0},
      {"nan", false, 0},        {"inf", false, 0},       {"1e400", false, 0},  {"0x10", false, 0},
      {"$5", false, 0},         {"(5)", false, 0},       {"5-", false, 0},     {",500", false, 0},
      {"1234,567", false, 0},   {"1E", false, 0},        {"1.5e3x", false, 0}, {"+-3", false, 0},
  };
  for (const auto& c : cases) {
    auto v = rt::ParseNumber(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(rt::IsNumeric(c.text), c.ok) << '"' << c.text << '"';
    // The value is compared only when a value came back, so a wrong refusal is reported once and
    // an empty optional is never dereferenced.
    if (c.ok && v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

TEST(NumericTest, ToDoubleRaisesTypeMismatch) {
  EXPECT_DOUBLE_EQ(rt::ToDouble("2.5"), 2.5);
  try {
    rt::ToDouble("12a");
    FAIL() << "no failure raised";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 13);
    EXPECT_EQ(f.description, "Type mismatch");
  }
}

TEST(NumberText, GeneralForm) {
  // The general form keeps 15 significant digits (2/3 gives 0.666666666666667, 0.1 + 0.2 gives
  // 0.3). It switches to E notation with a signed exponent of at least two digits from 1e15 up and
  // from 1e-5 down, while 0.0001 and 999999999999999 stay plain. Negative zero prints as 0.
  const std::pair<double, const char*> cases[] = {
      {0.05, "0.05"},       {1e-5, "1E-05"},       {1e16, "1E+16"},          {2.0 / 3.0, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},   {-0.0, "0"},           {12.50, "12.5"},          {0.0001, "0.0001"},
      {1e15, "1E+15"},      {999999999999999.0, "999999999999999"},        {-1.5e-7, "-1.5E-07"},
      {123.456, "123.456"}, {100, "100"},          {-42, "-42"},             {1.5e300, "1.5E+300"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(rt::FormatGeneral(v), text) << v;
}

TEST(NumberText, FixedDecimals) {
  struct Case {
    double v;
    int decimals;
    bool grouped;
    const char* text;
  };
  // Halves go away from zero here: 1.005 and 2.675 give 1.01 and 2.68, and -2.5 gives -3. A
  // negative that rounds to zero loses its sign ("0.00"). Grouping applies after rounding, so
  // 999.996 becomes 1,000.00.
  const Case cases[] = {
      {1.005, 2, false, "1.01"},       {2.675, 2, false, "2.68"},     {0.125, 2, false, "0.13"},
      {1500.5, 0, true, "1,501"},      {12345.678, 2, true, "12,345.68"}, {-0.001, 2, false, "0.00"},
      {-3.2, 2, false, "-3.20"},       {0, 3, false, "0.000"},        {999.996, 2, true, "1,000.00"},
      {1234567, 0, true, "1,234,567"}, {1234567, 0, false, "1234567"}, {0.0004, 3, false, "0.000"},
      {0.0005, 3, false, "0.001"},     {-2.5, 0, false, "-3"},        {0.3, 5, false, "0.30000"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::FormatFixed(c.v, c.decimals, c.grouped), c.text) << c.v;
  EXPECT_EQ(rt::FormatSignReserving(7), " 7");
  EXPECT_EQ(rt::FormatSignReserving(-7), "-7");
  EXPECT_EQ(rt::FormatSignReserving(0.5), " 0.5");
}

TEST(NumberText, Scientific) {
  // With two decimals the mantissa is rounded, then renormalised, so 0.09995 gives 1.00E-01, not
  // 10.00E-02. The exponent widens to three digits when it needs to.
  const std::pair<double, const char*> cases[] = {
      {0.05, "5.00E-02"}, {0.0999, "9.99E-02"}, {0.09995, "1.00E-01"}, {0, "0.00E+00"},
      {-0.05, "-5.00E-02"}, {123456, "1.23E+05"}, {1.5e-100, "1.50E-100"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(rt::FormatScientific(v, 2), text) << v;
  EXPECT_THROW(rt::FormatScientific(std::nan(""), 2), rt::RuntimeFailure);
}

TEST(NumberText, NonFiniteNeverBecomesText) {
  EXPECT_THROW(rt::FormatGeneral(std::numeric_limits<double>::infinity()), rt::RuntimeFailure);
  EXPECT_THROW(rt::FormatFixed(std::nan(""), 2), rt::RuntimeFailure);
}

// Every finite double written in the general or fixed form reads back as a
// finite number; texts too small for a double are numbers, too large are not.
TEST(NumberText, ExtremesRoundTrip) {
  const double max = std::numeric_limits<double>::max();
  // The 15-digit text ends in 231, not 232; the 232 text overflows the parser (checked below), so
  // only this text reads back.
  EXPECT_EQ(rt::FormatGeneral(max), "1.79769313486231E+308");
  EXPECT_EQ(rt::FormatGeneral(-max), "-1.79769313486231E+308");
  const double extremes[] = {max, -max, 1.7976931348623150e308, std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), 9.99999999999999e307};
  for (double v : extremes) {
    const auto back = rt::ParseNumber(rt::FormatGeneral(v));
    ASSERT_TRUE(back.has_value()) << rt::FormatGeneral(v);
    // A ratio rather than a difference lets one tolerance cover both max and denorm_min.
    EXPECT_NEAR(*back / v, 1.0, 1e-14) << rt::FormatGeneral(v);
    EXPECT_TRUE(rt::ParseNumber(rt::FormatFixed(v, 2, true)).has_value()) << v;
  }
  // Texts below half of denorm_min (about 2.47e-324) read as zero, so 2e-324 gives 0 while 3e-324
  // rounds up to denorm_min. Grouping commas also combine with an exponent.
  const std::pair<const char*, double> underflow[] = {
      {"1e-400", 0.0}, {"2e-324", 0.0}, {"-1e-400", -0.0}, {"3e-324", std::numeric_limits<double>::denorm_min()},
      {"1,000e-326", 1e-323}, {"2.2250738585072011e-308", 2.2250738585072011e-308}};
  for (const auto& [text, value] : underflow) {
    const auto v = rt::ParseNumber(text);
    ASSERT_TRUE(v.has_value()) << text;
    EXPECT_EQ(*v, value) << text;
  }
  for (const char* text : {"1.79769313486232E+308", "1e309", "-1e400"}) EXPECT_FALSE(rt::ParseNumber(text)) << text;
  // The form alone: beyond the range is a number's form with an infinite value; no number stays none.
  const std::pair<const char*, double> forms[] = {{"1e309", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1,000", 1000}};
  // ParseNumberForm judges the shape alone: an out-of-range text gives a signed infinity instead
  // of nothing.
  for (const auto& [text, value] : forms) EXPECT_EQ(rt::ParseNumberForm(text), value) << text;
  for (const char* text : {"inf", "1E", "1,5", ""}) EXPECT_FALSE(rt::ParseNumberForm(text)) << text;
}

TEST(Rounding, HalfToEven) {
  // Ties go to the even neighbour at the given decimals: 3.25 to one decimal gives 3.2 and -0.5
  // gives 0.
  const std::tuple<double, int, double> cases[] = {
      {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {2.4999, 0, 2}, {3.25, 1, 3.2}, {3.35, 1, 3.4},
      {0.125, 2, 0.12}, {1.2345, 3, 1.234}, {-0.5, 0, 0}, {1.5, 0, 2},
  };
  for (const auto& [v, d, r] : cases) EXPECT_DOUBLE_EQ(rt::RoundHalfEven(v, d), r) << v << " to " << d;
  // ToLong rounds half to even as well (2.5 gives 2, -7.5 gives -8). Values past the 32-bit range,
  // such as 3e9, and NaN raise number 6.
  EXPECT_EQ(rt::ToLong(2.5), 2);
  EXPECT_EQ(rt::ToLong(-7.5), -8);
  EXPECT_EQ(rt::ToLong(2147483647.0), 2147483647);
  for (double bad : {3e9, -3e9, std::nan("")}) {
    try {
      rt::ToLong(bad);
      FAIL() << bad;
    } catch (const rt::RuntimeFailure& f) {
      EXPECT_EQ(f.number, 6);
    }
  }
  // ToInteger has a narrower range: 40000 is refused, while 32767.4 rounds down to 32767.
  EXPECT_THROW(rt::ToInteger(40000), rt::RuntimeFailure);
  EXPECT_EQ(rt::ToInteger(32767.4), 32767);
}

TEST(CheckedArithmetic, DivideAndFinite) {
  EXPECT_DOUBLE_EQ(rt::Divide(1, 4), 0.25);
  try {
    rt::Divide(1, 0);
    FAIL();
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 11);
    EXPECT_EQ(f.description, "Division by zero");
  }
  // A quotient that overflows (1e300 / 1e-300 is 1e600) must raise rather than come back as
  // infinity.
  EXPECT_THROW(rt::Divide(1e300, 1e-300), rt::RuntimeFailure);
  EXPECT_THROW(rt::Finite(std::nan("")), rt::RuntimeFailure);
}

}  // namespace
