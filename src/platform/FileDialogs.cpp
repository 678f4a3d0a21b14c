/*
 * Turns the program's pipe-separated filters into Qt's filter strings, asks before replacing a
 * file written under another name than the dialog confirmed, and passes the dialogs themselves to
 * the installed services. Split feeds Pairs, which formats each pair through QtPair.
 */
#include "platform/FileDialogs.h"

#include <QFileInfo>
#include <QString>
#include <vector>

#include "platform/Messages.h"

namespace FileDialogs {
namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty string gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return parts;
}

// One pair as Qt writes it: "Desc (*.a *.b)". Qt reads the patterns from the
// parentheses, so the description loses any of its own and the pattern list is
// appended; "*.*" becomes "*".
std::string QtPair(const std::string& desc, const std::string& patterns) {
  // Example: "Text(*.txt)" with "*.txt; *.log" gives "Text (*.txt *.log)"; a pattern list that
  // trims to nothing becomes "*".
  std::string d = desc;
  const size_t paren = d.find('(');
  if (paren != std::string::npos) d = d.substr(0, paren);
  while (!d.empty() && d.back() == ' ') d.pop_back();
  std::string list;
  for (std::string p : Split(patterns, ';')) {
    while (!p.empty() && p.front() == ' ') p.erase(p.begin());
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.empty()) continue;
    if (p == "*.*") p = "*";
    if (!list.empty()) list += ' ';
    list += p;
  }
  if (list.empty()) list = "*";
  return d + " (" + list + ")";
}

std::vector<std::string> Pairs(const std::string& filter) {
  std::vector<std::string> out;
  if (filter.empty()) return out;
  const auto parts = Split(filter, '|');
  // Parts go in twos, so an odd last part has no partner and is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back(QtPair(parts[i], parts[i + 1]));
  return out;
}

}  // namespace

std::string ToQtFilter(const std::string& filter) {
  std::string out;
  for (const auto& p : Pairs(filter)) {
    if (!out.empty()) out += ";;";
    out += p;
  }
  return out;
}

std::string QtFilterAt(const std::string& filter, int index) {
  const auto pairs = Pairs(filter);
  // The index is 1-based: with two pairs, 1 and 2 return text while 0 and 3 return "".
  if (index < 1 || index > static_cast<int>(pairs.size())) return "";
  return pairs[index - 1];
}

bool ConfirmReplace(const std::string& confirmed, const std::string& written) {
  const QFileInfo file(QString::fromStdString(written));
  // No question is needed when the dialog already confirmed this very name or nothing exists there
  // yet.
  if (written == confirmed || !file.exists()) return true;
  // In the words of the dialog's own question.
  return Messages::MsgBox(file.fileName().toStdString() + " already exists.\nDo you want to replace it?",
                          MsgButtons::YesNo, "Confirm Save As", MsgIcon::Exclamation) == MsgResult::Yes;
}

std::string ShowOpen(const FileDialogRequest& request) { return Services::Current().OpenFileName(request); }
std::string ShowSave(const FileDialogRequest& request) { return Services::Current().SaveFileName(request); }

}  // namespace FileDialogs
