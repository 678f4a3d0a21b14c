/*
 * Saves and opens project files by turning the input and result windows' controls into tagged
 * records and back. A table of sections, each pairing a write function with an apply function
 * under one or more tags, is built once in file order. ProjectRecords runs every write in that
 * order, and ApplyRecords hands each record to the section that owns its tag through a lookup
 * indexed by tag. Reading stages the whole file through ProjectFormat first, and only then resets
 * the project, applies the records with grid redraw switched off, and lays the windows out. Saving
 * first ends any open grid edit, writes the file atomically, and only then takes the path as the
 * project's name.
 */
#include "project_file/FileHandling.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <functional>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/frmSiteID.h"
#include "app/modMain.h"
#include "model/cPiers.h"
#include "compute/modUSGSEash2001.h"
#include "compute/modUSGSLara1987.h"
#include "model/modPiers.h"
#include "platform/AtomicFile.h"
#include "platform/BusyPointer.h"
#include "platform/FileDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "project_file/AnalysisSections.h"
#include "project_file/ProjectSection.h"
#include "runtime/NumText.h"
#include "runtime/FileFailures.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/input/frmXSectionData.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/valley/frmFloodWay.h"

namespace FileHandling {
namespace {

using ProjectFormat::Build;
using ProjectFormat::Record;
using ProjectFormat::Tag;
using ProjectSection::Records;
using ProjectSection::Section;
using ProjectSection::With;

// Ties the format's row limit to the grids' limit, so a change to either one stops the build
// instead of letting a point or stage row number outgrow what a grid can hold.
static_assert(ProjectFormat::kMaxGridRows == FlexGrid::kMaxRows, "the format keeps rows within the grids' limit");

// Shown by ReadProject when staging says the bytes are not a project file; like the two messages
// after it, it is shown instead of opening, and the open project stays as it was.
constexpr const char* kNotAProjectFile =
    "The file selected does not appear to be an Zelo Bridge Backwater software data file.";
constexpr const char* kNotEnglishUnits =
    "The file selected is an Zelo Bridge Backwater software data file, but not for the English Units version of "
    "the program. You might try the Metric Units version of the program.";
// Used twice: once for the size check made before any byte is read, and again when staging itself
// reports the file too large.
constexpr const char* kTooLarge = "The file selected is too large to be an Zelo Bridge Backwater software data file.";
// Shown only by FinishOpenGridEdits, after the refusing cell's own message.
constexpr const char* kNotSaved = "The project was not saved.";

std::string CutOffMessage(int line) {
  return "The file ends at line " + std::to_string(line) +
         " without its END_OF_FILE line, so it may be incomplete. What it holds has been opened; "
         "saving will keep only what was read.";
}

// The length carried from a pier-length record to the next pier record.
double gPendingPierLength = 0;

// --- controls as texts -----------------------------------------------------

using ProjectSection::Set;
using ProjectSection::SetTrimmed;
using ProjectSection::Trimmed;

// --- point grids -----------------------------------------------------------

// One record per row that holds a point, numbered 1, 2, 3 ... without the blank
// rows between; columns 1..cols, trimmed.
void WritePoints(Records& out, Tag tag, const FlexGrid& g, int cols, bool valleyKind) {
  // Counts only the rows that hold a point, so gaps close on the way back: points in rows 1, 2 and
  // 4 are written as 1, 2 and 3, and ApplyPoint puts the third into row 3.
  int32_t k = 0;
  for (long row = 1; row < g.Rows(); ++row) {
    // Has room for three columns, so cols must be at most 3; the callers here pass 3 for valley
    // points and 2 for bridge and road points.
    std::array<std::string, 3> cell;
    bool any = false;
    // Column 0 holds the row number caption and is never read, so a row with only its number
    // counts as empty.
    for (int c = 1; c <= cols; ++c) {
      cell[c - 1] = rt::Trim(g.TextMatrix(row, c));
      any = any || !cell[c - 1].empty();
    }
    if (!any) continue;
    Build b(tag);
    // Valley points lead with a kind so that the slope record can share their tag; the point
    // number then moves to field 1, which is why ApplyPoint takes numberField.
    if (valleyKind) b.I(ProjectFormat::kValleyPointKind);
    b.I(++k);
    // Blank cells inside a kept row are still written, so each value keeps its field position.
    for (int c = 0; c < cols; ++c) b.T(cell[c]);
    out.push_back(std::move(b));
  }
}

// Point k into row k, growing the grid (and numbering its new rows) when needed.
void ApplyPoint(FlexGrid& g, const Record& r, size_t numberField, int cols) {
  // The number sits in field 0 for bridge and road points, and in field 1 for valley points,
  // behind the kind.
  const long k = r.Int(numberField);
  // Row 0 is the caption row, so a number below 1 is dropped.
  if (k < 1) return;
  // Example: a grid of 5 rows (0..4) and k = 7 gives first = 5, grows to 8 rows, and writes "5",
  // "6" and "7" into column 0 of the new rows.
  if (k > g.Rows() - 1) {
    const long first = g.Rows();
    g.setRows(k + 1);
    for (long row = first; row <= k; ++row) g.setTextMatrix(row, 0, rt::FormatInt(row));
  }
  // The texts follow the number in fields numberField+1 to numberField+cols and go in untrimmed,
  // since WritePoints already trimmed them.
  for (int c = 1; c <= cols; ++c) g.setTextMatrix(k, c, r.Text(numberField + c));
}

// --- the sections ------------------------------------------------------------

std::vector<Section> SiteSections() {
  std::vector<Section> s;
  s.push_back({{Tag::SiteIdCounty},
               [](Records& out) {
                 // The combo's current text is written, whether or not it matches a list entry.
                 With<frmSiteID>([&](frmSiteID& w) { out.push_back(Build(Tag::SiteIdCounty).T(Trimmed(w.cmboCounty))); });
               },
               [](const Record& r) {
                 // Restores the text through the edit field rather than by choosing a list
                 // position.
                 With<frmSiteID>([&](frmSiteID& w) { w.cmboCounty->setEditText(QString::fromStdString(r.Text(0))); });
               }});
  s.push_back({{Tag::SiteIdOtherInfo},
               [](Records& out) {
                 With<frmSiteID>([&](frmSiteID& w) {
                   // One record per site text, each carrying its index so that the apply side can
                   // put it back into the same box.
                   for (int i = 0; i < modSiteID::kNumSiteTexts; ++i)
                     out.push_back(Build(Tag::SiteIdOtherInfo).I(i).T(Trimmed(w.txtSiteID[i])));
                 });
               },
               [](const Record& r) {
                 With<frmSiteID>([&](frmSiteID& w) {
                   const int32_t i = r.Int(0);
                   // An index outside 0..kNumSiteTexts-1 is dropped without a message.
                   if (i >= 0 && i < modSiteID::kNumSiteTexts) Set(w.txtSiteID[i], r.Text(1));
                 });
               }});
  s.push_back({{Tag::SiteIdProjectDate},
               [](Records& out) {
                 // The date travels as text through FormatDate and comes back through ParseDate.
                 With<frmSiteID>(
                     [&](frmSiteID& w) { out.push_back(Build(Tag::SiteIdProjectDate).T(rt::FormatDate(w.DateValue()))); });
               },
               [](const Record& r) {
                 With<frmSiteID>([&](frmSiteID& w) {
                   // Text that does not parse as a date leaves the window's date as the reset left
                   // it.
                   if (const auto d = rt::ParseDate(r.Text(0))) w.setDateValue(*d);
                 });
               }});
  return s;
}

// Its own section because it is written at position 25, away from the other site records.
Section SiteCommentsSection() {
  return {{Tag::SiteIdComments},
          [](Records& out) {
            // Not trimmed: the comments keep their blanks and line breaks.
            With<frmSiteID>([&](frmSiteID& w) { out.push_back(Build(Tag::SiteIdComments).T(w.CommentsText())); });
          },
          [](const Record& r) { With<frmSiteID>([&](frmSiteID& w) { w.setCommentsText(r.Text(0)); }); }};
}

// A regression window: kind 0 the areas of regions 1..n and the total at n + 1,
// kind 1 the discharges of return periods 1..m; the Eash window adds kinds 2-4.
void WriteRegression(Records& out, Tag tag, RegionalQsWindow& w, long regions, long rps) {
  // Example with 3 regions: areas go out under indexes 1, 2 and 3 from TxtDA[0..2], and the total
  // goes out under index 4.
  for (long i = 1; i <= regions; ++i) out.push_back(Build(tag).I(0).I(i).T(Trimmed(w.TxtDA[i - 1])));
  out.push_back(Build(tag).I(0).I(regions + 1).T(Trimmed(w.lblTotalDA)));
  // Discharges come from column 1 of grdQs, rows 1..rps; row 0 holds the captions.
  for (long i = 1; i <= rps; ++i) out.push_back(Build(tag).I(1).I(i).T(rt::Trim(w.grdQs->TextMatrix(i, 1))));
}

// Kinds 0 and 1; false for any other kind, which the window itself may take.
bool ApplyRegression(const Record& r, RegionalQsWindow& w, long regions, long rps) {
  // The record's fields are kind, index and text, in that order.
  const int32_t kind = r.Int(0), index = r.Int(1);
  if (kind == 0) {
    // The index is checked against both the region count and the boxes the window has, so neither
    // one can be overrun.
    if (index >= 1 && index <= regions && index <= static_cast<long>(w.TxtDA.size()))
      Set(w.TxtDA[index - 1], r.Text(2));
    else if (index == regions + 1)
      Set(w.lblTotalDA, r.Text(2));
    // True even when the index matched no box: the record is used up and dropped, not passed on.
    return true;
  }
  if (kind == 1) {
    // The row must also exist in the grid, since the grid's size is not tied to rps.
    if (index >= 1 && index <= rps && index < w.grdQs->Rows()) w.grdQs->setTextMatrix(index, 1, r.Text(2));
    return true;
  }
  // False tells the caller that the kind is still its to handle; the Eash window uses this for
  // kinds 2 to 4.
  return false;
}

// The Lara and Eash windows share the area and discharge layout through WriteRegression and
// ApplyRegression.
std::vector<Section> RegressionSections() {
  std::vector<Section> s;
  s.push_back({{Tag::UsgsLara1987},
               [](Records& out) {
                 With<frmUSGSLara1987>([&](frmUSGSLara1987& w) {
                   WriteRegression(out, Tag::UsgsLara1987, w, modUSGSLara1987::NumLara1987Regions(),
                                   modUSGSLara1987::NumLara1987RPs());
                 });
               },
               [](const Record& r) {
                 With<frmUSGSLara1987>([&](frmUSGSLara1987& w) {
                   ApplyRegression(r, w, modUSGSLara1987::NumLara1987Regions(), modUSGSLara1987::NumLara1987RPs());
                 });
               }});
  s.push_back({{Tag::UsgsEash2001},
               [](Records& out) {
                 With<frmUSGSEash2001>([&](frmUSGSEash2001& w) {
                   WriteRegression(out, Tag::UsgsEash2001, w, modUSGSEash2001::NumEash2001Regions(),
                                   modUSGSEash2001::NumEash2001RPs());
                   // Kinds 2 to 4 hold one value each and always go out with index 1.
                   out.push_back(Build(Tag::UsgsEash2001).I(2).I(1).T(Trimmed(w.TxtWSChar[0])));
                   out.push_back(Build(Tag::UsgsEash2001).I(3).I(1).T(Trimmed(w.TxtWSChar[1])));
                   out.push_back(Build(Tag::UsgsEash2001).I(4).I(1).T(Trimmed(w.lblDMLFraction)));
                 });
               },
               [](const Record& r) {
                 With<frmUSGSEash2001>([&](frmUSGSEash2001& w) {
                   // Kinds 0 and 1 end here, so only kinds 2 to 4 reach the lines below.
                   if (ApplyRegression(r, w, modUSGSEash2001::NumEash2001Regions(), modUSGSEash2001::NumEash2001RPs()))
                     return;
                   // Whatever the index.
                   if (r.Int(0) == 2) Set(w.TxtWSChar[0], r.Text(2));
                   if (r.Int(0) == 3) Set(w.TxtWSChar[1], r.Text(2));
                   if (r.Int(0) == 4) Set(w.lblDMLFraction, r.Text(2));
                 });
               }});
  return s;
}

Section SoilSection() {
  return {{Tag::SoilClassD50},
          [](Records& out) {
            With<frmSoilD50>([&](frmSoilD50& w) {
              // The soil class, D50 and D95 travel in one record, in that order.
              out.push_back(
                  Build(Tag::SoilClassD50).T(Trimmed(w.txtSoilClass)).T(Trimmed(w.txtD50)).T(Trimmed(w.txtD95)));
            });
          },
          [](const Record& r) {
            With<frmSoilD50>([&](frmSoilD50& w) {
              // Trimmed on reading as well as on writing, so spaces added to the file by hand do
              // not reach the boxes.
              SetTrimmed(w.txtSoilClass, r.Text(0));
              SetTrimmed(w.txtD50, r.Text(1));
              SetTrimmed(w.txtD95, r.Text(2));
            });
          }};
}

std::vector<Section> ValleySections() {
  std::vector<Section> s;
  s.push_back({{Tag::CrossSectionData},
               [](Records& out) {
                 With<frmXSectionData>([&](frmXSectionData& w) {
                   // Valley points carry three columns and the leading point kind.
                   WritePoints(out, Tag::CrossSectionData, *w.grdXSection, 3, true);
                   // The slope record comes even without points.
                   out.push_back(Build(Tag::CrossSectionData).I(ProjectFormat::kValleySlopeKind).T(Trimmed(w.txtChannelSlope)));
                 });
               },
               [](const Record& r) {
                 With<frmXSectionData>([&](frmXSectionData& w) {
                   // Field 0 chooses between point and slope; any other kind is ignored.
                   if (r.Int(0) == ProjectFormat::kValleyPointKind)
                     ApplyPoint(*w.grdXSection, r, 1, 3);
                   else if (r.Int(0) == ProjectFormat::kValleySlopeKind)
                     Set(w.txtChannelSlope, r.Text(1));
                 });
               }});
  s.push_back({{Tag::ValleyOverbankData},
               [](Records& out) {
                 With<frmXSectionData>([&](frmXSectionData& w) {
                   // The left overbank text goes first, then the right.
                   out.push_back(Build(Tag::ValleyOverbankData)
                                     .T(Trimmed(w.txtValleyOverBanks[0]))
                                     .T(Trimmed(w.txtValleyOverBanks[1])));
                 });
               },
               [](const Record& r) {
                 With<frmXSectionData>([&](frmXSectionData& w) {
                   SetTrimmed(w.txtValleyOverBanks[0], r.Text(0));
                   SetTrimmed(w.txtValleyOverBanks[1], r.Text(1));
                 });
               }});
  return s;
}

std::vector<Section> BridgeSections() {
  std::vector<Section> s;
  s.push_back({{Tag::BridgePoint},
               [](Records& out) {
                 // Bridge points have two columns and no kind, so their number is field 0.
                 With<frmBridgeXSection>(
                     [&](frmBridgeXSection& w) { WritePoints(out, Tag::BridgePoint, *w.grdBridgeXSection, 2, false); });
               },
               [](const Record& r) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) { ApplyPoint(*w.grdBridgeXSection, r, 0, 2); });
               }});
  // Left station, right station, left elevation, right elevation of the bottom of the deck.
  s.push_back({{Tag::BridgeDeck},
               [](Records& out) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   out.push_back(Build(Tag::BridgeDeck)
                                     .T(Trimmed(w.txtAbutStation[0]))
                                     .T(Trimmed(w.txtAbutStation[1]))
                                     .T(Trimmed(w.txtAbutElev[0]))
                                     .T(Trimmed(w.txtAbutElev[1])));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   Set(w.txtAbutStation[0], r.Text(0));
                   Set(w.txtAbutStation[1], r.Text(1));
                   Set(w.txtAbutElev[0], r.Text(2));
                   Set(w.txtAbutElev[1], r.Text(3));
                 });
               }});
  s.push_back({{Tag::BridgeAbutmentScourElev},
               [](Records& out) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   out.push_back(Build(Tag::BridgeAbutmentScourElev)
                                     .T(Trimmed(w.txtElevAbutScour[0]))
                                     .T(Trimmed(w.txtElevAbutScour[1])));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   // Trimmed on reading, like the soil boxes.
                   SetTrimmed(w.txtElevAbutScour[0], r.Text(0));
                   SetTrimmed(w.txtElevAbutScour[1], r.Text(1));
                 });
               }});
  s.push_back({{Tag::BridgeAbutmentType},
               [](Records& out) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   // The combo's currentIndex is -1 when no type is chosen, and that value is
                   // written as it stands.
                   out.push_back(Build(Tag::BridgeAbutmentType).I(w.CmboAbutments->currentIndex()));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   // Staging refused positions past the list; a negative one leaves no type chosen.
                   if (r.Int(0) >= 0 && r.Int(0) < w.CmboAbutments->count()) w.CmboAbutments->setCurrentIndex(r.Int(0));
                 });
               }});
  s.push_back({{Tag::BridgeLowStructure},
               [](Records& out) {
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) {
                   out.push_back(Build(Tag::BridgeLowStructure).T(Trimmed(w.txtLowStructureElevation)));
                 });
               },
               [](const Record& r) {
                 // Read back untrimmed, as written.
                 With<frmBridgeXSection>([&](frmBridgeXSection& w) { Set(w.txtLowStructureElevation, r.Text(0)); });
               }});
  return s;
}

