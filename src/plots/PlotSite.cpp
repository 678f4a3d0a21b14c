/*
 * Supplies the site texts for printed plots from the installed functions when they are set, else
 * from the site identification modules.
 */
#include "plots/PlotSite.h"

#include <vector>

#include "model/modSiteID.h"
#include "model/modTools.h"

namespace PlotSite {

namespace {
LineSource& LineFn() {
  // The function-local statics start empty, so Line and HeaderTexts fall back to the site
  // identification until Install sets them.
  static LineSource fn;
  return fn;
}
HeaderSource& HeaderFn() {
  static HeaderSource fn;
  return fn;
}
}  // namespace

void Install(LineSource line, HeaderSource header) {
  LineFn() = std::move(line);
  HeaderFn() = std::move(header);
}

std::string Line() { return LineFn() ? LineFn()() : modSiteID::GetSiteIDLine(); }

std::array<std::string, 6> HeaderTexts() {
  if (HeaderFn()) return HeaderFn()();
  std::vector<std::string> texts;
  modTools::GetSiteIDHeaderTexts(texts);
  std::array<std::string, 6> out;
  // At most six texts are copied; extras are dropped and missing ones stay empty.
  for (size_t i = 0; i < out.size() && i < texts.size(); ++i) out[i] = texts[i];
  return out;
}

}  // namespace PlotSite
