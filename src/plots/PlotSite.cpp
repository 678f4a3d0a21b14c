#include "plots/PlotSite.h"

namespace PlotSite {

namespace {
LineSource& LineFn() {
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

std::string Line() { return LineFn() ? LineFn()() : std::string(", , , "); }

std::array<std::string, 6> HeaderTexts() {
  if (HeaderFn()) return HeaderFn()();
  return {"Date: ", "  County: ", "  Design No.: ", "  Project: ", "  By: ", "  Over: "};
}

}  // namespace PlotSite
