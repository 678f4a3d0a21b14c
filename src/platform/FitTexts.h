#pragma once
// Captions that fit their boxes. The windows are laid out in twips for the
// platform's small sans serif; the face that stands in for it here, or a
// larger system font, can need more room than the designed box gives. Each
// caption (labels, buttons, options, check boxes, frame titles, grid
// headings) is measured with the control's own font metrics and the style's
// margins, so what is listed is exactly what would be cut when drawn.
#include <string>
#include <vector>

class QWidget;

namespace FitTexts {

// One line per control under root (root included) whose caption is wider or
// taller than its box: "<window>/<control>: \"<caption>\" needs W x H px, has w x h".
// A push button's text needs the style's button margin besides, as the
// style's own size for the button gives it. Hidden controls are passed over;
// the pages of a tabbed control all count.
std::vector<std::string> ClippedTexts(const QWidget* root);

// One line per shown control under root that overlaps a control beside it
// ("<window>/<control>: overlaps <other>") or is not wholly inside the room its
// container gives ("<window>/<control>: crosses the border of <container>"): a
// frame's room lies inside its border line and below its title, a tab page's
// below its row of tabs. Only the controls a window is built of count: what a
// grid, a list or a plot holds inside itself is its own affair. A bare label
// counts by its text, which must keep a few pixels clear of the control
// beside it on its line; a label with nothing to read counts for nothing.
// Entry boxes (text boxes, lists, spin boxes) one under the other on
// neighbouring lines stand in one column: left edges a few pixels apart are
// listed ("<window>/<box>: out of line with <other>"). Not listed, as laid out
// so by design: hidden controls, a tabbed control's pages under its row of
// tabs, two boxes sharing one line of pixels along an edge, and a box indented
// further than a few pixels.
std::vector<std::string> Crowded(const QWidget* root);

// Grows every control under root whose caption does not fit: to the right
// where that leaves the other controls clear (as far apart as a text keeps
// from them), else downward (a label wraps its words) where that does, else
// to the right pushing the controls beside it along. A parent grows to hold
// what grew inside it, up to the window, whose fixed or minimum size grows
// with it. Grid headings widen their columns and heighten their rows. Then an
// entry box a few pixels out of its column moves into it; a label whose text
// comes too near the control beside it on its line moves away from it (left
// of a control after it, right of one before it), where there is room; one
// whose text runs into a control below it pushes what lies below down. Last,
// every frame holds its controls inside its room: laid out for a title on the
// frame's top line, they move down together under a title the style draws
// above it, and the frame grows with them, pushing what lies below it down.
// Nothing ever shrinks.
void Fit(QWidget* root);

}  // namespace FitTexts
