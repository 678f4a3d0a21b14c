#include "app/modTextHandling.h"

#include "runtime/Text.h"

namespace modTextHandling {

void SplitTextLines(const std::string& text, LineList& lines) {
  lines.Clear();
  if (rt::Trim(text).empty()) return;
  std::string t;
  t.reserve(text.size());
  for (char c : text) {
    if (c == '\n') continue;
    if (c == '\t') t.append(10, ' ');
    else t.push_back(c);
  }
  size_t start = 0;
  for (size_t cr = t.find('\r'); cr != std::string::npos; cr = t.find('\r', start)) {
    lines.Add(t.substr(start, cr - start));
    start = cr + 1;
  }
  if (start < t.size()) lines.Add(t.substr(start));
  while (lines.Count() > 0 && rt::Trim(lines[lines.Count()]).empty()) lines.Resize(lines.Count() - 1);
}

void WrapTextLine(float width, const std::string& line, LineList& pieces, const TextWidthFn& textWidth) {
  pieces.Clear();
  std::string rest = rt::RTrim(line);
  if (rt::Trim(rest).empty()) {
    pieces.Add(" ");
    return;
  }
  size_t j = 1;
  while (j <= rest.size()) {
    if (textWidth(rest.substr(0, j)) > width) {
      // Break after the last blank or comma among the first j characters.
      size_t cut = rest.find_last_of(" ,", j - 1);
      size_t len = cut == std::string::npos ? 0 : cut + 1;
      // No blank or comma: break the word after its last character that fits
      // (a single character when not even one fits), so every piece has text.
      if (len == 0) len = j > 1 ? j - 1 : 1;
      pieces.Add(rest.substr(0, len));
      if (len >= rest.size()) return;
      rest.erase(0, len);
      j = 1;
    } else {
      ++j;
    }
  }
  if (!rest.empty()) pieces.Add(rest);
}

}  // namespace modTextHandling
