#pragma once
// How the core shows its few message boxes without knowing any window. The
// platform layer installs an implementation that shows real boxes; tests
// install a RecordingNotifier.
#include <string>
#include <vector>

namespace rt {

// The title a message box carries when it has none of its own.
inline constexpr const char* kAppTitle = "Zelo Bridge Backwater V2";

class Notifier {
 public:
  virtual ~Notifier() = default;
  // An OK box; an empty title means the program's title.
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // Puts the mouse pointer back to the normal arrow before a box is shown.
  virtual void RestorePointer() {}
};

// The installed notifier; a silent one that writes to stderr until one is installed.
Notifier& GetNotifier();
// Installs n (not owned); nullptr goes back to the default.
void SetNotifier(Notifier* n);

void ShowMessage(const std::string& text, const std::string& title = "");

// Keeps every message shown while it is installed.
class RecordingNotifier : public Notifier {
 public:
  struct Message {
    std::string text;
    std::string title;
  };
  void ShowMessage(const std::string& text, const std::string& title) override {
    messages.push_back({text, title});
  }
  void RestorePointer() override { ++pointerRestores; }
  std::vector<Message> messages;
  int pointerRestores = 0;
};

// Installs a notifier for the lifetime of the scope and puts the previous one back.
class ScopedNotifier {
 public:
  explicit ScopedNotifier(Notifier& n);
  ~ScopedNotifier();
  ScopedNotifier(const ScopedNotifier&) = delete;
  ScopedNotifier& operator=(const ScopedNotifier&) = delete;

 private:
  Notifier* previous_;
};

}  // namespace rt
