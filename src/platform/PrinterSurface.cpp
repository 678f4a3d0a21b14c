#include "platform/PrinterSurface.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <type_traits>

#include "platform/ActivePrinter.h"
#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "runtime/RuntimeFailure.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr double kLetterWidth = 12240;   // 8.5 inch
constexpr double kLetterHeight = 15840;  // 11 inch

[[noreturn]] void PrinterError() { throw rt::RuntimeFailure(482, "Printer error"); }
// A PDF's failure names the file that was not written and why.
[[noreturn]] void PrinterError(const std::string& file, const std::string& reason) {
  throw rt::RuntimeFailure(482, "Printer error: " + file + " (" + reason + ")");
}

// Qt's PDF writer takes two 10 MB buffers for every page it compresses and
// frees them at once. By default the C library gives blocks that large back to
// the system each time, and the next page faults them in afresh: half the time
// of a long report went there. Keep such blocks in the heap (at most 64 MB of
// free heap is kept before it is given back).
void KeepPageBuffersInTheHeap() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return true;
  }();
  (void)done;
#endif
}

// A system printer and the PDF writer take the same layout; the PDF writer
// always draws inside the margins, as the printer does with full page off.
template <class Device>
void SetUpLayout(Device& p, int orientation) {
  p.setResolution(1440);
  p.setPageSize(QPageSize(QPageSize::Letter));
  p.setPageOrientation(orientation == Surface::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const double m = PrinterSurface::kMarginTwips / 1440.0;
  p.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Inch);
  if constexpr (std::is_same_v<Device, QPrinter>) p.setFullPage(false);
}

// A file name proposed from a document's title: characters that cannot stand
// in a file name become "_".
std::string FileNameFromTitle(const std::string& title) {
  std::string name;
  for (char c : title) {
    const bool bad = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                     c == '|' || static_cast<unsigned char>(c) < 32;
    name += bad ? '_' : c;
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  while (!name.empty() && (name.front() == ' ' || name.front() == '.')) name.erase(name.begin());
  if (name.empty()) name = PrinterSurface::kDefaultDocName;
  return name + ".pdf";
}

bool EndsWithPdf(const std::string& s) {
  if (s.size() < 4) return false;
  std::string tail = s.substr(s.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".pdf";
}

}  // namespace

PrinterSurface::PrinterSurface(std::string deviceName)
    : PainterSurface("Arial", 10), deviceName_(std::move(deviceName)) {
  metrics_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  metrics_->setOutputFormat(QPrinter::PdfFormat);
  SetUpLayout(*metrics_, kPortrait);
}

PrinterSurface::~PrinterSurface() {
  try {
    if (state_ == State::Printing) Abandon();
  } catch (...) {
  }
}

std::string PrinterSurface::DeviceName() const {
  return deviceName_.empty() ? ActivePrinter::DeviceName() : deviceName_;
}

double PrinterSurface::ScaleWidth() const {
  const double w = orientation_ == kLandscape ? kLetterHeight : kLetterWidth;
  return w - 2 * kMarginTwips;
}

double PrinterSurface::ScaleHeight() const {
  const double h = orientation_ == kLandscape ? kLetterWidth : kLetterHeight;
  return h - 2 * kMarginTwips;
}

void PrinterSurface::setOrientation(int orientation) {
  if (orientation != kPortrait && orientation != kLandscape) throw rt::RuntimeFailure(380, "Invalid property value");
  if (state_ == State::Idle) orientation_ = orientation;
  else pendingOrientation_ = orientation;
}

const QPaintDevice& PrinterSurface::MetricsDevice() const { return *metrics_; }

double PrinterSurface::PenWidth() const { return DrawWidth() * 1440.0 / 300.0; }

void PrinterSurface::FailPdf(const std::string& reason) {
  const std::string file = outputFile_;
  Abandon();
  PrinterError(file, reason);
}

QPagedPaintDevice* PrinterSurface::Device() const {
  if (pdf_) return pdf_.get();
  return printer_.get();
}

void PrinterSurface::StartDocument() {
  KeepPageBuffersInTheHeap();
  const std::string device = DeviceName();
  if (ActivePrinter::IsPdf(device)) {
    FileDialogRequest r;
    r.title = "Print to PDF File";
    r.filter = "PDF file(*.pdf)|*.pdf|All Files(*.*)|*.*";
    r.fileName = FileNameFromTitle(docName_);
    r.defaultExt = "pdf";
    r.overwritePrompt = true;
    const std::string chosen = FileDialogs::ShowSave(r);
    std::string file = chosen;
    if (!file.empty() && !EndsWithPdf(file)) file += ".pdf";
    if (file.empty() || !FileDialogs::ConfirmReplace(chosen, file)) {
      state_ = State::Dropped;
      return;
    }
    auto out = std::make_unique<QSaveFile>(QString::fromStdString(file));
    try {
      AtomicFile::Open(*out, file);
    } catch (const AtomicFile::WriteFailure& f) {
      PrinterError(file, f.reason);
    }
    auto pdf = std::make_unique<QPdfWriter>(out.get());
    SetUpLayout(*pdf, orientation_);
    pdf->setTitle(QString::fromStdString(docName_));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(pdf.get())) PrinterError(file, "the PDF could not be started");
    pdfFile_ = std::move(out);
    pdf_ = std::move(pdf);
    painter_ = std::move(painter);
    outputFile_ = file;
  } else {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(QString::fromStdString(device));
    if (!printer->isValid()) PrinterError();
    SetUpLayout(*printer, orientation_);
    printer->setDocName(QString::fromStdString(docName_));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) PrinterError();
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    outputFile_.clear();
  }
  page_ = 1;
  state_ = State::Printing;
}

