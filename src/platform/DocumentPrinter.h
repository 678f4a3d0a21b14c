#pragma once
// A document of paragraphs and grids, laid out onto pages and printed: the
// program's print control.
//
//   DocumentPrinter doc;              // prints on the active printer
//   doc.setDevice(ActivePrinter::DeviceName());
//   doc.StartDoc();
//   doc.Paragraph("SCOUR (NO Overtopping)");
//   doc.RenderGrid(grid);             // the grid's cells as they are now
//   doc.EndDoc();
//   doc.PrintDoc();                   // lays out and prints the pages
//
// Paragraphs start on a new line in the document's font (Arial 11.25 unless
// set) and wrap at blanks within the margins. A grid is drawn with its cells,
// column widths, row heights, alignment, fixed cells (shaded) and font; a grid
// wider than the page is scaled down to fit; pages break between rows, and the
// grid's fixed rows, then its frozen rows, are repeated at the top of every
// page it continues on. A page that would hold only the repeated rows never
// starts.
#include <memory>
#include <string>
#include <vector>

class FlexGrid;
class Surface;
class PrinterSurface;

class DocumentPrinter {
 public:
  // target: where PrintDoc draws (not owned); null: a printer surface on Device().
  explicit DocumentPrinter(Surface* target = nullptr);
  ~DocumentPrinter();

  // The printer's device name ("" = the active printer when printing).
  std::string Device() const { return device_; }
  void setDevice(const std::string& name) { device_ = name; }
  void setFont(const std::string& name, double size, bool bold = false);
  std::string FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  // Margins in twips from the printable area's edges (720 at creation).
  void setMargins(double left, double top, double right, double bottom);
  double MarginLeft() const { return marginLeft_; }
  int Orientation() const { return orientation_; }
  void setOrientation(int orientation);  // Surface::kPortrait (at creation) or kLandscape
  std::string DocName() const { return docName_; }
  void setDocName(const std::string& name) { docName_ = name; }

  // Empties the document and starts a new one.
  void StartDoc();
  void Paragraph(const std::string& text);
  // Takes a copy of the grid's cells and look as they are now.
  void RenderGrid(const FlexGrid& grid);
  // Closes the document: nothing more can be added until the next StartDoc.
  void EndDoc();
  // Lays the document out on the target and ends it there (Surface::EndDoc). A
  // failure abandons the partly printed job and is raised again.
  void PrintDoc();
  // Number of pages of the last PrintDoc.
  int PageCount() const { return pages_; }
  bool Empty() const { return blocks_.empty(); }

  struct GridCopy {
    long rows = 0, cols = 0, fixedRows = 0, fixedCols = 0, frozenRows = 0;
    std::vector<std::vector<std::string>> cells;
    std::vector<double> colWidth, rowHeight;  // twips
    std::vector<int> align, fixedAlign;       // effective alignment per column
    std::string fontName;
    double fontSize = 8.25;
    bool fontBold = false;
  };

 private:
  struct Block {
    bool isGrid = false;
    std::string text;
    GridCopy grid;
  };
  void Layout(Surface& s);
  std::string device_;
  std::string fontName_ = "Arial";
  double fontSize_ = 11.25;
  bool fontBold_ = false;
  double marginLeft_ = 720, marginTop_ = 720, marginRight_ = 720, marginBottom_ = 720;
  int orientation_ = 1;
  std::string docName_ = "Zelo Bridge Backwater";
  bool open_ = false;
  std::vector<Block> blocks_;
  int pages_ = 0;
  Surface* target_;
};
