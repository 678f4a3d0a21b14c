#pragma once
// Open and save dialogs. Filters come in the program's form
// "Zelo Bridge Backwater(*.qvx)|*.qvx|All Files(*.*)|*.*": pairs of a
// description and a pattern (several patterns separated by ";"). Both return
// the chosen path, or "" when the user cancelled.
#include <string>

#include "platform/Services.h"

namespace FileDialogs {

std::string ShowOpen(const FileDialogRequest& request);
std::string ShowSave(const FileDialogRequest& request);

// The dialog asks before replacing the file it returns, but the program may
// write another name (the chosen one trimmed of stray blanks, ".pdf" added).
// When `written` differs from `confirmed` and names an existing file, the
// user is asked here, as the dialog would have: Yes/No, No the default, the
// file named. True: the write may go on.
bool ConfirmReplace(const std::string& confirmed, const std::string& written);

// The same filter in Qt's form: "Desc (*.ext);;All Files (*)" -- "*.*" becomes
// "*" so that names without an extension show too. A malformed filter (odd
// number of parts) drops its last, unpaired part.
std::string ToQtFilter(const std::string& filter);
// The Qt filter text of the 1-based pair `index`, or "" when out of range.
std::string QtFilterAt(const std::string& filter, int index);

}  // namespace FileDialogs
