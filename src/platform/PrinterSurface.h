#pragma once
// The paper surface: a QPrinter on the active printer (a system printer, or a
// PDF file whose name the save dialog asks for), at 1440 dpi so that one device
// unit is one twip, on Letter paper with a fixed printable area (0.25 inch
// margins) so that ScaleWidth and ScaleHeight are the same on every printer:
// 11520 x 15120 twips in portrait, 15120 x 11520 in landscape.
//
// The document starts lazily with the first output (Print, Line, Box, Circle,
// NewPage); the orientation in force then applies to the whole document.
// NewPage ends the page and starts the next with the position at 0, 0; EndDoc
// ends the document and hands it to the printer (nothing when none was begun);
// Abandon discards the document: the job is cancelled.
// When the user cancels the PDF file name (or will not have a file replaced),
// the job is dropped and the drawing calls up to the next EndDoc or Abandon
// draw nothing.
//
// A PDF is written into a new file beside the one chosen and takes its place
// only when the document has ended and every byte is on the disk: a job that
// fails or is abandoned at any point leaves an earlier file of that name as it
// was and no part of the new one.
//
// A device that refuses the job raises rt::RuntimeFailure (482, "Printer
// error"); for a PDF the description goes on to name the file and the reason,
// "Printer error: /home/ann/report.pdf (Permission denied)".
#include <QPrinter>
#include <QImage>
#include <memory>
#include <string>

#include "platform/PainterSurface.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QSaveFile;

class PrinterSurface : public PainterSurface {
 public:
  static constexpr double kMarginTwips = 360;  // 0.25 inch on every side
  static constexpr const char* kDefaultDocName = "Zelo Bridge Backwater";

  // deviceName: the printer to use; "" takes the active printer when each document starts.
  explicit PrinterSurface(std::string deviceName = "");
  ~PrinterSurface() override;

  double ScaleWidth() const override;
  double ScaleHeight() const override;

  bool IsPaper() const override { return true; }
  int Orientation() const override { return orientation_; }
  // Applies to the next document; a document already begun keeps its orientation.
  void setOrientation(int orientation) override;
  void NewPage() override;
  void EndDoc() override;
  void Abandon() override;

  // The printer this surface prints to ("" = the active printer), and the name
  // of the current or next document (the PDF file's proposed name and the PDF's
  // title come from it). A name belongs to one job: when a document ends or is
  // abandoned the name goes back to kDefaultDocName, so a job that names itself
  // never lends its name to the next one.
  std::string DeviceName() const;
  void setDeviceName(const std::string& name) { deviceName_ = name; }
  std::string DocName() const { return docName_; }
  void setDocName(const std::string& name) { docName_ = name; }

  bool Printing() const { return state_ == State::Printing; }
  int Page() const { return page_; }
  // The PDF file of the current or last document ("" for a system printer).
  std::string OutputFileName() const { return outputFile_; }

 protected:
  QPainter* Painter() override;
  const QPaintDevice& MetricsDevice() const override;
  double DevicePerTwipX() const override { return 1.0; }
  double DevicePerTwipY() const override { return 1.0; }
  double PenWidth() const override;
  double HatchScale() const override { return 15.0; }
  void ClearDrawing() override {}
  void BeforeOutput() override;

 private:
  enum class State { Idle, Printing, Dropped };
  void StartDocument();
  void Reset();
  // Abandons the PDF job and raises its printer error with the reason.
  [[noreturn]] void FailPdf(const std::string& reason);
  QPagedPaintDevice* Device() const;
  std::string deviceName_;
  std::string docName_ = kDefaultDocName;
  int orientation_ = kPortrait;
  int pendingOrientation_ = 0;  // asked while a document was open
  State state_ = State::Idle;
  int page_ = 0;
  std::string outputFile_;
  std::unique_ptr<QPrinter> printer_;   // the job's system printer
  std::unique_ptr<QSaveFile> pdfFile_;  // a PDF job's new file
  std::unique_ptr<QPdfWriter> pdf_;     // a PDF job's writer into it
  std::unique_ptr<QPrinter> metrics_;   // measures text before and between jobs
  std::unique_ptr<QPainter> painter_;
};

// The program's printer: every print of the program goes through it.
PrinterSurface& Printer();
