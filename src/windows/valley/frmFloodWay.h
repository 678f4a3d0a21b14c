#pragma once
// "Floodway for the Valley Cross-Section": the floodway encroachment of the
// valley section for a list of design discharges, an allowable rise of the
// water surface and a mode (automatic: the encroachment stations are searched
// for; manual: the user gives both). "Compute Floodway" runs a fresh engine on
// a fresh valley section and writes one column per design discharge into the
// 26-row results grid; the four "Computation Option Used" labels record the
// options of that run. "Plot Floodway" and "Print The Data" work from the
// results grid and those labels, never from the input boxes.
//
// A station found by a search that reached the end of the valley section is
// marked " (end)", a stage found by a manual search that reached the top of
// the section " (top)"; the marks are cell text, so whatever carries the grid
// (the printed report, the project file) carries them too.
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "runtime/List1.h"

class DesignQGrid;
class FlexGrid;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cFloodway;

class frmFloodWay : public Form {
  Q_OBJECT
 public:
  explicit frmFloodWay(QWidget* parent = nullptr);
  ~frmFloodWay() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmFloodWay* Instance();

  static constexpr long kResultRows = 26;
  static constexpr long kResultCols = 9;  // the captions and eight design discharges
  static constexpr double kFrameWidth = 10515, kFrameHeight = 7455;

  // The caption and the decimals of a results row (row 0, the return period, is text: -1).
  static std::string ResultCaption(long row);
  static int ResultDecimals(long row);
  // Row r of the results column of design discharge i of a computed engine,
  // with its search mark.
  static std::string ResultText(const cFloodway& engine, long i, long row);

  static constexpr const char* kEndMark = " (end)";
  static constexpr const char* kTopMark = " (top)";
  static constexpr const char* kMarksNote =
      "(end): the encroachment search reached the end of the valley section; (top): no stage up to the top of the "
      "section passes the discharge between the stations.";

  // Once at start-up: frame, minimum size, size and place, both grids laid out.
  void Initialize();
  // The project reset: inputs to their defaults, labels, both grids and the plot cleared.
  void ClearData();

  void InitializeDesignQGrid();
  void ClearDesignQGrid();
  void GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError, std::string& sErrMsg);

  void InitializeFloodwayGrid();
  // Blanks every result cell (the captions stay), selects (1, 1) and refits the grid.
  void ClearFloodwayGrid();
  // Fits the results grid to its cells, within 100 twips of the frame's edges.
  void SizeResultsGrid();

  // What "Print The Data" hands the printed report: the columns whose Design Q
  // is numeric, each as its 26 texts exactly as shown; the four option texts
  // from the labels as they stand (mode, allowable rise, left and right manual
  // station); and the note on the marks when a printed cell carries one.
  struct Printout {
    std::vector<std::vector<std::string>> columns;
    std::array<std::string, 4> options;
    std::string note;
  };
  Printout ResultsForPrinting() const;
  // The tooltip of a results cell: the note on the marks for a marked cell, else "".
  std::string CellToolTip(long row, long col) const;

  // Tests: runs in place of the engine's ComputeFloodWays (nullptr: the engine's own).
  static void SetEngineRunForTests(std::function<void(cFloodway&)> run);

  QFrame* fraAll;
  QLabel* Label1;
  QPushButton* cmdCopy;
  FlexGrid* grdDesignQs;
  QGroupBox* fraRise;
  QLabel* lblRise;
  QLineEdit* txtAllowableRise;
  QLabel* lblFt;
  QGroupBox* fraCompOption;
  std::array<QRadioButton*, 2> OptComp;
  std::array<QLabel*, 2> lblEncroachmentStation;
  std::array<QLineEdit*, 2> txtEncroachmentStation;
  QPushButton* cmdComputeFloodway;
  QPushButton* cmdPlotFloodway;
  QPushButton* cmdPrintTheData;
  QGroupBox* fraCompOptionUsed;
  QLabel* lblCompModeCaption;
  QLabel* lblCompMode;
  QLabel* lblAllowableRiseCaption;
  QLabel* lblAllowableRise;
  std::array<QLabel*, 2> lblEncroachmentManStationCaption;
  std::array<QLabel*, 2> lblEncroachmentManStation;
  FlexGrid* grdFloodwayCalcs;

  DesignQGrid* DesignQs() const { return designQs_; }

 public slots:
  void cmdCopy_Click();
  void cmdComputeFloodway_Click();
  void cmdPlotFloodway_Click();
  void cmdPrintTheData_Click();

 protected:
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DesignQGrid* designQs_ = nullptr;
};
