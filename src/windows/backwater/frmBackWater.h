#pragma once
// "Bridge Backwater - No Overtopping": the design-discharge list, the
// "Compute Backwater" command that runs the backwater engine on the input
// windows' data, the results grid (one column per design discharge, 30
// captioned rows) and the three plot commands that draw one column's result.
// Its two grids hold the backwater part of the project as text.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "runtime/List1.h"

class DesignQGrid;
class QMdiArea;
class FlexGrid;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class cBackWater;

class frmBackWater : public Form {
  Q_OBJECT
 public:
  explicit frmBackWater(QWidget* parent = nullptr);
  ~frmBackWater() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmBackWater* Instance();
  // Start-up: the window, created hidden as a child window of the main
  // window's area (when it does not exist yet) and initialised.
  static frmBackWater& Load(QMdiArea* area);

  // The results grid's rows.
  static constexpr long kResultRows = 30;
  static constexpr long kResultCols = 9;  // the captions and eight design discharges
  // The caption and the decimals of a results row (row 0, the return period,
  // is text: -1).
  static std::string ResultCaption(long row);
  static int ResultDecimals(long row);
  // Row r of the results column of design discharge i of a computed engine.
  static std::string ResultText(const cBackWater& engine, long i, long row);

  static constexpr const char* kSelectColumn =
      "First, click on a column in the Computed Backwater Grid to select a result for plotting.";
  static constexpr const char* kSelectComputedColumn =
      "First, click on a column with computed results in the Computed Backwater Grid to select a result for "
      "plotting.";
  static constexpr const char* kValleyPrefix = "VALLEY CHANNEL CROSS-SECTION: ";

  // Once at start-up: minimum size, size and place in the main window, both grids laid out.
  void Initialize();
  // Empties both grids (new project, before a project file is read).
  void ClearData();

  void InitializeDesignQGrid();
  void ClearDesignQGrid();
  void GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError, std::string& sErrMsg);

  void InitializeBWColsGrid();
  // Blanks every result cell (the captions stay), selects (1, 1) and refits the grid.
  void ClearBWGrid();
  // Fits the results grid to its cells, within 100 twips of the frame's edges.
  void SizeResultsGrid();

  // The columns "Print the Data" prints (Design Q numeric), each as its 30
  // texts exactly as the grid shows them.
  std::vector<std::vector<std::string>> ResultsForPrinting() const;

  QFrame* fraForm;
  QGroupBox* fraDesignQs;
  QLabel* Label1;
  QPushButton* cmdCopy;
  FlexGrid* grdDesignQs;
  QPushButton* cmdComputeBackwaters;
  QPushButton* cmdSendToPrinter;
  FlexGrid* grdBackWaterCols;
  QPushButton* cmdPlotBridge;
  QPushButton* cmdPlotValley;
  QPushButton* cmdPlotBridgeValley;

  DesignQGrid* DesignQs() const { return designQs_; }

 public slots:
  void cmdCopy_Click();
  void cmdComputeBackwaters_Click();
  void cmdSendToPrinter_Click();
  void cmdPlotBridge_Click();
  void cmdPlotValley_Click();
  void cmdPlotBridgeValley_Click();

 protected:
  void FormResize() override;

 private:
  enum class PlotView { Bridge, Valley, BridgeValley };
  void PlotCommand(PlotView view);
  double TextHeightTwips(const QString& text) const;

  DesignQGrid* designQs_ = nullptr;
  float mMinWidth = 0, mMinHeight = 0;
};
