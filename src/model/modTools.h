#pragma once
// Small routines that the windows, plots and reports share.
#include <string>
#include <vector>

#include "model/modSiteID.h"

namespace modTools {

// "v2.0.0" for this release.
std::string GetVersionString();

// A text made safe for the project file, whose quoted texts cannot hold a
// double quote: empty or blank-only text becomes empty; otherwise every double
// quote becomes two apostrophes and the blanks at the ends stay.
std::string ReplaceDoubleQuotes(const std::string& text);

// Multiplies two numbers typed as text. On success sets product, its general
// text and success = true; a text that is not numeric leaves product and
// productText untouched with success = false. The texts are not trimmed here.
void MultiplyTextValues(const std::string& first, const std::string& second, std::string& productText,
                        double& product, bool& success);

// Rounded axis limits for the data range [dataMin, dataMax]: a step of 1, 2 or
// 5 times a power of ten, the number of intervals and the label decimals.
// The limits are found by stepping, so the drift of repeated additions is part
// of the result. A range that is empty, reversed or not finite still gives a
// usable axis, promptly.
void GetAxisScale(double dataMin, double dataMax, double& axisMin, double& axisMax, long& intervals,
                  long& decimals);

// The site identification as six labelled texts, printed one after another on
// one line: "Date: ...", "  County: ...", "  Design No.: ...", "  Project: ...",
// "  By: ...", "  Over: ...". Whatever texts held before is discarded.
void GetSiteIDHeaderTexts(std::vector<std::string>& texts);
void GetSiteIDHeaderTexts(const modSiteID::SiteIDValues& v, std::vector<std::string>& texts);

}  // namespace modTools
