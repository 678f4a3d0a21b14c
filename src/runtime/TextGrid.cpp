#include "runtime/TextGrid.h"

#include "runtime/RuntimeFailure.h"

namespace rt {

MemoryGrid::MemoryGrid(long rows, long cols) : rows_(0), cols_(0) { Resize(rows, cols); }

size_t MemoryGrid::Index(long row, long col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) Fail(kSubscriptOutOfRange);
  return static_cast<size_t>(row) * cols_ + col;
}

std::string MemoryGrid::TextMatrix(long row, long col) const { return cells_[Index(row, col)]; }

void MemoryGrid::setTextMatrix(long row, long col, const std::string& text) { cells_[Index(row, col)] = text; }

void MemoryGrid::Resize(long rows, long cols) {
  if (rows < 0 || cols < 0) Fail(kInvalidProcedureCall);
  std::vector<std::string> next(static_cast<size_t>(rows) * cols);
  for (long r = 0; r < std::min(rows, rows_); ++r)
    for (long c = 0; c < std::min(cols, cols_); ++c) next[r * cols + c] = cells_[r * cols_ + c];
  cells_ = std::move(next);
  rows_ = rows;
  cols_ = cols;
}

void MemoryGrid::SetRow(long row, const std::vector<std::string>& cells, long firstCol) {
  const long needCols = firstCol + static_cast<long>(cells.size());
  if (row >= rows_ || needCols > cols_) Resize(std::max(rows_, row + 1), std::max(cols_, needCols));
  for (size_t i = 0; i < cells.size(); ++i) setTextMatrix(row, firstCol + static_cast<long>(i), cells[i]);
}

}  // namespace rt
