#pragma once
// Reading a printed PDF file back: its text (pdftotext, blanks collapsed),
// its page count and its page shape (pdfinfo).
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <string>

namespace reports_test {

inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text in reading order of the page layout, every run of blanks and line
// breaks made one blank.
inline std::string PdfText(const QString& pdf) {
  return RunTool("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
}

inline int PdfPages(const QString& pdf) {
  const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(RunTool("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

inline bool PdfLandscape(const QString& pdf) {
  const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(RunTool("pdfinfo", {pdf}));
  return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace reports_test
