#pragma once
// Where the program starts, and the new-project reset. There is no project
// object: the windows' controls are the project, so resetting it empties them.
#include <string>

namespace modMain {

// Full path of the current project file; empty after a reset. Set by the
// project file's save and open, read by File > Save.
extern std::string gProjectFilePath;

// Start-up: fills every coefficient table, creates the main window and the
// registered windows in their fixed order, resets the project and shows the
// main window. A failure shows one message, takes down what was built and
// returns false; the program then ends.
bool Main();

// Empties every registered window and replaces the project's pier set; a grid
// cell still being edited is dropped, not written. Windows keep their places,
// sizes and visibility. Failures reach the caller.
void ResetProject();

// "Zelo Bridge Backwater v2.0.0, U.S. Units/" followed by gProjectFilePath.
std::string MainCaption();
// Puts MainCaption() on the main window.
void SetMainCaption();

// Takes the main window and its children down (tests start the program again after it).
void Shutdown();

}  // namespace modMain
