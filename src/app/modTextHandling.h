#pragma once
// Splitting a typed multi-line text into lines and wrapping one line to a
// printed width. A line list is 1-based: slot 0 is a placeholder never printed.
#include <functional>
#include <string>

#include "runtime/List1.h"

namespace modTextHandling {

using LineList = rt::List1<std::string>;

// The width of a text in the current font, in twips.
using TextWidthFn = std::function<double(const std::string&)>;

// Line feeds are dropped, a tab becomes 10 blanks, every carriage return ends a
// line, and trailing lines that are blank are dropped. A text that is blank
// after trimming gives no line.
void SplitTextLines(const std::string& text, LineList& lines);

// Breaks a line into printed pieces no wider than width: after the last blank
// or comma that fits, and inside a word that has none (at the last character
// that fits, at least one character a piece, so wrapping always ends). Trailing
// blanks go; a blank line gives one piece of a single blank.
void WrapTextLine(float width, const std::string& line, LineList& pieces, const TextWidthFn& textWidth);

}  // namespace modTextHandling
