#pragma once
// "Rating Curve for Valley Cross-Section": the rating table of the valley
// section (stage, depth, discharge, mean velocity, flow area and conveyance)
// from a starting to an ending stage by a step, in a grid beside the curve.
// The three input texts are project data; the table is rebuilt by every
// compute from a fresh valley section and rating curve.
#include <memory>

#include "platform/Form.h"

class FlexGrid;
class InputGridEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UCRateCurvePlot;
class cRatingCurve;
class cXSectionData;

class frmXSectionRatingCurve : public Form {
  Q_OBJECT
 public:
  explicit frmXSectionRatingCurve(QWidget* parent = nullptr);
  ~frmXSectionRatingCurve() override;

  // The window the program uses (the last one created); nullptr when none.
  static frmXSectionRatingCurve* Instance();

  static constexpr double kMinWidth = 10665, kMinHeight = 6855;
  static constexpr long kClearedRows = 5;

  // Once at start-up: minimum size, grid layout, size and place in the main window.
  void Initialize();
  void InitializeRCGrid();
  // The project reset: grid back to its headings and four blank rows, inputs
  // blank, plot cleared.
  void ClearTheData();

  QGroupBox* fraIncrement;
  QLabel* Label1;
  QLineEdit* txtStartElev;
  QLabel* Label2;
  QLineEdit* txtEndElev;
  QLabel* Label3;
  QLineEdit* txtIncrement;
  QPushButton* cmdComputePlotRatingCurve;
  QPushButton* CmdPrintTable;
  QPushButton* mdPrintThePlot;
  FlexGrid* grdRatingCurve;
  UCRateCurvePlot* UCRateCurvePlot1;

 public slots:
  void cmdComputePlotRatingCurve_Click();
  void mdPrintThePlot_Click();
  void CmdPrintTable_Click();

 protected:
  void FormResize() override;

 private:
  // Builds, checks and computes; fills the grid and draws the curve. Returns
  // the computed curve with the section it refers to, or nothing after a
  // failed check (its message shown, nothing changed).
  struct Computed {
    std::shared_ptr<cXSectionData> section;
    std::shared_ptr<cRatingCurve> curve;
  };
  Computed ComputeAndPlot();
  InputGridEdit* copyKeys_ = nullptr;
};
