#pragma once
// Message boxes. A box without a title of its own carries the program's title,
// "Zelo Bridge Backwater V2". Installed as the runtime's Notifier (see
// Messages::InstallAsNotifier), it also shows the core's messages.
#include <memory>
#include <string>

#include "platform/Services.h"
#include "runtime/Notifier.h"

class QMessageBox;
class QWidget;

class Messages : public rt::Notifier {
 public:
  // Shows a box through the installed services; an empty title means the program's title.
  static MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OKOnly,
                          const std::string& title = "", MsgIcon icon = MsgIcon::None);
  // An OK box.
  static void Show(const std::string& text, const std::string& title = "");
  // A Yes/No box with No as the default button; true when the user chose Yes.
  static bool AskYesNo(const std::string& text, const std::string& title = "");
  // The title a box shows for the title it was given.
  static std::string EffectiveTitle(const std::string& title);

  // Builds (does not show) the real box: buttons, default button, icon, title.
  static std::unique_ptr<QMessageBox> BuildBox(const std::string& text, MsgButtons buttons,
                                               const std::string& title, MsgIcon icon,
                                               QWidget* parent = nullptr);

  // rt::Notifier: the core's OK boxes, and the busy pointer put back before them.
  void ShowMessage(const std::string& text, const std::string& title) override;
  void RestorePointer() override;

  // Makes one program-wide Messages the runtime's notifier (called at start-up).
  static void InstallAsNotifier();
};