// The pier set: a length record, then the pier, for each active pier in station order.
Section PierSection() {
  // This one section owns two tags, so SectionOf sends both length and pier records to the one
  // apply function below.
  return {{Tag::PierLength, Tag::Pier},
          [](Records& out) {
            cPiers& piers = modPiers::GetPiers();
            // Sorting first makes SortedIndex(i), for i from 1 to NumActivePiers, give the piers
            // in station order.
            piers.SortAscending();
            for (long i = 1; i <= piers.NumActivePiers(); ++i) {
              const long p = piers.SortedIndex(i);
              // The length goes out just before its pier, the order the apply side depends on to
              // pair them.
              out.push_back(Build(Tag::PierLength).D(piers.PierLength(p)));
              out.push_back(Build(Tag::Pier)
                                .D(piers.PierStation(p))
                                .D(piers.PierTOP(p))
                                .D(piers.PierWidth(p))
                                .I(static_cast<int32_t>(piers.PierType(p))));
            }
          },
          [](const Record& r) {
            // A length record only stores its value for the pier record that follows it.
            if (r.tag == Tag::PierLength) {
              gPendingPierLength = r.Number(0);
              return;
            }
            // The arguments follow AddAPier's order, not the record's: station, top, type (field
            // 3), width (field 2), then the stored length.
            modPiers::GetPiers().AddAPier(r.Number(0), r.Number(1), r.Int(3), r.Number(2), gPendingPierLength);
            // Cleared after each pier, so a pier record with no length record before it gets
            // length 0.
            gPendingPierLength = 0;
          }};
}

