#pragma once
// The site identification printed on plot pages. It lives in the site window of
// the application shell, which sits above the plots; the shell installs its two
// routines here at start-up so that every plot reads the texts at the moment it
// prints. Until they are installed the plots print the labels with empty values.
#include <array>
#include <functional>
#include <string>

namespace PlotSite {

using LineSource = std::function<std::string()>;
using HeaderSource = std::function<std::array<std::string, 6>()>;

// line: the one-line site label (date, project number, county, over);
// header: the six labelled texts "Date: ...", "  County: ...", "  Design No.: ...",
// "  Project: ...", "  By: ...", "  Over: ...". An empty function removes a source.
void Install(LineSource line, HeaderSource header);

std::string Line();
std::array<std::string, 6> HeaderTexts();

}  // namespace PlotSite
