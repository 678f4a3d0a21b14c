/*
 * Draws the site sheet on a Surface in twips, from top to bottom, with each part moving CurrentY
 * down for the next. PrintSiteID sets the scale, orientation and font, and stores the comment wrap
 * width in file state, before calling the parts in order and ending the document. On any throw it
 * abandons the surface and shows the error it captured. The overload without arguments names the
 * printer job only when nothing is already printing, and reads the values from modSiteID's current
 * source.
 */
#include "app/modPrintSiteID.h"

#include "app/ErrorBox.h"
#include "app/modTextHandling.h"
#include "platform/PrinterSurface.h"
#include "platform/Surface.h"
#include "runtime/Text.h"

namespace modPrintSiteID {

namespace {
// Reset by PrintSiteID on each call; the parts read it.
float mLeftMargin = 1440;
// The page width less the 1440 left margin and 1000 on the right; it stays 0 until PrintSiteID
// first runs.
float mTextWidth = 0;

constexpr const char* kTitle = "ZELO BRIDGE BACKWATER HYDRAULICS";
constexpr const char* kSheetName = "Site Identification";  // the job's name: the PDF's title and file name

void Down(Surface& p, double twips) { p.setCurrentY(p.CurrentY() + twips); }

// Every label ends, and every value begins, at this column.
double ValueColumn(Surface& p) { return mLeftMargin + 100 + p.TextWidth("PROJECT NUMBER:"); }

void LabelledRow(Surface& p, double column, const std::string& label, const std::string& value) {
  // Labels end at the column: a label 900 twips wide starts 900 twips left of it, so its value
  // begins on the column.
  p.setCurrentX(column - p.TextWidth(label));
  p.Print(label + value);
  Down(p, 30);
}

void Heading(Surface& p, const std::string& text) {
  p.setCurrentX(mLeftMargin);
  p.Print(text);
  Down(p, 40);
  // The underline runs 50 twips beyond the end of the heading text.
  p.Line(mLeftMargin, p.CurrentY(), mLeftMargin + p.TextWidth(text) + 50, p.CurrentY());
  Down(p, 100);
}
}  // namespace

void PrintSiteIDTitle(Surface& p) {
  p.setFontSize(12);
  p.setFontBold(true);
  p.setCurrentX(mLeftMargin);
  p.setCurrentY(1000);
  p.Print(kTitle);
  p.setFontSize(11);
  p.setFontBold(false);
}

void PrintSiteIDBlock(Surface& p, const modSiteID::SiteIDValues& v) {
  using namespace modSiteID;
  const double column = ValueColumn(p);
  LabelledRow(p, column, "DATE: ", DateText(v));
  LabelledRow(p, column, "COUNTY: ", v.county);
  LabelledRow(p, column, "FILE NUMBER: ", rt::Trim(v.texts[kFileNumber]));
  LabelledRow(p, column, "DESIGN NUMBER: ", rt::Trim(v.texts[kDesignNumber]));
  LabelledRow(p, column, "PROJECT NUMBER: ", rt::Trim(v.texts[kProjectNumber]));
  LabelledRow(p, column, "DESIGNED BY: ", rt::Trim(v.texts[kDesigner]));
  LabelledRow(p, column, "OVER: ", rt::Trim(v.texts[kOver]));
}

void PrintLegalDescription(Surface& p, const modSiteID::SiteIDValues& v) {
  using namespace modSiteID;
  const double column = ValueColumn(p);
  p.setCurrentX(mLeftMargin);
  p.Print("LEGAL DESCRIPTION");
  Down(p, 80);
  LabelledRow(p, column, "QUARTER: ", rt::Trim(v.texts[kQuarter]));
  LabelledRow(p, column, "SECTION: ", rt::Trim(v.texts[kSection]));
  LabelledRow(p, column, "TOWNSHIP: ", rt::Trim(v.texts[kTownship]));
  LabelledRow(p, column, "RANGE: ", rt::Trim(v.texts[kRange]));
}

void PrintSiteIDComments(Surface& p, const modSiteID::SiteIDValues& v) {
  // Comments made only of blanks print nothing, not even the heading.
  if (rt::Trim(v.comments).empty()) return;
  // A page break is considered once a line ends more than 1000 twips above the page's bottom edge.
  const double bottom = p.ScaleHeight() - 1000;
  Heading(p, "COMMENTS");

  modTextHandling::LineList lines, pieces, all;
  modTextHandling::SplitTextLines(v.comments, lines);
  const auto width = [&p](const std::string& s) { return p.TextWidth(s); };
  for (const std::string& line : lines) {
    // Each source line is wrapped to mTextWidth by the surface's own text widths, and all pieces
    // are gathered into one list indexed from 1.
    modTextHandling::WrapTextLine(mTextWidth, line, pieces, width);
    for (const std::string& piece : pieces) all.Add(piece);
  }
  const long n = all.Count();
  for (long k = 1; k <= n; ++k) {
    p.setCurrentX(mLeftMargin);
    p.Print(all[k]);
    // The k < n test keeps a continuation page from starting after the last line.
    if (p.CurrentY() > bottom && k < n) {
      p.NewPage();
      PrintSiteIDTitle(p);
      Down(p, 200);
      Heading(p, "COMMENTS(continued)");
    }
  }
}

void PrintSiteID(Surface& p, const modSiteID::SiteIDValues& v) {
  try {
    mLeftMargin = 1440;
    p.setScaleMode(Surface::kTwips);
    p.setOrientation(Surface::kPortrait);
    p.setFontName("Times New Roman");
    p.setFontSize(11);
    p.setFontBold(false);
    // For example, a page 12240 twips wide leaves 12240 - 2440 = 9800 twips for the comments.
    mTextWidth = static_cast<float>(p.ScaleWidth() - 1440 - 1000);
    PrintSiteIDTitle(p);
    Down(p, 300);
    PrintSiteIDBlock(p, v);
    Down(p, 200);
    PrintLegalDescription(p, v);
    Down(p, 200);
    PrintSiteIDComments(p, v);
    p.EndDoc();
  } catch (...) {
    // Captured before Abandon, whose own failure is swallowed, so the box shows the first error.
    const app::ErrorInfo e = app::CurrentError();
    try {
      p.Abandon();
    } catch (...) {
    }
    app::ShowError(app::ErrorStyle::kNumberFirst, e);
  }
}

void PrintSiteID() {
  PrinterSurface& printer = Printer();
  // A job already in progress keeps its name.
  if (!printer.Printing()) printer.setDocName(kSheetName);
  PrintSiteID(printer, modSiteID::Current());
}

}  // namespace modPrintSiteID
