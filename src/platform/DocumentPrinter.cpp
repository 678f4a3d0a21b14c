/*
 * Collects paragraphs and grid snapshots as blocks and draws them only when printed. Adding to a
 * closed document first starts a new one, and PrintDoc hands the blocks to Layout on the given
 * surface or on a printer surface it makes. Layout walks the blocks top to bottom, breaking pages
 * by the margins and counting them in pages_.
 */
#include "platform/DocumentPrinter.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

#include "platform/FlexGrid.h"
#include "platform/PrinterSurface.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

constexpr long kFixedShade = 0xE0E0E0;
constexpr long kGridLine = 0x808080;

// Splits at CR LF, a lone CR or a lone LF, and always returns at least one line: "a" CR LF "b" LF
// gives "a", "b" and an empty last line.
std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += s[i];
    }
  }
  return lines;
}

// Breaks a paragraph into lines no wider than `width`, at blanks; a word wider
// than the line stands alone on its line.
std::vector<std::string> Wrap(Surface& s, const std::string& text, double width) {
  std::vector<std::string> out;
  for (const auto& para : SplitLines(text)) {
    // A paragraph that fits, the empty one included, stays one line without being split into
    // words.
    if (s.TextWidth(para) <= width) {
      out.push_back(para);
      continue;
    }
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
      size_t j = para.find(' ', i);
      if (j == std::string::npos) j = para.size();
      const std::string word = para.substr(i, j - i);
      const std::string trial = line.empty() ? word : line + " " + word;
      // Only a non-empty line is closed on overflow, so a too-wide word still gets a line of its
      // own. Example: if "ab cd" fits and "ab cd ef" does not, the lines are "ab cd" and "ef".
      if (!line.empty() && s.TextWidth(trial) > width) {
        out.push_back(line);
        line = word;
      } else {
        line = trial;
      }
      i = j + 1;
    }
    out.push_back(line);
  }
  return out;
}

// Drops characters from the end until the text fits (whole UTF-8 characters).
std::string FitText(Surface& s, std::string text, double width) {
  while (!text.empty() && s.TextWidth(text) > width) {
    size_t n = text.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
  }
  return text;
}

}  // namespace

DocumentPrinter::DocumentPrinter(Surface* target) : target_(target) {}
DocumentPrinter::~DocumentPrinter() = default;

void DocumentPrinter::setFont(const std::string& name, double size, bool bold) {
  // Written as !(size > 0) so NaN is refused along with zero and negatives.
  if (!(size > 0)) throw rt::RuntimeFailure(380, "Invalid property value");
  fontName_ = name;
  fontSize_ = size;
  fontBold_ = bold;
}

void DocumentPrinter::setMargins(double left, double top, double right, double bottom) {
  marginLeft_ = std::max(0.0, left);
  marginTop_ = std::max(0.0, top);
  marginRight_ = std::max(0.0, right);
  marginBottom_ = std::max(0.0, bottom);
}

void DocumentPrinter::setOrientation(int orientation) {
  if (orientation != 1 && orientation != 2) throw rt::RuntimeFailure(380, "Invalid property value");
  orientation_ = orientation;
}

void DocumentPrinter::StartDoc() {
  blocks_.clear();
  open_ = true;
  pages_ = 0;
}

void DocumentPrinter::Paragraph(const std::string& text) {
  if (!open_) StartDoc();
  Block b;
  b.text = text;
  blocks_.push_back(std::move(b));
}

