#pragma once
// File > Open, Save and Save As: the project's windows to one project file and
// back. There is no project object: each section of the file has a writer that
// turns a window's controls (or the pier set) into records and an applier that
// puts a record back into the same controls.
//
// Save writes the whole file to a temporary one and puts it in place only when
// complete: a failed save leaves the earlier file, the path and the caption as
// they were. Open reads and stages the whole file first: a file that fails
// anywhere is refused with one box naming its line, and the open project stays
// as it was; only a file staged whole resets the project and is applied.
#include <string>
#include <vector>

#include "app/WindowRegistry.h"
#include "project_file/format/ProjectFormat.h"

namespace FileHandling {

// The save dialog (no default extension: a name is used as typed), then SaveProject.
void SaveProjectAs();
// Writes the project to path; on success the path and the caption name it. A
// failure shows "<n>, <description>" without a title and changes nothing; a file
// that could not be written is named with the system's reason after the description.
void SaveProject(const std::string& path);
// The open dialog until a file is read or the dialog is cancelled. A file that
// is no project file (magic, units, size) gets its message and the dialog again;
// any other failure raises rt::RuntimeFailure for the caller's box.
void OpenProject();
// Reads the project at path: false when the file was refused with its message
// (the dialog comes again), true when it was read. Failures raise rt::RuntimeFailure
// with "<description> at line <n>" before anything has changed. A file without its
// end line is opened, then one box says where it ends and that it may be incomplete.
bool ReadProject(const std::string& path);

// The records of the project as it stands, in the order of writing.
std::vector<ProjectFormat::Record> ProjectRecords();
// Applies staged records, in file order, to the reset windows and lays them out.
void ApplyRecords(const std::vector<ProjectFormat::Record>& records);

// File > Open, Save and Save As for the main window's menus.
app::ProjectFileHooks ShellHooks();

}  // namespace FileHandling
