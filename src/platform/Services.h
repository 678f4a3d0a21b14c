#pragma once
// The one seam between the program and the desktop's modal and system services:
// message boxes, file dialogs, the clipboard, the desktop work area and today's
// date. The program calls them through Messages, FileDialogs, Clipboard and
// WorkArea(); those call the installed Services. At start-up the real Qt
// services are in place; a test installs a TestServices with ScopedServices,
// scripts its answers and reads what was shown. No test ever blocks on a box.
#include <deque>
#include <string>
#include <vector>

#include "runtime/Text.h"

// Buttons of a message box (the numbers are the platform's usual constants).
enum class MsgButtons { OKOnly = 0, YesNo = 4 };
// The button the user pressed.
enum class MsgResult { OK = 1, Yes = 6, No = 7 };
// The icon of a message box; most of the program's boxes have none.
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };

// A rectangle in twips: the desktop work area and window places.
struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// What an open or save dialog is asked for.
struct FileDialogRequest {
  std::string title;          // dialog caption; empty gives the platform's
  std::string filter;         // "Desc(*.ext)|*.ext|All Files(*.*)|*.*"
  int filterIndex = 1;        // 1-based pair of the filter chosen first
  std::string initialDir;     // folder shown first; empty: the last one used
  std::string fileName;       // name proposed (save) or preselected (open)
  std::string defaultExt;     // without dot, added when the typed name has none ("pdf")
  bool overwritePrompt = false;  // save: ask before replacing an existing file
  bool fileMustExist = false;    // open: only an existing file can be chosen
};

class Services {
 public:
  virtual ~Services() = default;

  // Shows a message box and returns the button pressed. `title` is never empty
  // here: Messages puts the program's title in place of a missing one. A Yes/No
  // box has No as its default button.
  virtual MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                                   MsgIcon icon) = 0;
  // The chosen file's full path, or "" when the user cancelled.
  virtual std::string OpenFileName(const FileDialogRequest& request) = 0;
  virtual std::string SaveFileName(const FileDialogRequest& request) = 0;
  // Clipboard text. Each raises rt::RuntimeFailure (521, "Can't open Clipboard")
  // when the clipboard cannot be used. Reading gives "" when it holds no text.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void ClearClipboard() = 0;
  // The desktop area not taken by task bars and panels, in twips.
  virtual TwipsRect WorkArea() = 0;
  virtual rt::Date Today() = 0;

  // The services in use (the real Qt services unless a test installed others).
  static Services& Current();
  // Installs s (not owned); nullptr puts the real services back.
  static void Install(Services* s);
};

// The real services over Qt's dialogs, clipboard and screens. On the offscreen
// platform a box answers with its default button and a dialog is cancelled
// at once (written to stderr), so nothing ever waits for a user who is not there.
class QtServices : public Services {
 public:
  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override;
  std::string OpenFileName(const FileDialogRequest& request) override;
  std::string SaveFileName(const FileDialogRequest& request) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void ClearClipboard() override;
  TwipsRect WorkArea() override;
  rt::Date Today() override;
};

// The test double: records every box and dialog, answers from scripts.
class TestServices : public Services {
 public:
  struct ShownMessage {
    std::string text;
    std::string title;  // the title as shown ("Zelo Bridge Backwater V2" for an untitled box)
    MsgButtons buttons;
    MsgIcon icon;
    MsgResult answer;
  };
  struct DialogCall {
    bool save;
    FileDialogRequest request;
    std::string answer;
  };

  // Scripted answers, taken in order; with none left a box answers with its
  // default button (OK, or No for Yes/No).
  std::deque<MsgResult> answers;
  // Scripted file names, taken in order; with none left a dialog is cancelled ("").
  std::deque<std::string> fileNames;
  // The clipboard's text; when clipboardFails is set every clipboard call raises 521.
  std::string clipboard;
  bool clipboardFails = false;
  TwipsRect workArea{0, 0, 28800, 15600};
  rt::Date today{2024, 6, 15};

  std::vector<ShownMessage> messages;
  std::vector<DialogCall> dialogs;

  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override;
  std::string OpenFileName(const FileDialogRequest& request) override;
  std::string SaveFileName(const FileDialogRequest& request) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void ClearClipboard() override;
  TwipsRect WorkArea() override { return workArea; }
  rt::Date Today() override { return today; }
};

// Installs services for the lifetime of the scope and puts the previous ones back.
class ScopedServices {
 public:
  explicit ScopedServices(Services& s);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services* previous_;
};

// Shorthands for the program.
TwipsRect WorkArea();
rt::Date Today();
