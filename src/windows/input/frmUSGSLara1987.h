#pragma once
// "USGS Flood Frequency, Lara - 1987": design discharges from the drainage
// area in each of the method's five regions.
#include "windows/input/RegionalQsWindow.h"

class frmUSGSLara1987 : public RegionalQsWindow {
  Q_OBJECT
 public:
  explicit frmUSGSLara1987(QWidget* parent = nullptr);
  ~frmUSGSLara1987() override;
  static frmUSGSLara1987* Instance();

  // Empties the area boxes, the total and the discharges (the project reset).
  void ClearData();

 public slots:
  void cmdComputeQs_Click();
  void cmdPrint_Click();

 protected:
  long NumRPs() const override;
  long RP(long index) const override;
};
