/*
 * Forwards each clipboard call to the currently installed services, keeping no state of its own.
 */
#include "platform/Clipboard.h"

#include "platform/Services.h"

namespace Clipboard {

std::string GetText() { return Services::Current().ClipboardText(); }
void SetText(const std::string& text) { Services::Current().SetClipboardText(text); }
void Clear() { Services::Current().ClearClipboard(); }

}  // namespace Clipboard
