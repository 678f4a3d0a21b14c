#pragma once
// Project and export files are Windows-1252 text; inside the program text is UTF-8.
#include <string>
#include <string_view>

namespace rt {

// Each byte to its character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// Each character to its byte; a character the code page lacks (or broken
// UTF-8) becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace rt
