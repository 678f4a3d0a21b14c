#pragma once
// What every section of the project file is made of, shared by the sections of
// the input windows (FileHandling.cpp) and those of the analysis windows
// (AnalysisSections.cpp): the tags it reads and writes, a writer that turns a
// window's controls into records in the order of writing, and an applier that
// puts one staged record back into the same controls. Applying cannot fail:
// staging has refused every record that could make it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "project_file/format/ProjectFormat.h"
#include "runtime/Text.h"
#include "windows/input/InputWindowKit.h"

namespace ProjectSection {

using Records = std::vector<ProjectFormat::Record>;

struct Section {
  std::vector<ProjectFormat::Tag> tags;
  std::function<void(Records&)> write;
  std::function<void(const ProjectFormat::Record&)> apply;
};

// Runs f on the window when it exists in this run.
template <class W, class F>
void With(F&& f) {
  if (W* w = W::Instance()) f(*w);
}

// Controls as the texts the records hold: written trimmed, set as given (or trimmed).
inline std::string Trimmed(const QLineEdit* box) { return InputWindowKit::TrimmedText(box); }
inline std::string Trimmed(const QLabel* label) { return InputWindowKit::TrimmedText(label); }
inline std::string Trimmed(const QComboBox* box) { return rt::Trim(box->currentText().toStdString()); }
inline void Set(QLineEdit* box, const std::string& text) { InputWindowKit::SetText(box, text); }
inline void SetTrimmed(QLineEdit* box, const std::string& text) { InputWindowKit::SetText(box, rt::Trim(text)); }
inline void Set(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

}  // namespace ProjectSection
