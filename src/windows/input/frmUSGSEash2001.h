#pragma once
// "USGS Flood Frequency, Eash - 2001": design discharges from the drainage
// area in each of the method's three regions and, where measured, the main
// channel slope (MCS) and the area in the Des Moines Lobe (DML).
#include <array>

#include "windows/input/RegionalQsWindow.h"

class frmUSGSEash2001 : public RegionalQsWindow {
  Q_OBJECT
 public:
  // The title of the box that warns of region 2's drainage-area-only equation.
  static constexpr const char* kWarningTitle = "Waring about Region 2 Equation Used";

  explicit frmUSGSEash2001(QWidget* parent = nullptr);
  ~frmUSGSEash2001() override;
  static frmUSGSEash2001* Instance();

  // Empties the boxes, the total, the DML fraction and the discharges.
  void ClearData();

  QGroupBox* FraWaterShedChar;
  QLabel* Label1;
  QFrame* Line2;
  std::array<QLabel*, 2> LblWSC;
  std::array<QLineEdit*, 2> TxtWSChar;  // 0 MCS (feet per mile), 1 DML (square miles)
  std::array<QLabel*, 2> LblMainChannelSlope;
  QLabel* Label2;
  QLabel* lblDMLFraction;

 public slots:
  void cmdComputeQs_Click();
  void cmdPrint_Click();

 protected:
  long NumRPs() const override;
  long RP(long index) const override;
};