std::vector<Section> BridgeRiverValleySections() {
  std::vector<Section> s;
  s.push_back({{Tag::BridgeRiverAngle},
               [](Records& out) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   // Written trimmed and read back trimmed.
                   out.push_back(Build(Tag::BridgeRiverAngle).T(Trimmed(w.txtBridgeRiverAngle)));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) { SetTrimmed(w.txtBridgeRiverAngle, r.Text(0)); });
               }});
  s.push_back({{Tag::BridgeRiverValleyOffsets},
               [](Records& out) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   // Two channel stations and the elevation adjustment, in that order.
                   out.push_back(Build(Tag::BridgeRiverValleyOffsets)
                                     .T(Trimmed(w.txtChannelStation[0]))
                                     .T(Trimmed(w.txtChannelStation[1]))
                                     .T(Trimmed(w.txtElevAdjustment)));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   Set(w.txtChannelStation[0], r.Text(0));
                   Set(w.txtChannelStation[1], r.Text(1));
                   Set(w.txtElevAdjustment, r.Text(2));
                 });
               }});
  s.push_back({{Tag::BridgeValleyDatums},
               [](Records& out) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   out.push_back(Build(Tag::BridgeValleyDatums).T(Trimmed(w.txtDatum[0])).T(Trimmed(w.txtDatum[1])));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   Set(w.txtDatum[0], r.Text(0));
                   Set(w.txtDatum[1], r.Text(1));
                 });
               }});
  s.push_back({{Tag::ValleyToBridgeSlopeDistance},
               [](Records& out) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   // The slope copy comes from a label, so it is restored as text like the inputs.
                   out.push_back(Build(Tag::ValleyToBridgeSlopeDistance)
                                     .T(Trimmed(w.lblCopyChannelSlope))
                                     .T(Trimmed(w.txtValleyToBridgeDistance)));
                 });
               },
               [](const Record& r) {
                 With<frmBridgeRiverValley>([&](frmBridgeRiverValley& w) {
                   Set(w.lblCopyChannelSlope, r.Text(0));
                   Set(w.txtValleyToBridgeDistance, r.Text(1));
                 });
               }});
  return s;
}

