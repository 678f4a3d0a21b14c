#pragma once
// How the core reads and writes the cells of a grid without knowing the grid
// control. Row 0 and column 0 are the fixed heading cells.
#include <string>
#include <vector>

namespace rt {

class TextGrid {
 public:
  virtual ~TextGrid() = default;
  virtual long Rows() const = 0;
  virtual long Cols() const = 0;
  // Cells outside the grid raise Subscript out of range (9).
  virtual std::string TextMatrix(long row, long col) const = 0;
  virtual void setTextMatrix(long row, long col, const std::string& text) = 0;
};

// A grid held in memory: for tests and for code that builds cells before a window exists.
class MemoryGrid : public TextGrid {
 public:
  MemoryGrid(long rows = 0, long cols = 0);
  long Rows() const override { return rows_; }
  long Cols() const override { return cols_; }
  std::string TextMatrix(long row, long col) const override;
  void setTextMatrix(long row, long col, const std::string& text) override;
  // Grows with blank cells or shrinks from the end, keeping the rest.
  void Resize(long rows, long cols);
  // Fills row `row` from column `firstCol` on, growing the grid when needed.
  void SetRow(long row, const std::vector<std::string>& cells, long firstCol = 1);

 private:
  size_t Index(long row, long col) const;
  long rows_, cols_;
  std::vector<std::string> cells_;
};

}  // namespace rt