void PrinterSurface::BeforeOutput() {
  if (state_ == State::Idle) StartDocument();
}

QPainter* PrinterSurface::Painter() { return state_ == State::Printing ? painter_.get() : nullptr; }

void PrinterSurface::NewPage() {
  BeforeOutput();
  if (state_ == State::Printing) {
    // A PDF that could not take the pages so far (its disk full) is given up
    // now rather than drawn to the end for nothing.
    if (pdfFile_) {
      try {
        AtomicFile::Check(*pdfFile_, outputFile_);
      } catch (const AtomicFile::WriteFailure& f) {
        FailPdf(f.reason);
      }
    }
    if (!Device()->newPage()) {
      if (pdfFile_) FailPdf("a new page could not be started");
      Abandon();
      PrinterError();
    }
    ++page_;
  }
  setCurrentX(0);
  setCurrentY(0);
}

void PrinterSurface::Reset() {
  painter_.reset();
  // The writer goes before its file; a file not committed goes with its bytes.
  pdf_.reset();
  pdfFile_.reset();
  printer_.reset();
  state_ = State::Idle;
  page_ = 0;
  docName_ = kDefaultDocName;
  setCurrentX(0);
  setCurrentY(0);
  if (pendingOrientation_) {
    orientation_ = pendingOrientation_;
    pendingOrientation_ = 0;
  }
}

void PrinterSurface::EndDoc() {
  if (state_ == State::Printing) {
    const bool ok = painter_->end();
    if (pdfFile_) {
      if (!ok) FailPdf("the PDF could not be finished");
      try {
        AtomicFile::Commit(*pdfFile_, outputFile_);
      } catch (const AtomicFile::WriteFailure& f) {
        FailPdf(f.reason);
      }
    } else if (!ok) {
      Reset();
      PrinterError();
    }
  }
  Reset();
}

void PrinterSurface::Abandon() {
  if (state_ == State::Printing) {
    if (printer_) printer_->abort();
    if (painter_->isActive()) painter_->end();
    if (pdfFile_) pdfFile_->cancelWriting();
  }
  Reset();
}

PrinterSurface& Printer() {
  // Never destroyed: the printer may outlive the application object at exit.
  static PrinterSurface* printer = new PrinterSurface();
  return *printer;
}