// Both road grade profiles: the points, then the flow skew, left overbank first.
std::vector<Section> RoadGradeSections() {
  std::vector<Section> s;
  // Each call pushes two sections onto s; the member pointers choose the left or the right grid
  // and skew box of the one profile window.
  const auto side = [&s](Tag pointTag, Tag skewTag, FlexGrid* frmOverFlowProfile::*grid,
                         QLineEdit* frmOverFlowProfile::*skew) {
    s.push_back({{pointTag},
                 [pointTag, grid](Records& out) {
                   // The point tag is captured by value, since the lambda outlives this call.
                   With<frmOverFlowProfile>(
                       [&](frmOverFlowProfile& w) { WritePoints(out, pointTag, *(w.*grid), 2, false); });
                 },
                 [grid](const Record& r) {
                   With<frmOverFlowProfile>([&](frmOverFlowProfile& w) { ApplyPoint(*(w.*grid), r, 0, 2); });
                 }});
    s.push_back({{skewTag},
                 [skewTag, skew](Records& out) {
                   With<frmOverFlowProfile>(
                       [&](frmOverFlowProfile& w) { out.push_back(Build(skewTag).T(Trimmed(w.*skew))); });
                 },
                 [skew](const Record& r) {
                   With<frmOverFlowProfile>([&](frmOverFlowProfile& w) { Set(w.*skew, r.Text(0)); });
                 }});
  };
  // The left side is added first, so its two sections come before the right side's in the file.
  side(Tag::RoadGradePointL, Tag::RoadGradeSkewL, &frmOverFlowProfile::grdRoadGradeProfile,
       &frmOverFlowProfile::txtFlowSkew);
  side(Tag::RoadGradePointR, Tag::RoadGradeSkewR, &frmOverFlowProfile::grdRoadGradeProfileR,
       &frmOverFlowProfile::txtFlowSkewR);
  return s;
}

