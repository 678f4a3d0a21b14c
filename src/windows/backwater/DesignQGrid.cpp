/*
 * Implements the design-discharge grid shared by the analysis windows. CreateGrid builds the grid,
 * the constructor attaches an InputGridEdit matched to the window's key handlers, and the other
 * methods lay out, clear and read the grid. GetQRPValues is the only reader; ReadDesignQs wraps it
 * for commands and shows its message. A successful read moves the entries up into the top rows, so
 * the grid and the returned lists keep the same order.
 */
#include "windows/backwater/DesignQGrid.h"

#include <cmath>

#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"
#include "windows/GridFit.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"

namespace {
// The source named in a key failure's box.
constexpr const char* kErrorSource = "Zelo Bridge Backwater";
}  // namespace

FlexGrid* DesignQGrid::CreateGrid(QWidget* parent, double left, double top, double width, double height) {
  auto* g = new FlexGrid(parent);
  g->setObjectName("grdDesignQs");
  InputWindowKit::ApplyWindowFont(g);
  g->setCols(2);
  g->setRows(kRows);
  g->setFixedRows(1);
  // With no fixed column, the return periods in column 0 are edited like the discharges.
  g->setFixedCols(0);
  g->setEditable(true);
  // Fitted to its nine rows and two columns, it never scrolls.
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Twips::SetGeometry(g, left, top, width, height);
  return g;
}

DesignQGrid::DesignQGrid(FlexGrid* grid, Keys keys, QObject* parent)
    : QObject(parent ? parent : static_cast<QObject*>(grid)), grid_(grid) {
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::Block;
  o.copy = true;
  o.paste = true;
  // Only DownUpAndEdit windows handle key-up.
  o.keyUpRepeat = keys == Keys::DownUpAndEdit;
  // Both columns are filtered: a return period takes no letters from "E" on either.
  o.letterFilterFirstCol = keys == Keys::DownOnly ? -1 : 0;
  o.numericCheck = false;
  o.rightButtonMenu = false;
  keys_ = new InputGridEdit(grid_, o, this);
  // A key failure is shown as one box holding the description, the number and the source name.
  keys_->onKeyFailure = [](int number, const std::string& description) {
    Messages::Show("Error: " + description + ", " + rt::FormatInt(number) + ", " + kErrorSource);
  };
}

void DesignQGrid::InitializeDesignQGrid(double textHeightB) {
  FlexGrid& g = *grid_;
  // The row is two lines of "B" plus 50 twips: with textHeightB 195, it is 195*2+50 = 440 twips.
  g.setRowHeight(0, std::round(textHeightB * 2 + 50));
  g.setTextMatrix(0, 0, "Return Period\r\n(years)");
  g.setTextMatrix(0, 1, "Design Q\r\n(ft^3/s)");
  for (long c = 0; c <= 1; ++c) {
    g.setColAlignment(c, FlexGrid::flexAlignRightCenter);
    g.setFixedAlignment(c, FlexGrid::flexAlignRightCenter);
  }
  // Columns 0 and 1 are sized before the fit below measures them.
  g.AutoSize(0, 1, true);
  // Fit the grid to its cells: borders kept, every row and column in view.
  const float cellsW = static_cast<float>(GridFit::CellsWidth(g));
  const float cellsH = static_cast<float>(GridFit::CellsHeight(g));
  const double w = GridFit::BorderWidth(g) + cellsW;
  const double h = GridFit::BorderHeight(g) + cellsH;
  // There is no 25-twip spare and no room for scroll bars here, since both bars are off.
  GridFit::Resize(g, w, h);
}

void DesignQGrid::ClearDesignQGrid() {
  FlexGrid& g = *grid_;
  // Repeat fill makes one setText empty the whole selection. Single fill is then restored so later
  // writes touch one cell.
  g.setFillStyle(FlexGrid::flexFillRepeat);
  g.Select(1, 0, g.Rows() - 1, g.Cols() - 1);
  g.setText("");
  g.setFillStyle(FlexGrid::flexFillSingle);
  g.Select(1, 1);
}

std::string DesignQGrid::NotNumericMessage(long row) {
  return "The \"Design Q\" value in row " + rt::FormatInt(row) + " can not be evaluated as a number. Please re-enter.";
}

std::string DesignQGrid::NotPositiveMessage(long row) {
  return "The \"Design Q\" value in row " + rt::FormatInt(row) + " is <=0. Q values must be > 0.";
}

bool DesignQGrid::ReadDesignQs(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs,
                               const std::function<void()>& beforeBox) {
  bool bIsError = false;
  std::string sErrMsg;
  GetQRPValues(dQValues, sRPs, bIsError, sErrMsg);
  if (!bIsError) return true;
  if (beforeBox) beforeBox();
  Messages::Show(sErrMsg);
  return false;
}

void DesignQGrid::GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                               std::string& sErrMsg) {
  // The read starts as a failure with empty lists; only a complete read reaches the line that
  // clears the flag.
  bIsError = true;
  sErrMsg.clear();
  dQValues.Clear();
  sRPs.Clear();
  rt::List1<std::string> qTexts;
  const FlexGrid& g = *grid_;
  for (long r = 1; r <= g.Rows() - 1; ++r) {
    const std::string q = rt::Trim(g.TextMatrix(r, 1));
    // A blank Design Q skips its row, whatever the return period cell holds.
    if (q.empty()) continue;
    const std::optional<double> x = rt::ParseNumber(q);
    if (!x) {
      sErrMsg = NotNumericMessage(r);
      return;
    }
    // The test is written as "not above 0", so zero, negative values and any value that does not
    // compare, such as NaN, are refused.
    if (!(*x > 0)) {
      sErrMsg = NotPositiveMessage(r);
      return;
    }
    dQValues.Add(*x);
    sRPs.Add(rt::Trim(g.TextMatrix(r, 0)));
    // The Q text is kept as typed (trimmed) to write back, rather than being reformatted from the
    // number.
    qTexts.Add(q);
  }
  const long n = dQValues.Count();
  if (n == 0) {
    sErrMsg = kNoValuesMessage;
    return;
  }
  // For example, entries in rows 2 and 5 become rows 1 and 2 after the grid is cleared, and the
  // blank rows are dropped.
  ClearDesignQGrid();
  for (long k = 1; k <= n; ++k) {
    grid_->setTextMatrix(k, 0, sRPs[k]);
    grid_->setTextMatrix(k, 1, qTexts[k]);
  }
  bIsError = false;
}
