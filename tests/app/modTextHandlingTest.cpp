#include "app/modTextHandling.h"

#include <gtest/gtest.h>

namespace {

using modTextHandling::LineList;

std::vector<std::string> Items(const LineList& l) { return {l.begin(), l.end()}; }

TEST(SplitTextLines, Cases) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"  \r\n \r\n", {}},  // blanks and line breaks only
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\n\r\nthree\r\n\r\n  \r\n", {"one", "", "three"}},  // inner blank kept, trailing dropped
      {"a\nb\rc", {"ab", "c"}},                                 // a lone line feed joins
      {"\tx", {"          x"}},                                 // a tab is ten blanks
  };
  for (const auto& c : cases) {
    LineList lines;
    lines.Add("stale");
    modTextHandling::SplitTextLines(c.text, lines);
    EXPECT_EQ(Items(lines), c.lines) << c.text;
    EXPECT_EQ(lines[0], "");
  }
}

TEST(WrapTextLine, Cases) {
  // Fixed metrics: every character 100 twips wide, a line of 1000 twips holds 10.
  const auto width = [](const std::string& s) { return 100.0 * static_cast<double>(s.size()); };
  struct Case {
    std::string line;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"", {" "}},
      {"    ", {" "}},
      {"short   ", {"short"}},
      {"exactly 10", {"exactly 10"}},
      {"the quick brown fox", {"the quick ", "brown fox"}},
      {"alpha,beta,gamma", {"alpha,beta,", "gamma"}},  // the comma stays with the first piece
      {"abcdefghij ", {"abcdefghij"}},
      {"abcdefghij k", {"abcdefghij ", "k"}},  // the blank that first passes the width ends the piece
      {"  indented text goes on", {"  indented ", "text goes ", "on"}},
      // A word wider than the line breaks at its last character that fits.
      {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"ab abcdefghijklmno", {"ab ", "abcdefghij", "klmno"}},
  };
  for (const auto& c : cases) {
    LineList pieces;
    modTextHandling::WrapTextLine(1000.0f, c.line, pieces, width);
    EXPECT_EQ(Items(pieces), c.pieces) << '"' << c.line << '"';
  }
}

TEST(WrapTextLine, EndsEvenWhenNoCharacterFits) {
  LineList pieces;
  modTextHandling::WrapTextLine(50.0f, "abc", pieces, [](const std::string& s) { return 100.0 * s.size(); });
  EXPECT_EQ(Items(pieces), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