// The angle of attack: its list position as a whole number in a text field.
Section AngleOfAttackSection() {
  return {{Tag::ScourPierInfo},
          [](Records& out) {
            With<frmPiers>([&](frmPiers& w) {
              // The list position goes out as text, so the apply side parses it as a number.
              out.push_back(Build(Tag::ScourPierInfo).T(rt::FormatInt(w.cmboAngleOfAttack->currentIndex())));
            });
          },
          [](const Record& r) {
            With<frmPiers>([&](frmPiers& w) {
              // Text that is not a number leaves the angle as it was.
              const auto value = rt::ParseNumber(r.Text(0));
              if (!value) return;
              // Rounds to the nearest whole position, ties to even: 2.5 gives 2 and 3.5 gives 4.
              const double p = rt::RoundHalfEven(*value);
              // Positions outside 0..count-1 are dropped; with 5 entries, only 0 to 4 are taken.
              if (p < 0 || p > w.cmboAngleOfAttack->count() - 1) return;
              // Selecting runs the list's own handling: the sketch is redrawn at that angle.
              w.cmboAngleOfAttack->setCurrentIndex(static_cast<int>(p));
            });
          }};
}

// The sections in the order of writing.
const std::vector<Section>& Sections() {
  // Built once, on the first call, and shared by writing and by the tag index; the numbers beside
  // each group count the sections in file order.
  static const std::vector<Section> sections = [] {
    std::vector<Section> all;
    auto add = [&all](std::vector<Section> more) {
      for (auto& s : more) all.push_back(std::move(s));
    };
    add(SiteSections());                        // 1-3
    add(RegressionSections());                  // 4, 5
    add(ValleySections());                      // 6, 7
    add(AnalysisSections::Floodway());          // 8-11
    add(BridgeSections());                      // 12-16
    add({PierSection()});                       // 17
    add(BridgeRiverValleySections());           // 18-21
    add(AnalysisSections::RatingAndBackwater());  // 22-24
    add({SiteCommentsSection()});               // 25
    add(AnalysisSections::Stage());             // 26
    add(RoadGradeSections());                   // 27-30
    add(AnalysisSections::Overtopping());       // 31, 32
    add({SoilSection()});                       // 33
    add(AnalysisSections::ScourInputs());       // 34-38
    add({AngleOfAttackSection()});              // 39
    add(AnalysisSections::ScourResults());      // 40-46
    return all;
  }();
  return sections;
}

