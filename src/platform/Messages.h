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

  // The width in pixels a box needs for its frame to show the whole title: the
  // title in the bold face title bars use, beside the window's icon and its
  // three buttons. No wider than the desktop work area.
  static int TitleRoom(const std::string& title);

  // Builds (does not show) the real box: buttons, default button, icon, title.
  // It is at least TitleRoom wide: the platform's own box is sized for its text,
  // and a short message left its title cut ("Zelo Br... ater V2").
  static std::unique_ptr<QMessageBox> BuildBox(const std::string& text, MsgButtons buttons,
                                               const std::string& title, MsgIcon icon,
                                               QWidget* parent = nullptr);

  // rt::Notifier: the core's OK boxes, and the busy pointer put back before them.
  void ShowMessage(const std::string& text, const std::string& title) override;
  void RestorePointer() override;

  // Makes one program-wide Messages the runtime's notifier (called at start-up).
  static void InstallAsNotifier();
};
