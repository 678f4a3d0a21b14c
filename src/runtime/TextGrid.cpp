/*
 * Keeps a grid of text cells in one row-major vector and checks every cell access against the
 * current size. Reads and writes go through Index, Resize rebuilds the vector keeping the cells
 * both sizes share, and SetRow grows the grid before writing through setTextMatrix.
 */
#include "runtime/TextGrid.h"

#include "runtime/RuntimeFailure.h"

namespace rt {

// rows_ and cols_ start at 0, so Resize copies nothing and still checks the requested size.
MemoryGrid::MemoryGrid(long rows, long cols) : rows_(0), cols_(0) { Resize(rows, cols); }

size_t MemoryGrid::Index(long row, long col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) Fail(kSubscriptOutOfRange);
  // Row-major: in a grid of 4 columns, cell (2, 1) is at 2*4+1 = 9.
  return static_cast<size_t>(row) * cols_ + col;
}

std::string MemoryGrid::TextMatrix(long row, long col) const { return cells_[Index(row, col)]; }

void MemoryGrid::setTextMatrix(long row, long col, const std::string& text) { cells_[Index(row, col)] = text; }

void MemoryGrid::Resize(long rows, long cols) {
  if (rows < 0 || cols < 0) Fail(kInvalidProcedureCall);
  // A cell count that wraps round or that no vector can hold is refused before
  // anything changes, so the next write can never run off the cells.
  size_t count = 0;
  if (__builtin_mul_overflow(static_cast<size_t>(rows), static_cast<size_t>(cols), &count) ||
      count > std::vector<std::string>().max_size())
    Fail(kOverflow);
  std::vector<std::string> next(count);
  // Only the overlap is copied. Going from 3x4 to 2x5 keeps rows 0-1 and columns 0-3, and cell (1,
  // 2) moves from index 6 to 7.
  for (long r = 0; r < std::min(rows, rows_); ++r)
    for (long c = 0; c < std::min(cols, cols_); ++c) next[r * cols + c] = cells_[r * cols_ + c];
  cells_ = std::move(next);
  rows_ = rows;
  cols_ = cols;
}

void MemoryGrid::SetRow(long row, const std::vector<std::string>& cells, long firstCol) {
  if (row < 0 || firstCol < 0) Fail(kSubscriptOutOfRange);
  long needCols = 0, needRows = 0;
  if (__builtin_add_overflow(firstCol, static_cast<long>(cells.size()), &needCols) ||
      __builtin_add_overflow(row, 1L, &needRows))
    Fail(kOverflow);
  // The grid grows only as far as needed and never shrinks: a 2x3 grid given three cells at row 4
  // from column 1 becomes 5x4.
  if (row >= rows_ || needCols > cols_) Resize(std::max(rows_, needRows), std::max(cols_, needCols));
  for (size_t i = 0; i < cells.size(); ++i) setTextMatrix(row, firstCol + static_cast<long>(i), cells[i]);
}

}  // namespace rt