const Section* SectionOf(Tag tag) {
  static const auto index = [] {
    // Slots start null, so a tag that no section owns finds nothing, and ApplyRecords skips its
    // records; were a tag listed twice, the later section would win.
    std::array<const Section*, ProjectFormat::kTagCount> byTag{};
    for (const Section& s : Sections())
      for (Tag t : s.tags) byTag[static_cast<size_t>(t)] = &s;
    return byTag;
  }();
  // The tag's value must be below kTagCount for this lookup to stay in range.
  return index[static_cast<size_t>(tag)];
}

// After the records: lay out and refresh the windows they may have filled, the
// piers window listing the loaded piers between the two scour windows.
void LayOutAfterReading() {
  // Auto-sizes the result grids that records reached before the windows size their own grids.
  AnalysisSections::FinishApplying();
  With<frmFloodWay>([](frmFloodWay& w) { w.SizeResultsGrid(); });
  With<frmBackWater>([](frmBackWater& w) { w.SizeResultsGrid(); });
  With<frmBackWaterOT>([](frmBackWaterOT& w) { w.SizeResultsGrid(); });
  With<frmScour>([](frmScour& w) {
    w.SizeResultsGrid();
    w.SizeGeneralInfoGrid();
    w.SizeScourSummaryResultsGrid();
    w.SizePierCoeffsGrid();
  });
  With<frmPiers>([](frmPiers& w) { w.ClearData(); });
  With<frmScourOT>([](frmScourOT& w) {
    w.SizeScourSummaryResultsGrid();
    w.SizeGeneralInfoGrid();
    w.SizeResultsGrid();
    w.SizePierCoeffsGrid();
  });
}

