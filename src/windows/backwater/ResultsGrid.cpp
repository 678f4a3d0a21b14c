/*
 * Sets up, blanks and reads back the transposed results grids of both backwater windows. Layout
 * runs once per window and is the only writer of column 0. Clear then blanks columns 1 onward, so
 * the captions survive every new computation. NumericColumns reads back only the columns whose row
 * 1 holds a number.
 */
#include "windows/backwater/ResultsGrid.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/FlexGrid.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace ResultsGrid {

void Layout(FlexGrid& g, const std::vector<std::string>& captions, long cols, long frozenRows, const QFont& font) {
  const long rows = static_cast<long>(captions.size());
  g.setCols(cols);
  g.setRows(rows);
  g.setFixedCols(1);
  g.setFixedRows(0);
  g.setFrozenRows(frozenRows);
  for (long c = 1; c < cols; ++c) g.setColAlignment(c, FlexGrid::flexAlignRightCenter);
  g.setColAlignment(0, FlexGrid::flexAlignRightCenter);
  g.setFixedAlignment(0, FlexGrid::flexAlignRightCenter);
  const QFontMetrics metrics(font);
  double widest = 0;
  for (long r = 0; r < rows; ++r) {
    g.setTextMatrix(r, 0, captions[r]);
    // Each caption's pixel advance in the grid's font is converted to twips. For example, a widest
    // caption of 1834.6 twips gives column 0 a width of round(1934.6) = 1935.
    widest = std::max(widest, Twips::FromPixelsX(metrics.horizontalAdvance(QString::fromStdString(captions[r]))));
  }
  g.setColWidth(0, std::round(widest + 100));
}

void Clear(FlexGrid& g) {
  g.setFillStyle(FlexGrid::flexFillRepeat);
  g.Select(0, 1, g.Rows() - 1, g.Cols() - 1);
  g.setText("");
  g.setFillStyle(FlexGrid::flexFillSingle);
  g.Select(1, 1);
  g.AutoSize(0, g.Cols() - 1, false, 50);
}

std::vector<std::vector<std::string>> NumericColumns(const FlexGrid& g) {
  std::vector<std::vector<std::string>> columns;
  for (long c = 1; c < g.Cols(); ++c) {
    const std::string q = rt::Trim(g.TextMatrix(1, c));
    if (q.empty() || !rt::IsNumeric(q)) continue;
    std::vector<std::string> texts;
    for (long r = 0; r < g.Rows(); ++r) texts.push_back(g.TextMatrix(r, c));
    columns.push_back(std::move(texts));
  }
  return columns;
}

}  // namespace ResultsGrid
