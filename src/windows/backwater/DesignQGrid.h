#pragma once
// The design-discharge list: a small two-column grid of return periods and
// design discharges ("Return Period" / "(years)", "Design Q" / "(ft^3/s)"),
// rows 1 to 8, that five analysis windows hold, each its own: the backwater
// windows with and without overtopping, the floodway window and the two scour
// windows. The grid is the list's only storage; this class is the one
// implementation of its layout, clearing, reading and keys. A window creates
// its grid with CreateGrid, attaches one DesignQGrid to it with the key
// handlers the window has, and forwards InitializeDesignQGrid,
// ClearDesignQGrid and GetQRPValues to it.
#include <QObject>
#include <functional>
#include <string>

#include "runtime/List1.h"

class FlexGrid;
class InputGridEdit;
class QWidget;

class DesignQGrid : public QObject {
  Q_OBJECT
 public:
  // The key handlers a window's grid has: the two backwater windows handle
  // key-down, key-up (Ctrl+C / Ctrl+V again) and the letter filter while
  // editing; the floodway window key-down and the filter; the scour windows
  // key-down only.
  enum class Keys { DownUpAndEdit, DownAndEdit, DownOnly };

  static constexpr long kRows = 9;     // the heading row and eight entry rows
  static constexpr long kEntries = 8;  // at most eight design discharges

  // Creates the grid in parent at its designed place (twips): 9 rows, 2
  // columns, one fixed heading row, editable, MS Sans Serif 8.25.
  static FlexGrid* CreateGrid(QWidget* parent, double left, double top, double width, double height);

  DesignQGrid(FlexGrid* grid, Keys keys, QObject* parent = nullptr);

  FlexGrid* Grid() const { return grid_; }

  // Lays the grid out: the two-line headings in a row 0 as high as two lines
  // of textHeightB (the height of "B" in the window's font, twips) plus 50,
  // both columns right-aligned and vertically centred at one width, and the
  // grid fitted to its cells, without scroll bars.
  void InitializeDesignQGrid(double textHeightB);
  // Empties every entry cell (rows 1 to 8, both columns); the headings stay.
  // The current cell becomes the first Design Q cell.
  void ClearDesignQGrid();
  // Reads the list in grid order. Rows whose Design Q is blank are skipped; a
  // Design Q that is not a number or not above 0 stops the read with a message
  // naming its grid row, and so does an empty list. On success the entries
  // move up into rows 1 to n, both texts trimmed, the Q text as typed, and
  // bIsError is false; on failure the grid is left as it was. dQValues and sRPs
  // hold entry k at index k (index 0: 0 and "").
  void GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                    std::string& sErrMsg);

  // GetQRPValues for a command: false once the user has been shown what is
  // wrong (beforeBox runs first, to put a busy pointer back).
  bool ReadDesignQs(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs,
                    const std::function<void()>& beforeBox = {});

  // The message texts.
  static std::string NotNumericMessage(long row);
  static std::string NotPositiveMessage(long row);
  static constexpr const char* kNoValuesMessage = "No \"Design Q\" values have been entered.";

 private:
  FlexGrid* grid_;
  InputGridEdit* keys_;
};