// May return null; ApplyRecords checks for that before searching its children.
QWidget* MainWindow() { return MDIMain::Instance(); }

}  // namespace

// The records come out section by section in table order; writing the pier section also leaves the
// piers sorted.
Records ProjectRecords() {
  Records out;
  for (const Section& s : Sections()) s.write(out);
  return out;
}

void ApplyRecords(const Records& records) {
  // Clears any length left by an earlier read that ended after a length record, so it cannot
  // attach to this file's first pier.
  gPendingPierLength = 0;
  // Starts with an empty list of result grids to auto-size.
  AnalysisSections::BeginApplying();
  {
    // Grids grow a row at a time while points and stage rows come in: they
    // lay themselves out once, after the last record.
    QList<FlexGrid*> grids;
    // Only grids under the main window stop redrawing; a grid outside it keeps drawing each
    // change.
    if (QWidget* main = MainWindow()) grids = main->findChildren<FlexGrid*>();
    for (FlexGrid* g : grids) g->setRedraw(false);
    // Redraw comes back in the destructor, so it is restored even when an apply throws and the
    // stack unwinds.
    struct RedrawOn {
      QList<FlexGrid*>& grids;
      ~RedrawOn() {
        for (FlexGrid* g : grids) g->setRedraw(true);
      }
    } redrawOn{grids};
    // Records are applied in file order, which pairs each pier length with the pier after it.
    for (const Record& r : records)
      if (const Section* s = SectionOf(r.tag)) s->apply(r);
  }
  // Runs after redraw is back on, so the layout is drawn.
  LayOutAfterReading();
}

// A cell being typed into when Save is chosen from the menu keeps its edit
// open (the menu takes the focus without ending it); it is ended as Enter
// would, so the file holds what the user sees. A cell that refuses its text
// keeps the edit, and nothing is saved: after the cell's own message the user
// is told so, lest anyone leave believing the project is on disk. False: no
// save may go on.
static bool FinishOpenGridEdits() {
  // The first grid that refuses its text stops the search; grids found after it keep their edits
  // open.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* grid = qobject_cast<FlexGrid*>(w); grid && grid->IsEditing() && !grid->FinishEdit()) {
      // The busy pointers are restored first, so the message is not shown under one.
      BusyPointer::RestoreAll();
      Messages::Show(kNotSaved);
      return false;
    }
  return true;
}

void SaveProjectAs() {
  // Asked before the file name, so no name is chosen for a save that cannot be.
  if (!FinishOpenGridEdits()) return;
  FileDialogRequest request;
  request.filter = "Zelo Bridge Backwater(*.qvx)|*.qvx|All Files(*.*)|*.*";
  request.filterIndex = 1;
  request.overwritePrompt = true;
  // The dialog's answer is kept untrimmed, because ConfirmReplace is given both forms of the name.
  const std::string chosen = FileDialogs::ShowSave(request);
  // A name typed with stray blanks means the trimmed file.
  const std::string name = rt::Trim(chosen);
  // An empty name ends without saving, as does a replacement the user does not confirm.
  if (name.empty() || !FileDialogs::ConfirmReplace(chosen, name)) return;
  SaveProject(name);
}