void DocumentPrinter::RenderGrid(const FlexGrid& grid) {
  if (!open_) StartDoc();
  Block b;
  b.isGrid = true;
  GridCopy& g = b.grid;
  g.rows = grid.Rows();
  g.cols = grid.Cols();
  g.fixedRows = grid.FixedRows();
  g.fixedCols = grid.FixedCols();
  g.frozenRows = std::min(grid.FrozenRows(), std::max(0L, g.rows - g.fixedRows));
  g.cells.assign(g.rows, std::vector<std::string>(g.cols));
  for (long r = 0; r < g.rows; ++r)
    for (long c = 0; c < g.cols; ++c) g.cells[r][c] = grid.TextMatrix(r, c);
  for (long c = 0; c < g.cols; ++c) {
    // A hidden column is copied with width zero, which Layout skips when drawing.
    g.colWidth.push_back(grid.ColHidden(c) ? 0 : grid.ColWidth(c));
    g.align.push_back(grid.ColAlignment(c));
    const int fa = grid.FixedAlignment(c);
    g.fixedAlign.push_back(fa == FlexGrid::flexAlignGeneral ? grid.ColAlignment(c) : fa);
  }
  for (long r = 0; r < g.rows; ++r) g.rowHeight.push_back(grid.RowHeight(r));
  const QFontInfo fi(grid.font());
  g.fontName = grid.font().family().toStdString();
  // A font sized in pixels reports no point size, so the size resolved by QFontInfo is used
  // instead.
  g.fontSize = grid.font().pointSizeF() > 0 ? grid.font().pointSizeF() : fi.pointSizeF();
  g.fontBold = grid.font().bold();
  blocks_.push_back(std::move(b));
}

void DocumentPrinter::EndDoc() { open_ = false; }

void DocumentPrinter::PrintDoc() {
  open_ = false;
  if (target_) {
    // The job is named after this document, never after an earlier job.
    if (auto* printer = dynamic_cast<PrinterSurface*>(target_); printer && !printer->Printing())
      printer->setDocName(docName_);
    Layout(*target_);
    return;
  }
  // Without a target, a printer surface for device_ is made for this one job and named after the
  // document.
  PrinterSurface printer(device_);
  printer.setDocName(docName_);
  Layout(printer);
}

