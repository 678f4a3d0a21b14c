#pragma once
// The valley cross-section as entered: the ground line, the Manning-n bar with
// the n of each roughness stretch above the frame, the "LOB" and "ROB" markers
// on the ground at the overbank stations, elevations on the left and depths on
// the right. On paper: "VALLEY CROSS-SECTION" and the site line.
#include <string>

#include "plots/PlotControl.h"
#include "plots/PlotFrame.h"

class cXSectionData;

class UCXSecPlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCXSecPlot(QWidget* parent = nullptr);

  // xdata: a section whose CheckData passed and whose ProcessRawData ran.
  void PlotTheData2(const cXSectionData& xdata);

  const PlotFrame& Frame() const { return frame_; }

  // The frame values this plot and the floodway plot share.
  static PlotFrameValues FrameValues();

  // The valley drawing after the target is set up: frame, axes, ground line,
  // Manning-n bar, labels, grid, axis titles and the two overbank markers; on
  // paper the title block with `title` and the site line. A non-empty
  // `caption` follows "Elevation (ft)" on its line, in black.
  static void DrawValley(PlotFrame& f, const cXSectionData& xdata, const std::string& caption,
                         const std::string& title);

 private:
  PlotFrame frame_;
};
