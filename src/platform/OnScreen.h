#pragma once
// Windows wholly on the screen. A Form's minimum size never pushes it past its
// room (the main client area for a child window, the work area for a top-level
// one): the minimum in force is the smaller of the two, so on a small screen a
// window opens at the room's size and lays itself out by its resize rules.
//
// Top-level windows are placed and sized by their outer frame (title bar and
// borders included). The window system tells the frame only once it has framed
// the shown window; until then the frame is estimated from the style, and when
// the real one differs the window is placed again so that its frame keeps the
// rectangle it was given.
#include <QMargins>
#include <QRect>

class QWidget;

// Brings a top-level window (frame included) wholly inside the desktop work
// area: no larger than it (its minimum size too), moved in where it sticks out.
void KeepInsideWorkArea(QWidget* window);

// The frame margins of a top-level window in pixels: the window system's once
// known, else the style's estimate (a title bar and thin borders).
QMargins FrameMargins(const QWidget* window);
// The style's estimate of a frame, used until the window system tells the real one.
QMargins EstimatedFrameMargins(const QWidget* window);

// The client rectangle of a window whose frame is `outer` and whose frame
// margins are m; and the frame rectangle of a client rectangle.
QRect ClientForFrame(const QRect& outer, const QMargins& m);
QRect FrameForClient(const QRect& client, const QMargins& m);
// `outer` moved and shrunk as little as needed to lie inside `area`.
QRect FitInside(const QRect& outer, const QRect& area);

// Gives a top-level window the frame rectangle `outer` (pixels). Kept: when the
// window system later reports a frame other than the one assumed, the window
// is placed again to the same frame rectangle.
void SetFrameGeometry(QWidget* window, const QRect& outer);
// The frame rectangle of a top-level window as it stands (with the margins of FrameMargins).
QRect FrameGeometryOf(const QWidget* window);