void DocumentPrinter::Layout(Surface& s) {
  try {
    s.setOrientation(orientation_);
    s.setFillStyle(Surface::kFillTransparent);
    s.setDrawStyle(Surface::kSolid);
    s.setDrawWidth(1);
    s.setForeColor(0);
    const double left = marginLeft_;
    // The printable area is at least 1440 twips each way, even when the margins exceed the page.
    const double right = std::max(left + 1440, s.ScaleWidth() - marginRight_);
    const double top = marginTop_;
    const double bottom = std::max(top + 1440, s.ScaleHeight() - marginBottom_);
    double y = top;
    pages_ = 1;
    auto newPage = [&] {
      s.NewPage();
      ++pages_;
      y = top;
    };

    for (const Block& b : blocks_) {
      if (!b.isGrid) {
        s.setFontName(fontName_);
        s.setFontSize(fontSize_);
        s.setFontBold(fontBold_);
        for (const auto& line : Wrap(s, b.text, right - left)) {
          const double h = s.TextHeight();
          // Breaking only below a page's top keeps a line taller than the whole area from forcing
          // endless new pages.
          if (y + h > bottom && y > top) newPage();
          s.setCurrentX(left);
          s.setCurrentY(y);
          s.Print(line, true);
          y += h;
        }
        continue;
      }
      const GridCopy& g = b.grid;
      s.setFontName(g.fontName);
      s.setFontSize(g.fontSize);
      s.setFontBold(g.fontBold);
      // A column is never narrower on paper than its texts there: the paper's
      // font measures a little wider than the screen's it was fitted to.
      std::vector<double> colWidth = g.colWidth;
      for (long c = 0; c < g.cols; ++c) {
        if (colWidth[c] <= 0) continue;
        for (long r = 0; r < g.rows; ++r)
          for (const auto& line : SplitLines(g.cells[r][c]))
            colWidth[c] = std::max(colWidth[c], std::ceil(s.TextWidth(line)) + 2 * 60 + 15);
      }
      double total = 0;
      for (double w : colWidth) total += w;
      // Example: columns totalling 14400 twips in a 10800-twip area give scale 0.75, so 8.25-point
      // text prints at 6.1875 and padding becomes 45.
      const double scale = total > right - left ? (right - left) / total : 1.0;
      s.setFontSize(std::max(1.0, g.fontSize * scale));
      const double pad = 60 * scale;

      auto drawRow = [&](long r) {
        const double h = g.rowHeight[r] * scale;
        double x = left;
        for (long c = 0; c < g.cols; ++c) {
          const double w = colWidth[c] * scale;
          if (w <= 0) continue;
          const bool fixed = r < g.fixedRows || c < g.fixedCols;
          if (fixed) s.BoxFilled(x, y, x + w, y + h, kFixedShade);
          s.Box(x, y, x + w, y + h, kGridLine);
          const auto lines = SplitLines(g.cells[r][c]);
          const double lh = s.TextHeight();
          // Fixed rows use fixed alignment; general alignment then resolves per cell, numeric text
          // to right centre and other text to left centre.
          int a = r < g.fixedRows ? g.fixedAlign[c] : g.align[c];
          const bool general = a == FlexGrid::flexAlignGeneral;
          if (general) a = rt::IsNumeric(g.cells[r][c]) ? FlexGrid::flexAlignRightCenter : FlexGrid::flexAlignLeftCenter;
          const double block = lh * static_cast<double>(lines.size());
          // a % 3 chooses the vertical place: 0 top and 2 bottom, each half a padding in, anything
          // else centred.
          double ty = y + (h - block) / 2;
          if (a % 3 == 0) ty = y + pad / 2;
          if (a % 3 == 2) ty = y + h - block - pad / 2;
          for (const auto& raw : lines) {
            // Each line is cut to the cell's width less padding; a line cut to nothing is not
            // printed but still takes its line height.
            const std::string line = FitText(s, raw, w - 2 * pad);
            if (!line.empty()) {
              const double tw = s.TextWidth(line);
              // a / 3 chooses the horizontal place: 0 left after the padding, 1 centred, 2 right
              // before the padding.
              double tx = x + pad;
              if (a / 3 == 1) tx = x + (w - tw) / 2;
              if (a / 3 == 2) tx = x + w - pad - tw;
              s.setCurrentX(tx);
              s.setCurrentY(ty);
              s.Print(line, false);
            }
            ty += lh;
          }
          x += w;
        }
        y += h;
      };
      // The rows that head every page the grid is on: the fixed rows and the
      // frozen rows under them. The window keeps both in view because they say
      // what each column holds; a page read alone needs them as much.
      const long headRows = g.fixedRows + g.frozenRows;
      double headHeight = 0;
      for (long r = 0; r < headRows && r < g.rows; ++r) headHeight += g.rowHeight[r] * scale;
      // Keep the heading rows with the first row after them.
      const double firstData = g.rows > headRows ? g.rowHeight[headRows] * scale : 0;
      // The grid starts a new page when its heading rows and first data row would not fit
      // together, unless already at the page top.
      if (y + headHeight + firstData > bottom && y > top) newPage();
      for (long r = 0; r < g.rows; ++r) {
        const double h = g.rowHeight[r] * scale;
        if (h <= 0) continue;
        // Heading rows never break, and a page holding only the repeated headings is never left,
        // so each page gets at least one data row.
        if (r >= headRows && y + h > bottom && y > top + headHeight + 1e-9) {
          newPage();
          for (long hr = 0; hr < headRows && hr < g.rows; ++hr)
            if (g.rowHeight[hr] > 0) drawRow(hr);
        }
        drawRow(r);
      }
    }
    s.EndDoc();
  } catch (...) {
    // A failure abandons the partial job; a failure of Abandon itself is swallowed so the original
    // exception is the one rethrown.
    try {
      s.Abandon();
    } catch (...) {
    }
    throw;
  }
}
