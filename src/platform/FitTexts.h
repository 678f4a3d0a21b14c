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
// Hidden controls are passed over.
std::vector<std::string> ClippedTexts(const QWidget* root);

// Grows every control under root whose caption does not fit: to the right
// where that leaves the other controls clear, else downward (a label wraps its
// words) where that does, else to the right pushing the controls beside it
// along. A parent grows to hold what grew inside it, up to the window, whose
// fixed or minimum size grows with it. Grid headings widen their columns and
// heighten their rows. Nothing ever shrinks.
void Fit(QWidget* root);

}  // namespace FitTexts
