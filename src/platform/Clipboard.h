#pragma once
// The clipboard's text, through the installed services. Every call raises
// rt::RuntimeFailure (521, "Can't open Clipboard") when the clipboard cannot be
// used, so a handler reports it like any other failure.
#include <string>

namespace Clipboard {

std::string GetText();  // "" when the clipboard holds no text
void SetText(const std::string& text);
void Clear();

}  // namespace Clipboard