void SaveProject(const std::string& path) {
  try {
    // Checked here as well, because the Save hook calls this function directly, without going
    // through SaveProjectAs.
    if (!FinishOpenGridEdits()) return;
    {
      // The busy pointer lasts only while the records are gathered and the bytes written.
      BusyPointer busy(MainWindow());
      // Records are gathered from the windows, turned into bytes, and written as one file; if any
      // step throws, the path and caption stay as they were.
      AtomicFile::WriteBytes(path, ProjectFormat::ProjectBytes(ProjectRecords()));
    }
    // Only a file written whole names the project.
    modMain::gProjectFilePath = path;
    modMain::SetMainCaption();
  } catch (const AtomicFile::WriteFailure& f) {
    // Which file was not written and why (a full disk, a folder gone, no
    // right to write): the earlier file is as it was.
    app::ShowError(app::ErrorStyle::kPlainNumberFirst, {f.number, f.Explained()});
  } catch (...) {
    // Any other failure, such as one raised while the records are gathered or encoded, is reported
    // the same way.
    app::ShowCurrentError(app::ErrorStyle::kPlainNumberFirst);
  }
}

// False when the file is refused with a message; true once it is opened, cut off or not; staging
// failures throw.
bool ReadProject(const std::string& path) {
  const QString name = QString::fromStdString(path);
  // Checked before opening, so a file over the limit is never read.
  if (QFileInfo(name).size() > static_cast<qint64>(ProjectFormat::kMaxFileBytes)) {
    Messages::Show(kTooLarge);
    return false;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) rt::Fail(rt::kPathFileAccessError);
  // Never more than the file holds (nor past the limit, should it grow meanwhile).
  const QByteArray bytes =
      file.read(std::min(file.size(), static_cast<qint64>(ProjectFormat::kMaxFileBytes)) + 1);
  file.close();

  BusyPointer busy(MainWindow());
  // The bytes number at most kMaxFileBytes + 1; the extra byte is there only when the file was
  // over the limit at the time of reading.
  const ProjectFormat::Staged staged =
      ProjectFormat::StageProject(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // Every outcome but kStaged leaves the open project untouched; kFailed passes staging's number
  // and description on as an exception.
  switch (staged.outcome) {
    case ProjectFormat::Outcome::kNotProject:
      BusyPointer::RestoreAll();
      Messages::Show(kNotAProjectFile);
      return false;
    case ProjectFormat::Outcome::kWrongUnits:
      BusyPointer::RestoreAll();
      Messages::Show(kNotEnglishUnits);
      return false;
    case ProjectFormat::Outcome::kTooLarge:
      BusyPointer::RestoreAll();
      Messages::Show(kTooLarge);
      return false;
    case ProjectFormat::Outcome::kFailed:
      throw rt::RuntimeFailure(staged.failureNumber, staged.failureDescription);
    case ProjectFormat::Outcome::kStaged:
      break;
  }
  // The whole file is staged: only now does the open project change.
  modMain::ResetProject();
  // Applied onto the freshly reset project, so no value from the earlier project survives a
  // section the file lacks.
  ApplyRecords(staged.records);
  // The path names the file only once every record is in place, so Save can
  // never put a partial project over it.
  modMain::gProjectFilePath = path;
  modMain::SetMainCaption();
  // Zero means the file ended properly with its END_OF_FILE line.
  if (staged.cutOffAtLine > 0) {
    // Opened all the same, so that what survived can be looked at and saved,
    // but the user must know that a later Save keeps only this much.
    BusyPointer::RestoreAll();
    Messages::Show(CutOffMessage(staged.cutOffAtLine));
  }
  return true;
}

void OpenProject() {
  // Asks again after a refused file, so the user can choose another; a blank name ends the loop,
  // and an exception from ReadProject leaves it.
  while (true) {
    FileDialogRequest request;
    request.filter = "Zelo Bridge Backwater (*.qvx)|*.qvx|All Files (*.*)|*.*";
    request.filterIndex = 1;
    request.fileMustExist = true;
    // A name with stray blanks is trimmed, as on saving.
    const std::string name = rt::Trim(FileDialogs::ShowOpen(request));
    if (name.empty()) return;
    if (ReadProject(name)) return;
  }
}

// The shell's three file commands, each passed straight to the function of the same name.
app::ProjectFileHooks ShellHooks() {
  app::ProjectFileHooks h;
  h.OpenProject = [] { OpenProject(); };
  // The path is taken by reference but only passed on, never changed here.
  h.SaveProject = [](std::string& path) { SaveProject(path); };
  h.SaveProjectAs = [] { SaveProjectAs(); };
  return h;
}

}  // namespace FileHandling
