#pragma once
// What the two regional regression windows share: the drainage area of each
// hydrologic region typed in a box, the total below a line, "Compute Q's",
// the results grid of return periods and discharges, and "Print". All of it
// lies on one frame, Frame1; the window is exactly as large as that frame
// needs and sits at (200, 200) of the main window's client area.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class RegionalQsWindow : public Form {
  Q_OBJECT
 public:
  // Places that differ between the two windows (twips, inside their frames).
  struct Layout {
    double frameWidth, frameHeight;
    double watershedHeight;
    // Label indexes of regions 1..n, then the total's label index.
    std::vector<int> regionLabels;
    int totalLabel;
    double totalLabelLeft, totalTop;  // label top; the box is 45 twips higher
    double lineY;
    double computeLeft;
    double printTop;
  };

  // Results grid: the return periods in column 0, discharges in column 1.
  void InitializeGrid();
  // Once at start-up: Frame1 to (0, 0), the minimum size from it, the grid,
  // exactly the minimum size, at (200, 200).
  void Initialize();
  // The keyboard goes to the first area box when the window comes up.
  QWidget* FirstDataControl() override;

  // Controls (the project file, the copy dialog and the reports read them).
  QGroupBox* Frame1;
  QGroupBox* FraWaterShed;
  std::vector<QLineEdit*> TxtDA;  // region i in TxtDA[i - 1]
  // By their own indexes: the regions' labels and the total's (see the window).
  std::map<int, QLabel*> LblRegionDrainageArea;
  std::map<int, QLabel*> LblDAUnits;
  QFrame* Line1;
  QLabel* lblTotalDA;
  QPushButton* cmdComputeQs;
  FlexGrid* grdQs;
  QPushButton* CmdPrint;

  InputGridEdit* GridEdit() const { return gridEdit_; }

 protected:
  RegionalQsWindow(const QString& caption, const Layout& layout, QWidget* parent);

  virtual long NumRPs() const = 0;
  virtual long RP(long index) const = 0;

  // Blanks the discharges and the total (the first step of "Compute Q's").
  void ClearResults();
  // The reset's part common to both: every area box, the total and the
  // discharges blanked, the grid's selection at row 1, column 1.
  void ClearCommon();
  // Writes discharge j (0 decimals, grouped) into row j and the total in the general form.
  void WriteResults(const std::function<double(long)>& q, double totalArea);
  // Runs a command: a failure ends it with "<description>, <n>" titled "ERROR".
  static void RunCommand(const std::function<void()>& body);
  void SelectAllOnFocus(QLineEdit* box);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InputGridEdit* gridEdit_ = nullptr;
};
