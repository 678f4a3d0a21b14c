#pragma once
// "Bridge Backwater - With Roadway Overtopping": the design-discharge list,
// "Compute Backwater (With Overtopping)", which splits every design discharge
// between the bridge opening and the roads over the left and right road grade
// profiles, the 37-row results grid (one column per design discharge), and
// five plot commands: the bridge, valley and combined water-surface plots of
// one column recomputed from the input windows, and the left or right road
// grade profile with that column's overflow. Its two grids hold the overtopping
// part of the project as text.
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
class cBackwaterOT;

class frmBackWaterOT : public Form {
  Q_OBJECT
 public:
  explicit frmBackWaterOT(QWidget* parent = nullptr);
  ~frmBackWaterOT() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmBackWaterOT* Instance();
  // Start-up: the window, created hidden as a child window of the main
  // window's area (when it does not exist yet) and initialised.
  static frmBackWaterOT& Load(QMdiArea* area);

  static constexpr long kResultRows = 37;
  static constexpr long kResultCols = 9;  // the captions and eight design discharges
  static std::string ResultCaption(long row);
  // Row r of the results column of design discharge i of a computed run; "N/A"
  // on a side whose road grade profile holds no point.
  static std::string ResultText(const cBackwaterOT& run, long i, long row);

  static constexpr const char* kNoLeftProfile =
      "No Road Grade Profile-LOB Data has been entered. Plotting can not be done...";
  static constexpr const char* kNoRightProfile =
      "No Road Grade Profile-ROB Data has been entered. Plotting can not be done...";

  // Public members, in the window's order.
  void Initialize();
  void InitializeDesignQGrid();
  void InitializeBWOTGrid();
  void ClearBWGrid();
  void ClearDesignQGrid();
  void ClearData();
  void GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError, std::string& sErrMsg);
  void SizeResultsGrid();

  // The columns "Print the Data" prints (Design Q numeric), each as its 37
  // texts exactly as the grid shows them, "N/A" included.
  std::vector<std::vector<std::string>> ResultsForPrinting() const;

  QFrame* fraForm;
  QGroupBox* fraDesignQs;
  QLabel* Label1;
  QPushButton* cmdCopy;
  FlexGrid* grdDesignQs;
  QPushButton* cmdComputeBackwaters;
  QPushButton* cmdSendToPrinter;
  FlexGrid* grdBackWaterOT;
  QPushButton* cmdPlotBridge;
  QPushButton* cmdPlotValley;
  QPushButton* cmdPlotBridgeValley;
  QPushButton* cmdPlotRoadGradeOT;
  QPushButton* cmdPlotRoadGradeOTRight;

  DesignQGrid* DesignQs() const { return designQs_; }

 public slots:
  void cmdCopy_Click();
  void cmdComputeBackwaters_Click();
  void cmdSendToPrinter_Click();
  void cmdPlotBridge_Click();
  void cmdPlotValley_Click();
  void cmdPlotBridgeValley_Click();
  void cmdPlotRoadGradeOT_Click();
  void cmdPlotRoadGradeOTRight_Click();

 protected:
  void FormResize() override;

 private:
  enum class PlotView { Bridge, Valley, BridgeValley };
  void PlotCommand(PlotView view);
  void RoadGradeCommand(bool left);

  DesignQGrid* designQs_ = nullptr;
  float mMinWidth = 0, mMinHeight = 0;
};
