#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <gtest/gtest.h>

#include "runtime/FieldReader.h"
#include "runtime/FieldWriter.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Switches the C locale to a comma-decimal one for a test. A machine without
// one installed gets one compiled from the system's locale sources into a
// folder of the test's own (LOCPATH), so the numbers are always written and
// read under a locale whose decimal point is ",".
struct CommaDecimalLocale {
  std::string previous = std::setlocale(LC_ALL, nullptr);
  bool active = false;
  CommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
      if (std::setlocale(LC_ALL, name)) break;
    if (!IsComma()) {
      static const std::string folder = Compiled();
      if (!folder.empty()) {
        setenv("LOCPATH", folder.c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
      }
    }
    active = IsComma();
  }
  ~CommaDecimalLocale() { std::setlocale(LC_ALL, previous.c_str()); }
  static bool IsComma() { return std::localeconv()->decimal_point[0] == ','; }
  static std::string Compiled() {
    char pattern[] = "/tmp/zbb_locale_XXXXXX";
    if (!mkdtemp(pattern)) return "";
    const std::string folder = pattern;
    const std::string command = "localedef -i de_DE -f UTF-8 -c " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? folder : "";
  }
};

TEST(FieldWriter, QuotedTextsBareNumbersCommasAndCrLf) {
  CommaDecimalLocale locale;
  if (!locale.active) GTEST_SKIP() << "no comma-decimal locale could be made on this machine";
  rt::FieldWriter w;
  w.Text("[X]").Integer(1).Integer(-1).Text("a,b").Text("").EndRecord();
  w.Number(250.5).Number(985).Number(0.00001).Number(-0.0).EndRecord();
  w.Text("caf\xC3\xA9 \xE4\xB8\xAD").EndRecord();
  EXPECT_EQ(w.Bytes(), "\"[X]\",1,-1,\"a,b\",\"\"\r\n250.5,985,1E-05,0\r\n\"caf\xE9 ?\"\r\n");
  EXPECT_THROW(w.Number(1.0 / 0.0), rt::RuntimeFailure);
}

TEST(FieldReader, QuotedAndBareFieldsWhateverTheLines) {
  // One record over two lines, two records on one line, a quoted comma and
  // line break, text after a closing quote dropped, blanks around bare fields.
  const std::string file =
      "\"[A]\"\r\n1,\"x,y\r\nz\"\r\n"
      "\"[B]\",2,\"[C]\",3\n"
      "  \"ab\"c,  7.5  ,\"\"\r"
      "\"caf\xE9\",END";
  rt::FieldReader r(file);
  EXPECT_EQ(r.Text(), "[A]");
  EXPECT_EQ(r.NextLine(), 2);
  EXPECT_EQ(r.Integer(), 1);
  EXPECT_EQ(r.Text(), "x,y\r\nz");
  EXPECT_EQ(r.NextLine(), 4);
  EXPECT_EQ(r.Text(), "[B]");
  EXPECT_EQ(r.Integer(), 2);
  EXPECT_EQ(r.Text(), "[C]");
  EXPECT_EQ(r.Integer(), 3);
  EXPECT_EQ(r.NextLine(), 5);
  EXPECT_EQ(r.Text(), "ab");
  EXPECT_EQ(r.Text(), "7.5");
  EXPECT_EQ(r.Text(), "");
  EXPECT_EQ(r.NextLine(), 6);
  EXPECT_EQ(r.Text(), "caf\xC3\xA9");
  EXPECT_EQ(r.Text(), "END");
  EXPECT_TRUE(r.AtEnd());
  try {
    r.Text();
    FAIL() << "read past the end";
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, 62);
    EXPECT_EQ(e.description, "Input past end of file");
  }
}

TEST(FieldReader, NumbersAndWholeNumbers) {
  CommaDecimalLocale locale;
  if (!locale.active) GTEST_SKIP() << "no comma-decimal locale could be made on this machine";
  rt::FieldReader r("250.5,.5,1E-05,-3,2.5,3.5,-2.5,\"4\"\r\n");
  EXPECT_EQ(r.Number(), 250.5);
  EXPECT_EQ(r.Number(), 0.5);
  EXPECT_EQ(r.Number(), 1e-05);
  EXPECT_EQ(r.Integer(), -3);
  EXPECT_EQ(r.Integer(), 2) << "half to even";
  EXPECT_EQ(r.Integer(), 4);
  EXPECT_EQ(r.Integer(), -2);
  EXPECT_EQ(r.Integer(), 4);

  struct Bad {
    const char* field;
    int number;
  };
  for (const Bad& b : {Bad{"x", 13}, Bad{",", 13}, Bad{"", 62}, Bad{"\"1,500\"", 13}, Bad{"1e999", 13},
                       Bad{"2147483648", 6}, Bad{"-2147483649", 6}, Bad{"1E10", 6}}) {
    rt::FieldReader bad(b.field);
    try {
      bad.Integer();
      ADD_FAILURE() << b.field << ": no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, b.number) << b.field;
    }
  }
  rt::FieldReader edge("2147483647,-2147483648");
  EXPECT_EQ(edge.Integer(), 2147483647);
  EXPECT_EQ(edge.Integer(), -2147483647 - 1);

  // By its form alone a number beyond range reads as infinite; grouping and
  // non-numbers are refused all the same.
  rt::FieldReader form("1E999,-1D999, 12.5 ");
  EXPECT_EQ(form.NumberForm(), HUGE_VAL);
  EXPECT_EQ(form.NumberForm(), -HUGE_VAL);
  EXPECT_EQ(form.NumberForm(), 12.5);
  for (const char* field : {"\"1,500\"", "x", "\"\""}) {
    rt::FieldReader bad(field);
    try {
      bad.NumberForm();
      ADD_FAILURE() << field << ": no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, 13) << field;
    }
  }
}

// The writer refuses a text the reader would refuse, before writing any of it.
TEST(FieldWriter, ATextOverTheReadersLimitIsRefused) {
  rt::FieldWriter w;
  w.Text(std::string(rt::FieldReader::kMaxFieldBytes, 'a'));
  try {
    w.Text(std::string(rt::FieldReader::kMaxFieldBytes + 1, 'b'));
    ADD_FAILURE() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, 7);
  }
  EXPECT_EQ(w.Bytes().size(), rt::FieldReader::kMaxFieldBytes + 2);
}

// A field over 1 MiB fails with Out of memory and is consumed, so reading goes on after it.
TEST(FieldReader, AnOversizedFieldFailsAndIsConsumed) {
  for (const bool quoted : {false, true}) {
    std::string big(rt::FieldReader::kMaxFieldBytes + 1, 'x');
    if (quoted) big = "\"" + big + "\r\n\"";
    const std::string file = big + ",next\r\n";
    rt::FieldReader r(file);
    try {
      r.RawField();
      ADD_FAILURE() << "no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, 7);
      EXPECT_EQ(e.description, "Out of memory");
    }
    EXPECT_EQ(r.Text(), "next");
    EXPECT_EQ(r.NextLine(), quoted ? 3 : 2);
  }
  const std::string limit(rt::FieldReader::kMaxFieldBytes, 'y');
  rt::FieldReader exact(limit);
  EXPECT_EQ(exact.RawField().size(), rt::FieldReader::kMaxFieldBytes);
}

}  // namespace
