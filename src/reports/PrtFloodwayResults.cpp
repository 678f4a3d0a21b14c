/*
 * Prints the floodway results as one landscape report. It fills a table layout with a fixed
 * margin, caption width, column width, font size and the 26 captions, and checks the columns
 * against that layout before any output. It then prints the report top, the computation options
 * line and the results table in that order. Last comes the note, one line at a time from the
 * margin, and the document is ended.
 */
#include "reports/PrtFloodwayResults.h"

#include "platform/Surface.h"
#include "runtime/Text.h"

namespace PrtFloodwayResults {

namespace {
// The left margin in twips, shared by the layout, the report top, the options line and every note
// line so that all of them start at the same x.
constexpr float kMargin = 1500;
}

const std::vector<std::string>& Captions() {
  static const std::vector<std::string> captions{
      "Return Period", "Design Q", "Natural Stage", "Natural Depth", "Q-L", "Q-CH", "Q-R", "Q-Chk", "Q-OB",
      "Q-L OB%", "Q-R OB%", "WS Rise", "Encroachment Stage", "Q-CH'", "Q-OB'", "Q-L'", "Q-R'", "Q-L' OB%",
      "Q-R' OB%", "Q'-Chk", "Left Encroachment Limit", "Q-L' Calc.", "Right Encroachment Limit", "Q-R' Calc.",
      "Left Floodway Width", "Right Floodway Width"};
  return captions;
}

// Joins the four option texts in their fixed order (mode, rise, left station, right station); an
// empty text leaves a blank after its label.
std::string OptionsLine(const Options& o) {
  return "Mode: " + o[0] + ",  Allowable Rise: " + o[1] + ",   Manual Left Encroachment Station: " + o[2] +
         ",   Manual Right Encroachment Station: " + o[3];
}

void PrintFloodwayResults(Surface& p, const modPrtResultsTable::ResultColumns& columns, const Options& options,
                          const std::string& note, const modSiteID::SiteIDValues& site) {
  modPrtResultsTable::Layout layout;
  layout.margin = kMargin;
  layout.captionWidth = 2500;
  layout.columnWidth = 1200;
  layout.fontSize = 11;
  layout.captions = Captions();
  // Runs before the guard is made and before anything is drawn on p.
  modPrtResultsTable::CheckColumns(layout, columns);
  AbandonOnFailure guard(p);
  modPrtResultsTable::PrintReportTop(p, Surface::kLandscape, kTitle, kMargin,
                                     modPrtResultsTable::AfterTitle::kNothing, site);
  p.setCurrentX(kMargin);
  p.Print(OptionsLine(options));
  p.setCurrentY(p.CurrentY() + 50);
  modPrtResultsTable::PrintResultsTable(p, layout, columns);
  // A note that is empty or only whitespace prints nothing, not even the 100-twip gap.
  if (!rt::Trim(note).empty()) {
    p.setCurrentY(p.CurrentY() + 100);
    // Every line of the note starts at the margin.
    std::string rest = note;
    // Splits on CR, LF or CRLF, and CRLF counts as one break. For example, "a\r\nb\nc" prints a
    // and b here and leaves c for the tail, while "\n\n" still yields an empty line between the
    // two breaks.
    for (size_t at; (at = rest.find_first_of("\r\n")) != std::string::npos;) {
      p.setCurrentX(kMargin);
      p.Print(rest.substr(0, at));
      const size_t skip = rest.compare(at, 2, "\r\n") == 0 ? 2 : 1;
      rest.erase(0, at + skip);
    }
    // This is the text after the last break, or the whole note when it has no break; a note ending
    // in a break leaves nothing here.
    if (!rest.empty()) {
      p.setCurrentX(kMargin);
      p.Print(rest);
    }
  }
  p.EndDoc();
}

}  // namespace PrtFloodwayResults
