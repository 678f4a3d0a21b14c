/*
 * Prints the bridge-river-valley page as a stack of blocks, each one placed by moving CurrentY
 * down from the end of the one before. First come the title and site line, then two equivalence
 * blocks, the elevation difference block and the underlined skew. The skew sketch goes last, in a
 * box spanning the space left below. Every value is trimmed, labels are right-aligned to the
 * widest label, and values are right-aligned to a shared edge. The sketch box is kept in
 * file-level state so that SketchBox can return the area the last report used.
 */
#include "reports/modPrtBRV.h"

#include <algorithm>
#include <array>

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/Text.h"

namespace modPrtBRV {

namespace {
constexpr float kX0 = 1440;
// Written by each PrintBRVData call and read by SketchBox; it holds a default box until the first
// report is printed.
SkewSketch::Box mSketchBox;

using Pair = std::pair<std::string, std::string>;  // label, value

void Down(Surface& p, double twips) { p.setCurrentY(p.CurrentY() + twips); }

void PrintBRVTitle(Surface& p, const modSiteID::SiteIDValues& site) {
  modReportTable::PrintPageTitle(p, kTitle, kX0, 12);
  p.setFontSize(10);
  Down(p, 50);
  modReportTable::PrintSiteLine(p, site, kX0);
}

// Rows with labels flush right at X0 + labelWidth and values flush right at valueRight.
void PrintRows(Surface& p, const std::vector<Pair>& rows, double labelWidth, double valueRight) {
  // Print(label, false) keeps the pen on the same line so the value lands beside its label; each
  // pair then moves 30 twips below the printed line.
  for (const auto& [label, value] : rows) {
    p.setCurrentX(kX0 + labelWidth - p.TextWidth(label));
    p.Print(label, false);
    p.setCurrentX(valueRight - p.TextWidth(value));
    p.Print(value);
    Down(p, 30);
  }
}

void PrintEquivalenceBlock(Surface& p, const std::string& heading, const std::vector<Pair>& rows) {
  p.setFontSize(11);
  // w is the widest label-plus-value text, so kX0 + w is a value edge that just fits the longest
  // pair; lw right-aligns every label to the longest one.
  double w = 0, lw = 0;
  for (const auto& [label, value] : rows) {
    w = std::max(w, p.TextWidth(label + value));
    lw = std::max(lw, p.TextWidth(label));
  }
  Down(p, 150);
  p.setCurrentX(kX0);
  p.Print(heading);
  Down(p, 30);
  // Both rules run 300 twips past the value edge.
  p.Line(kX0, p.CurrentY(), kX0 + w + 300, p.CurrentY());
  Down(p, 30);
  PrintRows(p, rows, lw, kX0 + w);
  p.Line(kX0, p.CurrentY(), kX0 + w + 300, p.CurrentY());
}

void PrintElevationDifferenceBlock(Surface& p, const std::vector<Pair>& rows) {
  static const std::string heading = "ELEVATION DIFFERENCE - VALLEY TO BRIDGE";
  p.setFontSize(11);
  double vw = 0, lw = 0;
  for (const auto& [label, value] : rows) {
    vw = std::max(vw, p.TextWidth(value));
    lw = std::max(lw, p.TextWidth(label));
  }
  // Unlike the equivalence blocks, these rules span the heading's width rather than the rows'
  // width.
  const double ruleEnd = kX0 + p.TextWidth(heading);
  Down(p, 150);
  p.setCurrentX(kX0);
  p.Print(heading);
  Down(p, 30);
  p.Line(kX0, p.CurrentY(), ruleEnd, p.CurrentY());
  Down(p, 30);
  // Values end at kX0 + lw + vw, just past the widest label plus the widest value, even when those
  // come from different rows.
  PrintRows(p, rows, lw, kX0 + lw + vw);
  p.Line(kX0, p.CurrentY(), ruleEnd, p.CurrentY());
}

void PrintBridgeSkewLine(Surface& p, const std::string& skew) {
  Down(p, 100);
  p.setCurrentX(kX0);
  p.Print("Bridge Skew:  " + skew, false);
  // The underline ends 50 twips past the skew text; the width is read before Print() moves the pen
  // to the next line.
  const double x2 = p.CurrentX() + 50;
  p.Print();
  Down(p, 30);
  p.Line(kX0, p.CurrentY(), x2, p.CurrentY());
  Down(p, 30);
}
}  // namespace

void PrintBRVData(Surface& p, const BRVTexts& texts, const modSiteID::SiteIDValues& site) {
  AbandonOnFailure guard(p);
  // Each text is trimmed before printing, including the skew, which feeds both the skew line and
  // the sketch.
  const auto t = [](const std::string& s) { return rt::Trim(s); };
  modReportTable::PageSetUp(p);
  p.setDrawWidth(1);
  p.setDrawStyle(Surface::kSolid);
  PrintBRVTitle(p, site);
  PrintEquivalenceBlock(p, "STATIONING",
                        {{" A Bridge station of:    ", t(texts.bridgeStation)},
                         {" is equal to a Valley station of:    ", t(texts.valleyStation)}});
  PrintEquivalenceBlock(p, "DATUMS",
                        {{" A Bridge elevation of:    ", t(texts.bridgeDatum)},
                         {" is equal to a Valley elevation of:    ", t(texts.valleyDatum)}});
  PrintElevationDifferenceBlock(p, {{" Channel Slope:    ", t(texts.channelSlope)},
                                    {" Distance from Valley to Bridge:    ", t(texts.valleyToBridgeDistance)},
                                    {" Elevation Difference:    ", t(texts.elevationDifference)}});
  PrintBridgeSkewLine(p, t(texts.skew));
  // Uses the room left on the page: x runs from kX0 to 1000 twips short of ScaleWidth, and y from
  // 500 twips under the skew line to 2000 twips short of ScaleHeight.
  mSketchBox = {kX0, p.ScaleWidth() - 1000, p.CurrentY() + 500, p.ScaleHeight() - 2000};
  SkewSketch::PrintSkewSketch(p, mSketchBox, t(texts.skew));
  p.EndDoc();
}

SkewSketch::Box SketchBox() { return mSketchBox; }

}  // namespace modPrtBRV
