// Staging under seeded mutations of whole project files: no crash, no hang,
// and the staging property for every mutant.
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "StagingProperty.h"

namespace {

using ProjectFormat::Build;
using ProjectFormat::Tag;

// A project with a record of every tag, two-line comments and piers.
std::string SeedProject() {
  // One record per tag, each field filled by the tag's shape letters: 'T' gets a text, 'I' the
  // integer 1, and any other letter the double 250.25.
  std::vector<ProjectFormat::Record> r;
  for (size_t i = 0; i < ProjectFormat::kTagCount; ++i) {
    const auto tag = static_cast<Tag>(i);
    Build b(tag);
    if (tag == Tag::CrossSectionData) {
      r.push_back(Build(tag).I(1).I(2).T("100").T("950.5").T("0.035"));
      b.I(4).T("0.002");
    } else {
      for (const char kind : ProjectFormat::FieldShape(tag)) {
        // The comments text holds a comma and a CRLF, so quoting and multi-line fields are present
        // in the seed.
        if (kind == 'T') b.T(tag == Tag::SiteIdComments ? "one, \r\ntwo" : "12.5");
        else if (kind == 'I') b.I(1);
        else b.D(250.25);
      }
    }
    r.push_back(std::move(b));
  }
  return ProjectFormat::ProjectBytes(r);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StageProjectMutations, EveryMutantStagesSoundly) {
  std::vector<std::string> seeds = {SeedProject()};
  // The example file joins the seeds only when it could be read and is non-empty.
  if (std::string example = ReadFile(ZBB_SOURCE_DIR "/examples/Walnut Creek crossing.qvx"); !example.empty())
    seeds.push_back(example);
  // The seeds themselves must pass before any mutant is judged.
  for (const auto& seed : seeds) ASSERT_EQ(staging_property::Check(seed), "");

  const std::string pieces[] = {"\"", ",", "\r\n", "\n", "\r", " ", "-", "9999", "2147483648", "1E-05", ".",
                                "\"[PIERDATAVUVUDADADER]\",", "\"[CROSSSECTIONDATA]\",1,", "\"[TYPEOFBRIDGEABUTMENTS]\",",
                                "\"[SCOURCONTRACTIONMETHOD]\",", "\"[SCOUROTCONTRACTIONMETHOD]\",",
                                "\"[SCOURNOOTSUMMARYINFO]\",", "\"[SCOUROTCACULATEDVALUES]\",",
                                "\"[VALLEYSTAGECALCSGRIDDATA]\",1,", "\"[BACKWATEROVERTOPCACULATEDVALUES]\",",
                                "\"VERSION\",\"1.00\"", "\"END_OF_FILE\"", "1E999", "\xE9", "\x81", "x"};
  std::mt19937 random(20261214);
  // pick(0) returns 0, so picking from an empty string never takes a modulo by zero.
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
  // The same mutants on every machine: a fixed number from the fixed seed.
  constexpr long kMutants = 200;
  for (long mutant = 0; mutant < kMutants; ++mutant) {
    std::string m = seeds[pick(seeds.size())];
    // Each mutant gets 1 to 8 edits.
    const int edits = 1 + static_cast<int>(pick(8));
    for (int e = 0; e < edits; ++e) {
      // at ranges over 0 to size inclusive, so an insert can append and truncating at size leaves
      // the string whole.
      const size_t at = pick(m.size() + 1);
      // Five edit kinds: overwrite a byte, insert a piece, erase up to 39 bytes, copy up to 119
      // bytes to a new place, or truncate.
      switch (pick(5)) {
        case 0:
          if (!m.empty()) m[pick(m.size())] = static_cast<char>(random());
          break;
        case 1: m.insert(at, pieces[pick(std::size(pieces))]); break;
        // at never exceeds size, so erase does not throw, and a count past the end stops at the
        // end.
        case 2: m.erase(at, pick(40)); break;
        case 3: {
          const size_t from = pick(m.size() + 1);
          m.insert(at, m.substr(from, pick(120)));
          break;
        }
        default: m.resize(at); break;
      }
    }
    const std::string problem = staging_property::Check(m);
    // A failure prints the mutant's index and its full bytes, so the case can be seen and
    // reproduced.
    ASSERT_EQ(problem, "") << "mutant " << mutant << ":\n" << m;
  }
}

}  // namespace
