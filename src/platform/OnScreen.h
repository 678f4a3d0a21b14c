#pragma once
// Windows wholly on the screen. A Form's minimum size never pushes it past its
// room (the main client area for a child window, the work area for a top-level
// one): the minimum in force is the smaller of the two, so on a small screen a
// window opens at the room's size and lays itself out by its resize rules.
class QWidget;

// Brings a top-level window (frame included) wholly inside the desktop work
// area: no larger than it (its minimum size too), moved in where it sticks out.
void KeepInsideWorkArea(QWidget* window);
