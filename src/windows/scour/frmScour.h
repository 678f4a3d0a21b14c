#pragma once
// "Bridge Scour (Without Roadway Overtopping)" and its twin "Bridge Scour (With
// Roadway Overtopping)" (frmScourOT): the design discharges, the contraction
// method and the active-flow percentage for Froehlich abutment scour, the
// compute command, and four result grids on three tabs (general information
// and summary, calculation details, coefficients). The twins are one class
// told apart by a small table (ScourTwin): captions, design sizes, the two
// road-flow rows of the details grid, caller codes and the texts of printing
// and export. The grids hold the results as text until the next compute, a
// new project or an opened project file.
#include <QString>
#include <functional>
#include <memory>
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
class QMdiArea;
class QPushButton;
class QRadioButton;
class TabControl;
class cBridgeXSection;
class cScour;

// What tells the two scour windows apart.
struct ScourTwin {
  const char* objectName;
  const char* caption;
  const char* computeCaption;
  double frameWidth, frameHeight;  // the content frame's design size (twips)
  double copyLeft;                 // "Copy" in the design-discharge frame
  double unitsLeft, unitsTop;      // "Estimated Scour Depths (ft)" on its tab
  double summaryTop;               // the summary grid on its tab
  double detailsLeft;              // the details grid on its tab
  bool overtopping;                // the details grid's two road-flow rows; the overtopping split
  int copyCode;                    // the copy dialog's caller code
  int menuCode;                    // the print and export menus' caller code
  const char* printTitle;          // the first paragraph of every printed item
  const char* exportTitle;         // the export file's first line
  const char* exportSuffix;        // added to the project number for the export's default name
};

class frmScour : public Form {
  Q_OBJECT
 public:
  static const ScourTwin kWithoutOvertopping;
  static const ScourTwin kWithOvertopping;

  explicit frmScour(QWidget* parent = nullptr);
  ~frmScour() override;

  // The window without overtopping the program uses; nullptr when none.
  static frmScour* Instance();
  const ScourTwin& Twin() const { return twin_; }

  // The calling window of a print or export menu caller code (1, 2); nullptr when none.
  static frmScour* ForMenuCode(int code);

  // Messages of the two input checks.
  static constexpr const char* kNoD50 = "For Clear Water Contraction you must enter a D50.";
  static constexpr const char* kD50NotNumeric =
      "The value entered for D50 can not be evaluated as a number, please re-enter.";
  static constexpr const char* kD50NotPositive = "The D50 value must be >0.";
  static constexpr const char* kPercentEmpty =
      "You must enter a value for 'Froehlich Abutment Scour: Active Flow % for Effective Length'.";
  static constexpr const char* kPercentNotNumeric =
      "The value entered for 'Froehlich Abutment Scour: Active Flow % for Effective Length' can not be evaluated "
      "as a number, please re-enter.";
  static constexpr const char* kPercentLow =
      "The value for 'Froehlich Abutment Scour: Active Flow % for Effective Length' must be >= 50.";
  static constexpr const char* kPercentHigh =
      "The value for 'Froehlich Abutment Scour: Active Flow % for Effective Length' must be <= 100.";

  // Once at start-up: minimum size, size and place in the main window, the five grids.
  void Initialize();
  // New project: design discharges blank, Live-Bed and "75", the result grids as rebuilt.
  void ClearData();
  void ClearContractionMethod();

