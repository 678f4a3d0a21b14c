/*
 * Tests runtime text helpers and small containers: blank trimming and upper-casing, writing and
 * reading dates, the one-based List1, the resizable MemoryGrid, scoped message notifiers, and
 * conversion between Windows-1252 and UTF-8. Refusals are expected as rt::RuntimeFailure, with the
 * number pinned where the test reads it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "runtime/Cp1252.h"
#include "runtime/List1.h"
#include "runtime/Notifier.h"
#include "runtime/Text.h"
#include "runtime/TextGrid.h"

namespace {

TEST(Trim, RemovesBlanksOnly) {
  // Only spaces count as blanks; tabs around the text stay.
  EXPECT_EQ(rt::Trim("\t a \t"), "\t a \t");
  EXPECT_EQ(rt::Trim("  a  "), "a");
  EXPECT_EQ(rt::LTrim("  a  "), "a  ");
  EXPECT_EQ(rt::RTrim("  a  "), "  a");
  EXPECT_EQ(rt::Trim("   "), "");
  EXPECT_EQ(rt::UCase("Polk county"), "POLK COUNTY");
}

TEST(Dates, WrittenMdyyyyAndReadInThreeForms) {
  // Dates are written month/day/year with no leading zeros. Two-digit years read 99 as 1999 and 05
  // as 2005, year-month-day is accepted, outer spaces are ignored, and impossible days such as
  // 2/30 are refused.
  EXPECT_EQ(rt::FormatDate({2026, 3, 7}), "3/7/2026");
  const std::pair<const char*, rt::Date> good[] = {
      {"3/7/2026", {2026, 3, 7}}, {"12/31/99", {1999, 12, 31}}, {"1/2/05", {2005, 1, 2}},
      {"2026-03-07", {2026, 3, 7}}, {" 2/29/2024 ", {2024, 2, 29}}};
  for (const auto& [text, date] : good) {
    auto d = rt::ParseDate(text);
    ASSERT_TRUE(d.has_value()) << text;
    EXPECT_EQ(*d, date) << text;
  }
  for (const char* bad : {"", "2/30/2024", "13/1/2020", "1/1/202", "a/b/c", "2026-3", "1//2020"})
    EXPECT_FALSE(rt::ParseDate(bad).has_value()) << bad;
}

TEST(List1, OneBasedWithCheckedAccess) {
  rt::List1<double> list;
  EXPECT_EQ(list.Count(), 0);
  // Index 0 of an empty list reads 0.0 without raising. Add returns the new one-based position,
  // and indexes past Count or below 0 raise number 9.
  EXPECT_EQ(list[0], 0.0);
  EXPECT_EQ(list.Add(5.0), 1);
  list.Add(7.0);
  EXPECT_EQ(list[2], 7.0);
  try {
    (void)list[3];
    FAIL();
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 9);
  }
  EXPECT_THROW((void)list[-1], rt::RuntimeFailure);
  list.RemoveAt(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list[1], 7.0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(MemoryGrid, CellsAndBounds) {
  rt::MemoryGrid g(3, 2);
  g.setTextMatrix(2, 1, "x");
  // Growing keeps the existing cells and fills the new ones with empty text. After resizing to 4
  // rows, row 4 is out of range, so rows run 0 to Rows()-1.
  g.Resize(4, 3);
  EXPECT_EQ(g.TextMatrix(2, 1), "x");
  EXPECT_EQ(g.TextMatrix(3, 2), "");
  EXPECT_THROW(g.TextMatrix(4, 0), rt::RuntimeFailure);
  // SetRow grows the grid to fit: three values into row 6 from column 1 make it 7 rows by 4
  // columns.
  g.SetRow(6, {"a", "b", "c"});
  EXPECT_EQ(g.Rows(), 7);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.TextMatrix(6, 3), "c");
  // A cell count that wraps round (2^32 x 2^32 is 0 in 64 bits) is refused and the grid stays as it was.
  const long big = 1L << 32;
  for (auto [rows, cols] : {std::pair{big, big}, std::pair{big * 4, big * 4}, std::pair{LONG_MAX, 3L}}) {
    EXPECT_THROW(g.Resize(rows, cols), rt::RuntimeFailure) << rows << " x " << cols;
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(6, 3), "c");
  }
  // A row, or a starting column, of LONG_MAX cannot be sized, so both are refused and the grid
  // keeps its 7 rows.
  EXPECT_THROW(g.SetRow(LONG_MAX, {"a"}), rt::RuntimeFailure);
  EXPECT_THROW(g.SetRow(1, {"a"}, LONG_MAX), rt::RuntimeFailure);
  EXPECT_EQ(g.Rows(), 7);
}

TEST(Notifier, ScopedRecordingNotifier) {
  rt::RecordingNotifier rec;
  {
    // Only while the scope lives do messages reach the recorder; a message given without a title
    // is recorded with an empty one.
    rt::ScopedNotifier scope(rec);
    rt::ShowMessage("hello");
  }
  rt::ShowMessage("to stderr, not recorded");
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "hello");
  EXPECT_EQ(rec.messages[0].title, "");
}

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0x7F) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(rt::Utf8ToCp1252(rt::Cp1252ToUtf8(byte)), byte) << b;
  }
  EXPECT_EQ(rt::Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(rt::Cp1252ToUtf8("\xE9"), "\xC3\xA9");      // e acute
  EXPECT_EQ(rt::Utf8ToCp1252("\xE2\x80\x94"), "\x97");  // em dash
  EXPECT_EQ(rt::Utf8ToCp1252("\xE4\xB8\xAD"), "?");     // not in the code page
  EXPECT_EQ(rt::Utf8ToCp1252("a\xFF" "b"), "a?b");       // broken UTF-8
  // Overlong forms, surrogates, code points past U+10FFFF and cut sequences
  // become '?', never a NUL byte or the letter they disguise.
  const std::pair<std::string, std::string> broken[] = {
      {std::string("\xC0\x80", 2), "??"},   {"\xC1\x81", "??"},          {"\xE0\x81\x81", "???"},
      {"\xF0\x80\x81\x81", "????"},        {"\xED\xA0\x80", "???"},     {"\xF4\x90\x80\x80", "????"},
      {"\xF8\x88\x80\x80\x80", "?????"}, {"\xE2\x82", "?"},            {"\xE2\x82" "A", "?A"},
      {"\xC3", "?"},                       {"\xF0\x9F\x98\x80", "?"},  {"\xC2\xA0\xC3\xA9", "\xA0\xE9"},
  };
  for (const auto& [in, want] : broken) EXPECT_EQ(rt::Utf8ToCp1252(in), want) << in;
}

}  // namespace
