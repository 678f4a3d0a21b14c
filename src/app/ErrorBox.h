#pragma once
// How a menu, button or dialog handler ends on a failure: it catches every
// failure, shows one box in the wording its window uses, and the program goes
// on. No exception ever leaves a Qt slot.
#include <functional>
#include <string>

namespace app {

enum class ErrorStyle {
  kNumberFirst,         // "Error Number: <n>, <description>", titled "ERROR"
  kDescriptionFirst,    // "<description>, <n>", no title of its own
  kDescriptionTitled,   // "<description>, <n>", titled "ERROR"
  kDescriptionNumber,   // "<description>, Error Number: <n>", no title of its own
  kPlainNumberFirst,    // "<n>, <description>", no title of its own
};

struct ErrorInfo {
  int number = 0;
  std::string description;
};

// The failure being handled; call only inside a catch block.
ErrorInfo CurrentError();

// The box text and title of a failure in a given style.
void ErrorBoxText(ErrorStyle style, const ErrorInfo& e, std::string& text, std::string& title);

void ShowError(ErrorStyle style, const ErrorInfo& e);

// Shows the box for the failure being handled; call only inside a catch block.
void ShowCurrentError(ErrorStyle style);

// Runs body; a failure ends it with onFailure (e.g. putting the pointer back),
// then the box, then afterBox (e.g. a window the user is to see once the box
// has been read). Returns false when body failed.
bool Guarded(ErrorStyle style, const std::function<void()>& body, const std::function<void()>& onFailure = {},
             const std::function<void()>& afterBox = {});

}  // namespace app
