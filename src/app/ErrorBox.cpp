/*
 * Turns any failure into one numbered, described message box. CurrentError rethrows the exception
 * in flight and maps its type to a number and text, and ErrorBoxText words them by style.
 * ShowError shows the box and swallows any failure of its own. Guarded wraps a handler body and,
 * on failure, runs onFailure, then the box, then afterBox, in that order.
 */
#include "app/ErrorBox.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace app {

// Rethrowing the active exception lets the catch clauses below sort it by type, most specific
// first; called with no exception being handled, a bare throw calls std::terminate.
ErrorInfo CurrentError() {
  try {
    throw;
  } catch (const rt::RuntimeFailure& f) {
    return {f.number, f.description};
  } catch (const std::bad_alloc&) {
    return {7, "Out of memory"};
  } catch (const std::out_of_range&) {
    return {rt::kSubscriptOutOfRange, rt::FailureDescription(rt::kSubscriptOutOfRange)};
  } catch (const std::exception& e) {
    // Any other standard exception keeps its own what() text under the invalid-procedure-call
    // number.
    return {rt::kInvalidProcedureCall, e.what()};
  } catch (...) {
    return {rt::kInvalidProcedureCall, rt::FailureDescription(rt::kInvalidProcedureCall)};
  }
}

void ErrorBoxText(ErrorStyle style, const ErrorInfo& e, std::string& text, std::string& title) {
  const std::string n = std::to_string(e.number);
  // The title is cleared first so that the styles setting none leave it empty rather than keeping
  // a stale title.
  title.clear();
  switch (style) {
    case ErrorStyle::kNumberFirst:
      text = "Error Number: " + n + ", " + e.description;
      title = "ERROR";
      break;
    case ErrorStyle::kDescriptionFirst: text = e.description + ", " + n; break;
    case ErrorStyle::kDescriptionTitled:
      text = e.description + ", " + n;
      title = "ERROR";
      break;
    case ErrorStyle::kDescriptionNumber: text = e.description + ", Error Number: " + n; break;
    case ErrorStyle::kPlainNumberFirst: text = n + ", " + e.description; break;
  }
}

void ShowError(ErrorStyle style, const ErrorInfo& e) {
  std::string text, title;
  ErrorBoxText(style, e, text, title);
  try {
    rt::ShowMessage(text, title);
  } catch (...) {
    // A box that cannot be shown must not take the program down with it.
  }
}

void ShowCurrentError(ErrorStyle style) { ShowError(style, CurrentError()); }

namespace {
// A failure's own clean-up must not raise a second box or leave the handler.
void RunQuietly(const std::function<void()>& f) {
  // An empty function object, the default for both clean-up steps, is skipped.
  if (!f) return;
  try {
    f();
  } catch (...) {
  }
}
}  // namespace

bool Guarded(ErrorStyle style, const std::function<void()>& body, const std::function<void()>& onFailure,
             const std::function<void()>& afterBox) {
  try {
    body();
    return true;
  } catch (...) {
    // The failure is read before the clean-up runs, so the box reports body's failure and not
    // anything onFailure raises.
    const ErrorInfo e = CurrentError();
    RunQuietly(onFailure);
    ShowError(style, e);
    RunQuietly(afterBox);
    return false;
  }
}

}  // namespace app
