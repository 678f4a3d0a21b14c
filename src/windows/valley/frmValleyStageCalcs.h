#pragma once
// "Stage-Q Calculations for Valley Cross-Section": the user types discharges,
// stages or depths into a grid, one a row; "Compute" finds the other two
// quantities of each row on the valley section (the stage for a discharge by
// the stage finder, the discharge for a stage or depth by Manning's equation
// over the whole section). One row's stage can be drawn on the valley section
// and printed. The grid's cells are project data; the chosen option is not.
#include <array>
#include <string>
#include <vector>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class UCValleyStageCalcPlot;

class frmValleyStageCalcs : public Form {
  Q_OBJECT
 public:
  explicit frmValleyStageCalcs(QWidget* parent = nullptr);
  ~frmValleyStageCalcs() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmValleyStageCalcs* Instance();

  static constexpr double kMinWidth = 10155, kMinHeight = 6945;
  static constexpr long kClearedRows = 11;  // the headings and ten entry rows

  // One grid row with a non-blank input cell, as the last compute read it.
  struct StageCalcInputRecord {
    std::string ReturnPeriod;  // trimmed, may be blank
    std::string InputText;     // trimmed input cell
    double Discharge = 0;      // type 0
    double Stage = 0;          // type 1
    double Depth = 0;          // type 2
  };

  static constexpr const char* kClickRow = "Click on a row in the grid.";
  static constexpr const char* kSelectStageRow = "You must select a row with a value for the Stage.";
  static constexpr const char* kPlotFirst =
      "You must \"Plot Selected Stage\" before you can \"Print the Plot\".";

  // Once at start-up: minimum size, size and place in the main window, grid layout.
  void Initialize();
  void InitializeGrid();
  // Blanks the grid back to its headings and ten rows and clears the plot (the
  // project reset, and every compute before it writes). The option stays.
  void ClearTheData();
  // Reads the input column of the selected option into the records. On a bad
  // or missing input bIsError is set with one message.
  void GetInputValues(bool& bIsError, std::string& sErrMsg);
  const std::vector<StageCalcInputRecord>& InputRecords() const { return records_; }

  // The selected calculation option: 0 given Q, 1 given stage, 2 given depth.
  int CalcType() const;

  QLabel* Label2;
  FlexGrid* grdStageCalcs;
  QPushButton* cmdPlot;
  QPushButton* cmdPrintThePlot;
  UCValleyStageCalcPlot* UCValleyStageCalcPlot1;
  QGroupBox* fraCalcOpt;
  std::array<QRadioButton*, 3> optCalc;
  QPushButton* cmdCompute;
  QPushButton* cmdPrintTheTable;

  InputGridEdit* GridEdit() const { return gridEdit_; }

 public slots:
  void cmdCompute_Click();
  void cmdPlot_Click();
  void cmdPrintThePlot_Click();
  void cmdPrintTheTable_Click();

 protected:
  void FormResize() override;

 private:
  InputGridEdit* gridEdit_ = nullptr;
  std::vector<StageCalcInputRecord> records_;
  bool haveRecords_ = false;
};
