/*
 * Checks how StageProject turns a project file's bytes into typed Records and how ProjectBytes
 * writes Records back. A staged result carries an outcome, the records, the line of each record's
 * tag, a version gate, and, on failure, a number, a line and a description. The tests cover the
 * tag table, the header checks, the version gate, refusals of a whole file, and valley records
 * that are dropped while reading goes on. The last test writes records to bytes and stages them
 * again. kHeader and File supply the header and end line that ProjectBytes itself writes.
 */
#include <gtest/gtest.h>

#include "project_file/format/ProjectFormat.h"

namespace {

using ProjectFormat::Outcome;
using ProjectFormat::Record;
using ProjectFormat::Tag;

const std::string kHeader =
    "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",\"2.00\"\r\n";

// Wraps a body in the header and the end line. BytesOfRecordsAndBackAgain shows that ProjectBytes
// writes exactly this frame.
std::string File(const std::string& body) { return kHeader + body + "\"END_OF_FILE\"\r\n"; }

// The tag table is compared by exact text. A lower-case spelling and a text without brackets both
// find no tag.
TEST(ProjectFormat, FortySevenTagsInWriteOrderComparedExactly) {
  ASSERT_EQ(ProjectFormat::kTagCount, 47u);
  EXPECT_EQ(ProjectFormat::TagText(Tag::SiteIdCounty), "[SITEIDCOUNTY]");
  EXPECT_EQ(ProjectFormat::TagText(Tag::Pier), "[PIERDATAVUVUDADADER]");
  EXPECT_EQ(ProjectFormat::TagText(Tag::OvertopResults), "[BACKWATEROVERTOPCACULATEDVALUES]");
  EXPECT_EQ(ProjectFormat::TagText(Tag::ScourOTPierCoeffs), "[SCOUROTPIERCOEFFS]");
  // Casting every index below kTagCount to Tag and back through its text covers the whole enum, so
  // the tags run densely from 0.
  for (size_t i = 0; i < ProjectFormat::kTagCount; ++i) {
    const auto tag = static_cast<Tag>(i);
    EXPECT_EQ(ProjectFormat::FindTag(ProjectFormat::TagText(tag)), tag);
  }
  EXPECT_FALSE(ProjectFormat::FindTag("[siteidcounty]"));
  EXPECT_FALSE(ProjectFormat::FindTag("END_OF_FILE"));
}

// The body mixes quoted text with an embedded CR LF, a lower-case tag, a valley record of kind 2,
// and a record after the end line. The record after the end line is appended outside File on
// purpose.
TEST(ProjectFormat, StagesTypedRecordsWithTheLinesOfTheirTags) {
  const std::string file = File(
      "\"[SITEIDCOUNTY]\",\"POLK\"\r\n"
      " \"[SITEIDOTHERINFO]\" ,3,\"  over, the river \"\r\n"
      "\"[SITEIDADDITIONALCOMMENTS]\",\"line one\r\nline two\"\r\n"
      "\"[siteidcounty]\",\"lost\"\r\n"
      "\"[PIERDATAPIERLENGTH]\",12.5\r\n"
      "\"[PIERDATAVUVUDADADER]\",250.5,985,1E-05,3\r\n"
      "\"[CROSSSECTIONDATA]\",1,2,\"100\",\"950.5\",\"0.035\"\r\n"
      "\"[CROSSSECTIONDATA]\",2,\"x\",\"y\",\"[SOILCLASSD50]\",\"a\",\"b\",\"c\"\r\n"
      "\"[CROSSSECTIONDATA]\",4,\"0.002\"\r\n") +
                           "\"[TYPEOFBRIDGEABUTMENTS]\",2.5\r\n";
  const auto staged = ProjectFormat::StageProject(file);
  ASSERT_EQ(staged.outcome, Outcome::kStaged) << staged.failureDescription;
  EXPECT_TRUE(staged.versionGateOpen);
  // Ten body lines give nine records. The lower-case line is skipped. The kind 2 valley line
  // yields no record of its own, but the tag inside its fields starts the SoilClassD50 record.
  ASSERT_EQ(staged.records.size(), 9u);
  const auto& r = staged.records;
  EXPECT_EQ(r[0].tag, Tag::SiteIdCounty);
  EXPECT_EQ(r[0].Text(0), "POLK");
  EXPECT_EQ(r[0].line, 4);
  EXPECT_EQ(r[1].Int(0), 3);
  // Blanks inside quotes are kept as read, and a comma inside quotes does not split the field.
  EXPECT_EQ(r[1].Text(1), "  over, the river ") << "texts as read: trimming is the section's";
  EXPECT_EQ(r[2].Text(0), "line one\r\nline two");
  EXPECT_EQ(r[3].tag, Tag::PierLength) << "a lower-case tag is passed over with its fields";
  EXPECT_EQ(r[3].line, 9);
  EXPECT_EQ(r[4].Number(0), 250.5);
  EXPECT_EQ(r[4].Number(2), 1e-05);
  EXPECT_EQ(r[4].Int(3), 3);
  EXPECT_EQ(r[5].tag, Tag::CrossSectionData);
  // A kind 1 valley record has the shape integer, integer, text, text, text. Field 1 is the point
  // number.
  EXPECT_EQ(r[5].Int(1), 2);
  EXPECT_EQ(r[5].Text(4), "0.035");
  EXPECT_EQ(r[6].tag, Tag::SoilClassD50) << "valley kind 2: only its kind is read";
  EXPECT_EQ(r[7].tag, Tag::CrossSectionData);
  EXPECT_EQ(r[7].Int(0), 4);
  EXPECT_EQ(r[7].Text(1), "0.002");
  EXPECT_EQ(r[8].tag, Tag::BridgeAbutmentType) << "records after END_OF_FILE are read";
  // 2.5 read into an integer field rounds half to even, giving 2.
  EXPECT_EQ(r[8].Int(0), 2) << "half to even";
}

// The designed Q grid and the soil record load whatever the version. Only the calculated
// overtopping values depend on the gate.
TEST(ProjectFormat, TheVersionPairGatesTheOvertoppingResults) {
  const std::string body =
      "\"[BACKWATEROVERTOPDESIGNQGRIDVALUES]\",1,1,\"500\"\r\n"
      "\"[BACKWATEROVERTOPCACULATEDVALUES]\",3,1,\"7\"\r\n\"[SOILCLASSD50]\",\"A\",\"1\",\"2\"\r\n";
  struct Case {
    std::string versionLine;
    bool open;
  };
  // "2.00" and "2.5" open the gate, while "1.00" and a text that is no number leave it shut.
  for (const Case& c : {Case{"\"VERSION\",\"2.00\"", true}, Case{"\"VERSION\",\"2.5\"", true},
                        Case{"\"VERSION\",\"1.00\"", false}, Case{"\"VERSION\",\"abc\"", false}}) {
    const std::string file = "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"ENGLISHUNITS\"\r\n" + c.versionLine +
                             "\r\n" + body;
    const auto staged = ProjectFormat::StageProject(file);
    ASSERT_EQ(staged.outcome, Outcome::kStaged) << c.versionLine;
    EXPECT_EQ(staged.versionGateOpen, c.open) << c.versionLine;
    // A shut gate drops only the calculated-values record: three records become two.
    ASSERT_EQ(staged.records.size(), c.open ? 3u : 2u) << c.versionLine;
    EXPECT_EQ(staged.records.back().tag, Tag::SoilClassD50) << "the later tags load";
  }
  // Without the "VERSION" line the county's tag and text become the version pair.
  const auto noVersion = ProjectFormat::StageProject(
      "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"ENGLISHUNITS\"\r\n"
      "\"[SITEIDCOUNTY]\",\"POLK\"\r\n\"[SITEIDPROJECTDATE]\",\"3/7/2026\"\r\n");
  // The county record is used up as the version pair, so the gate stays shut and only the project
  // date is staged.
  ASSERT_EQ(noVersion.outcome, Outcome::kStaged);
  EXPECT_FALSE(noVersion.versionGateOpen);
  ASSERT_EQ(noVersion.records.size(), 1u);
  EXPECT_EQ(noVersion.records[0].tag, Tag::SiteIdProjectDate);
}

TEST(ProjectFormat, HeaderTests) {
  struct Case {
    const char* name;
    std::string file;
    Outcome outcome;
  };
  // The magic is found inside a longer field and in any case, and the units line is read the same
  // way. A metric file gets its own outcome. Size is checked against kMaxFileBytes before anything
  // else, so one byte over gives kTooLarge rather than kNotProject.
  const std::vector<Case> cases = {
      {"no magic", "\"SOMETHING ELSE\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",\"2.00\"\r\n", Outcome::kNotProject},
      {"empty first field", "\"\"\r\n\"ENGLISHUNITS\"\r\n", Outcome::kNotProject},
      {"empty file", "", Outcome::kNotProject},
      {"magic inside other text, any case", "\"xxkvrazelobridgehydraulicssoftwarekvraxx\"\r\n\"englishunits\"\r\n,\r\n",
       Outcome::kStaged},
      {"metric", "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"METRICUNITS\"\r\n", Outcome::kWrongUnits},
      {"10 MB one field", std::string(10'000'000, 'K'), Outcome::kNotProject},
      {"a magic line over 1 MiB", "\"" + std::string(1 << 20, ' ') + "KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"",
       Outcome::kNotProject},
      {"over 64 MiB", std::string(ProjectFormat::kMaxFileBytes + 1, ' '), Outcome::kTooLarge},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectFormat::StageProject(c.file).outcome, c.outcome) << c.name;
}

// A bad file is refused as a whole with one failure naming the line of the failing record's tag.
TEST(ProjectFormat, RefusalsNameTheLineOfTheRecordsTag) {
  const std::string before = "\"[SITEIDCOUNTY]\",\"POLK\"\r\n\"[SITEIDADDITIONALCOMMENTS]\",\"two\r\nlines\"\r\n";
  const int line = 7;  // three header lines, the county, the comments over two lines
  struct Case {
    const char* name;
    std::string record;
    int number;
    std::string description;
  };
  std::string pier;
  // Exactly kMaxPiers pier lines: these stage, as the check at the end of this test shows, while
  // one more is refused.
  for (int i = 0; i < ProjectFormat::kMaxPiers; ++i) pier += "\"[PIERDATAVUVUDADADER]\",1,2,3,1\r\n";
  // Each failure number goes with its description text. 2147483648 is one past the largest 32-bit
  // int. Pier types must lie in 1 to 9 and contraction methods in 0 or 1. Grid rows of 10000 are
  // refused while 9999 passes. A single field over 1 MiB is refused as well.
  const std::vector<Case> cases = {
      {"cut off", "\"[BRIDGELOWERDECKABUTMENTDATA]\",\"1\",\"2\"", 62, "Input past end of file"},
      {"no number", "\"[SITEIDOTHERINFO]\",x,\"a\"\r\n", 13, "Type mismatch"},
      {"empty number", "\"[TYPEOFBRIDGEABUTMENTS]\",\r\n", 13, "Type mismatch"},
      {"beyond 32 bits", "\"[BRIDGEXSECTIONDATAPOINT]\",2147483648,\"1\",\"2\"\r\n", 6, "Overflow"},
      {"abutment type 5", "\"[TYPEOFBRIDGEABUTMENTS]\",5\r\n", 380, "Invalid property value"},
      {"pier type 0", "\"[PIERDATAVUVUDADADER]\",1,2,3,0\r\n", 380, "Invalid property value"},
      {"pier type 10", "\"[PIERDATAVUVUDADADER]\",1,2,3,10\r\n", 380, "Invalid property value"},
      {"pier station beyond a double", "\"[PIERDATAVUVUDADADER]\",1E999,2,3,1\r\n", 380, "Invalid property value"},
      {"pier length beyond a double", "\"[PIERDATAPIERLENGTH]\",-1" + std::string(400, '0') + "\r\n", 380,
       "Invalid property value"},
      {"pier width not a number", "\"[PIERDATAVUVUDADADER]\",1,2,1E,1\r\n", 13, "Type mismatch"},
      {"pier top grouped", "\"[PIERDATAVUVUDADADER]\",1,\"1,000\",3,1\r\n", 13, "Type mismatch"},
      {"contraction 2", "\"[SCOURCONTRACTIONMETHOD]\",2,\"75\"\r\n", 380, "Invalid property value"},
      {"contraction -1 (with overtopping)", "\"[SCOUROTCONTRACTIONMETHOD]\",-1,\"75\"\r\n", 380,
       "Invalid property value"},
      {"bridge point 10000", "\"[BRIDGEXSECTIONDATAPOINT]\",10000,\"1\",\"2\"\r\n", 7, "Out of memory"},
      {"stage row 10000", "\"[VALLEYSTAGECALCSGRIDDATA]\",1,10000,1,\"5\"\r\n", 7, "Out of memory"},
      {"summary row 10000", "\"[SCOURNOOTSUMMARYINFO]\",10000,12,\"\"\r\n", 7, "Out of memory"},
      {"the 10,000th pier", pier + "\"[PIERDATAVUVUDADADER]\",1,2,3,1\r\n", 7, "Out of memory"},
      {"a field over 1 MiB", "\"[SITEIDCOUNTY]\",\"" + std::string((1 << 20) + 1, 'x') + "\"\r\n", 7,
       "Out of memory"},
  };
  for (const Case& c : cases) {
    const auto staged = ProjectFormat::StageProject(kHeader + before + c.record);
    ASSERT_EQ(staged.outcome, Outcome::kFailed) << c.name;
    // A refusal stages no records at all, even those read before the bad one.
    EXPECT_TRUE(staged.records.empty()) << c.name;
    EXPECT_EQ(staged.failureNumber, c.number) << c.name;
    const int expectedLine = std::string(c.name) == "the 10,000th pier" ? line + ProjectFormat::kMaxPiers : line;
    EXPECT_EQ(staged.failureLine, expectedLine) << c.name;
    EXPECT_EQ(staged.failureDescription, c.description + " at line " + std::to_string(expectedLine)) << c.name;
  }
  // Rows just inside the limit and records the sections drop themselves are no refusal.
  const auto inside = ProjectFormat::StageProject(File(
      "\"[BRIDGEXSECTIONDATAPOINT]\",9999,\"1\",\"2\"\r\n\"[TYPEOFBRIDGEABUTMENTS]\",-7\r\n"
      "\"[SCOURCACULATEDVALUES]\",-3,-3,\"\"\r\n" + pier));
  EXPECT_EQ(inside.outcome, Outcome::kStaged) << inside.failureDescription;
}

// The valley reader drops a record that fails inside it, silently, and reading goes on.
TEST(ProjectFormat, AValleyRecordThatFailsIsDropped) {
  struct Case {
    const char* name;
    std::string body;
    size_t records;
  };
  // Each case leaves one record: either the tag inside the dropped record's fields or the county.
  // A valley record cut off by the end of the file is dropped here, while the "cut off" case above
  // refuses the file.
  const std::vector<Case> cases = {
      {"kind not a number", "\"[CROSSSECTIONDATA]\",x,\"[SOILCLASSD50]\",\"a\",\"b\",\"c\"\r\n", 1},
      {"point number not a number", "\"[CROSSSECTIONDATA]\",1,y,\"1\",\"2\",\"3\"\r\n\"[SITEIDCOUNTY]\",\"A\"\r\n", 1},
      {"row past the grids' limit", "\"[CROSSSECTIONDATA]\",1,10000,\"1\",\"2\",\"3\"\r\n\"[SITEIDCOUNTY]\",\"A\"\r\n",
       1},
      {"cut off by the end", "\"[SITEIDCOUNTY]\",\"A\"\r\n\"[CROSSSECTIONDATA]\",1,3,\"1\"", 1},
  };
  for (const Case& c : cases) {
    const auto staged = ProjectFormat::StageProject(kHeader + c.body);
    ASSERT_EQ(staged.outcome, Outcome::kStaged) << c.name;
    EXPECT_EQ(staged.records.size(), c.records) << c.name;
  }
}

TEST(ProjectFormat, BytesOfRecordsAndBackAgain) {
  // Covers a double quote in text, UTF-8 text with CR LF, a sum that is not exactly 0.3, a whole
  // double, and a text of blanks only.
  const std::vector<Record> records = {
      ProjectFormat::Build(Tag::SiteIdCounty).T("POLK \"East\""),
      ProjectFormat::Build(Tag::CrossSectionData).I(1).I(1).T("100").T("950.5").T("0.0\"35"),
      ProjectFormat::Build(Tag::PierLength).D(12.5),
      ProjectFormat::Build(Tag::Pier).D(250.5).D(985).D(0.1 + 0.2).I(3),
      ProjectFormat::Build(Tag::SiteIdComments).T("caf\xC3\xA9\r\nline two"),
      ProjectFormat::Build(Tag::SiteIdOtherInfo).I(0).T("   "),
  };
  const std::string bytes = ProjectFormat::ProjectBytes(records);
  // A double quote is written as two single quotes. The two-byte UTF-8 character is written as one
  // byte. 0.1 + 0.2 is written as 0.3 and 985 without a point. A text of blanks only is written
  // empty.
  EXPECT_EQ(bytes, File("\"[SITEIDCOUNTY]\",\"POLK ''East''\"\r\n"
                        "\"[CROSSSECTIONDATA]\",1,1,\"100\",\"950.5\",\"0.0''35\"\r\n"
                        "\"[PIERDATAPIERLENGTH]\",12.5\r\n"
                        "\"[PIERDATAVUVUDADADER]\",250.5,985,0.3,3\r\n"
                        "\"[SITEIDADDITIONALCOMMENTS]\",\"caf\xE9\r\nline two\"\r\n"
                        "\"[SITEIDOTHERINFO]\",0,\"\"\r\n"));
  const auto staged = ProjectFormat::StageProject(bytes);
  ASSERT_EQ(staged.outcome, Outcome::kStaged);
  ASSERT_EQ(staged.records.size(), records.size());
  // Reading does not turn the two single quotes back into a double quote. The single byte is read
  // back as the same two UTF-8 bytes.
  EXPECT_EQ(staged.records[0].Text(0), "POLK ''East''");
  EXPECT_EQ(staged.records[4].Text(0), "caf\xC3\xA9\r\nline two");
  EXPECT_EQ(staged.records[5].line, 10);
  // The restaged records already hold the written forms, so a second write gives identical bytes.
  EXPECT_EQ(ProjectFormat::ProjectBytes(staged.records), bytes) << "restaged records write the same bytes";
}

}  // namespace
