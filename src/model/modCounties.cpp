/*
 * Holds the county table as a 1-based list of number and name records built from a fixed
 * alphabetical name array. LoadCounties must run before CountyName is asked, since the list is
 * empty until then, and NumCounties reports 0 until the first load.
 */
#include "model/modCounties.h"

#include "runtime/List1.h"

namespace modCounties {

namespace {

// The counties of Iowa, the state whose flood-frequency regression the program
// carries, in alphabetical order.
constexpr const char* kNames[] = {
    "Adair",      "Adams",      "Allamakee",    "Appanoose",   "Audubon",       "Benton",     "Black Hawk",
    "Boone",      "Bremer",     "Buchanan",     "Buena Vista", "Butler",        "Calhoun",    "Carroll",
    "Cass",       "Cedar",      "Cerro Gordo",  "Cherokee",    "Chickasaw",     "Clarke",     "Clay",
    "Clayton",    "Clinton",    "Crawford",     "Dallas",      "Davis",         "Decatur",    "Delaware",
    "Des Moines", "Dickinson",  "Dubuque",      "Emmet",       "Fayette",       "Floyd",      "Franklin",
    "Fremont",    "Greene",     "Grundy",       "Guthrie",     "Hamilton",      "Hancock",    "Hardin",
    "Harrison",   "Henry",      "Howard",       "Humboldt",    "Ida",           "Iowa",       "Jackson",
    "Jasper",     "Jefferson",  "Johnson",      "Jones",       "Keokuk",        "Kossuth",    "Lee",
    "Linn",       "Louisa",     "Lucas",        "Lyon",        "Madison",       "Mahaska",    "Marion",
    "Marshall",   "Mills",      "Mitchell",     "Monona",      "Monroe",        "Montgomery", "Muscatine",
    "O'Brien",    "Osceola",    "Page",         "Palo Alto",   "Plymouth",      "Pocahontas", "Polk",
    "Pottawattamie", "Poweshiek", "Ringgold",   "Sac",         "Scott",         "Shelby",     "Sioux",
    "Story",      "Tama",       "Taylor",       "Union",       "Van Buren",     "Wapello",    "Warren",
    "Washington", "Wayne",      "Webster",      "Winnebago",   "Winneshiek",    "Woodbury",   "Worth",
    "Wright",
};
constexpr int32_t kCount = 99;
// Keeps the name array and the count in step at compile time; a name added or dropped without
// changing kCount stops the build.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kCount);

rt::List1<CountyRecord> mCounties;
int32_t mNumCounties = 0;

}  // namespace

void LoadCounties() {
  mNumCounties = kCount;
  // Clearing first makes a second load rebuild the same 99 records instead of appending a second
  // set.
  mCounties.Clear();
  // Numbers run 1..99 and match the list index while the array is 0-based: k = 7 takes kNames[6],
  // Black Hawk.
  for (int32_t k = 1; k <= mNumCounties; ++k) mCounties.Add(CountyRecord{k, kNames[k - 1]});
}

int32_t NumCounties() { return mNumCounties; }

std::string CountyName(int32_t index) {
  // Only the lower bound is tested here; an index above the count is left to List1::at.
  if (index < 1) rt::Fail(rt::kSubscriptOutOfRange);
  return mCounties.at(index).Name;
}

}  // namespace modCounties