  void InitializeDesignQGrid();
  void ClearDesignQGrid();
  void GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError, std::string& sErrMsg);

  // True when Clear-Water is chosen without a usable D50; the bed-material
  // window has then come forward and the user has been told.
  bool ClearWaterD50Error();
  // True when the active-flow percentage is blank, not a number, below 50 or
  // above 100; the user has been told.
  bool FroehlichAbutPercentError();

  // The result grids' rebuilds and sizing (the project file calls the Size routines after reading).
  void InitializeBWColsGrid();
  void SizeResultsGrid();
  void InitializeGeneralInfoGRid();
  void ClearGeneralInfoGrid();
  void SizeGeneralInfoGrid();
  void InitializefgScourSummaryResults();
  void SizeScourSummaryResultsGrid();
  void InitializePierCoeffsGrid();
  void SizePierCoeffsGrid();

  // Labels of the details grid (59, or 61 with the road-flow rows).
  long DetailLabelCount() const;
  // The row of "Pier Coefficients", after which the pier blocks begin.
  long PierCoeffsRow() const { return mPierCoeffsRow; }

  // Prints one result group (1 Scour Estimates, 2 Details, 3 Coefficients) as its own job.
  void SendToPrinter(int iItem);
  // Asks for a file name and exports the groups of the mask (1, 2, 4).
  void ExportToFile(int ExportSelections);
  // Writes the export file; a failure raises and leaves an earlier file as it was.
  void ExportTheResults(const std::string& FileName, int ExportSelections);
  // The export file's lines for the mask: the title, the site line, then the
  // ticked groups' grids as they stand, comma-delimited.
  std::vector<std::string> ExportLines(int ExportSelections) const;
  // The save dialog's proposed name: the trimmed project number and the
  // window's suffix, or nothing without a project number.
  std::string DefaultExportName() const;

  QFrame* fraForm;
  QGroupBox* fraDesignQs;
  QLabel* Label1;
  QPushButton* cmdCopy;
  FlexGrid* grdDesignQs;
  QGroupBox* fraContractionScout;
  QRadioButton* optContractionMethod[2];
  QGroupBox* fraFroehlichAbutScour;
  QLabel* Label5;
  QLineEdit* txtFroehlichActiveFlowPercent;
  QLabel* Label7;
  QLabel* Label6;
  QPushButton* cmdComputeBackwaters;
  QPushButton* cmdSendToPrinter;
  QPushButton* cmdExportData;
  QPushButton* cmdPlotBridgeWithScour;
  TabControl* SSTab1;
  FlexGrid* fgGeneralInfo;
  QLabel* lblUnitsForScour;
  FlexGrid* fgScourSummaryResults;
  QLabel* Label3;
  FlexGrid* grdBackWaterCols;
  QLabel* Label2;
  FlexGrid* fgPierCoeffs;

  DesignQGrid* DesignQs() const { return designQs_; }

 public slots:
  void cmdCopy_Click();
  void cmdComputeBackwaters_Click();
  void cmdPlotBridgeWithScour_Click();
  void cmdSendToPrinter_Click();
  void cmdExportData_Click();

 protected:
  frmScour(const ScourTwin& twin, QWidget* parent);
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* e) override;

  // The road flows and the bridge share of each design discharge (index 1 to
  // n) handed to the scour engine: none here; the overtopping window runs its
  // backwater and overtopping split. False: the command stopped (the user has
  // been told).
  struct RoadFlows {
    double left = 0, right = 0, bridge = 0;
  };
  virtual bool SplitOverRoads(const rt::List1<double>& dQValues, const rt::List1<std::string>& sRPs,
                              std::vector<RoadFlows>& flows);

  // The inputs every scour command reads after the design discharges, in order:
  // angle of attack (engine and pier set) and pier lengths, valley section,
  // bridge section, skew, contraction method and bed material, the
  // bridge-river-valley relation (its offset written back). With
  // writeGeneralInfo the general-information cells of the method and bed
  // material are written once the engine has them. False: the command stopped.
  bool ReadScourInputs(cScour& engine, bool writeGeneralInfo, std::shared_ptr<cBridgeXSection>& bridge);

  // The four grids from a computed engine.
  void FillResults(const cScour& engine);

  // Draws one computed discharge in the scour plot window.
  void ShowPlot(std::shared_ptr<cScour> engine, std::shared_ptr<cBridgeXSection> bridge, bool overtopping);

 private:
  void SizeGrid(FlexGrid& g, double extra, bool limitToTab);
  void LayOutLabelledGrid(FlexGrid& g, long labelCount, const std::function<std::string(long)>& label);
  double TextWidthTwips(const QString& text) const;
  void FillDetails(const cScour& engine);
  void FillSummary(const cScour& engine);
  void FillCoefficients(const cScour& engine);

  const ScourTwin& twin_;
  DesignQGrid* designQs_ = nullptr;
  float mMinWidth = 0, mMinHeight = 0;
  long mPierCoeffsRow = 4;
  // Grids sized while the window was hidden (start-up, an opened project): the
  // tab control that limits them gets its size only when the window shows.
  struct HiddenFit {
    FlexGrid* grid;
    double extra;
    bool limitToTab;
  };
  std::vector<HiddenFit> hiddenFits_;
};
