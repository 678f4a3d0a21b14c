/*
 * Keeps one current notifier for the whole process. A file-local notifier that writes to stderr
 * serves until SetNotifier or a ScopedNotifier installs another, and the free ShowMessage forwards
 * to whichever one is current.
 */
#include "runtime/Notifier.h"

#include <iostream>

namespace rt {
namespace {

class StderrNotifier : public Notifier {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override {
    std::cerr << (title.empty() ? kAppTitle : title) << ": " << text << '\n';
  }
};

StderrNotifier gDefault;
Notifier* gCurrent = &gDefault;

}  // namespace

Notifier& GetNotifier() { return *gCurrent; }
void SetNotifier(Notifier* n) { gCurrent = n ? n : &gDefault; }
void ShowMessage(const std::string& text, const std::string& title) { gCurrent->ShowMessage(text, title); }

// Each scope restores the pointer it saw when it began, not the default, so scopes must end in the
// reverse order of their creation.
ScopedNotifier::ScopedNotifier(Notifier& n) : previous_(gCurrent) { gCurrent = &n; }
ScopedNotifier::~ScopedNotifier() { gCurrent = previous_; }

}  // namespace rt
