#pragma once
// The fixed county table that the site identification window offers: 99
// counties in alphabetical order, stored in mixed case. Filled once at
// start-up and never changed.
#include <cstdint>
#include <string>

namespace modCounties {

struct CountyRecord {
  int32_t Number = 0;
  std::string Name;
};

// Fills the table; calling it again refills it the same way.
void LoadCounties();

// 99 once loaded, 0 before.
int32_t NumCounties();

// The name of record index (1..NumCounties()); any other index raises
// Subscript out of range (9).
std::string CountyName(int32_t index);

}  // namespace modCounties
