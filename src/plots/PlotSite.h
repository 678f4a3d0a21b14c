#pragma once
// The site identification printed on plot pages: the site label of
// modSiteID::GetSiteIDLine and the six texts of modTools::GetSiteIDHeaderTexts,
// read at the moment a plot prints. Tests may install fixed texts instead.
#include <array>
#include <functional>
#include <string>

namespace PlotSite {

using LineSource = std::function<std::string()>;
using HeaderSource = std::function<std::array<std::string, 6>()>;

// line: the one-line site label (date, project number, county, over);
// header: the six labelled texts "Date: ...", "  County: ...", "  Design No.: ...",
// "  Project: ...", "  By: ...", "  Over: ...". An empty function goes back to
// the site identification itself.
void Install(LineSource line, HeaderSource header);

std::string Line();
std::array<std::string, 6> HeaderTexts();

}  // namespace PlotSite
