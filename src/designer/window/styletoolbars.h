#pragma once
// The alignment and style toolbars showing a field's settings: selecting a
// box presses its buttons, and the Font command sets the style buttons.
#include "designer/window/stylecommands.h"

#include <array>

namespace designer {

class Toolbar;

using StyleToolbars = std::array<Toolbar *, 3>; // Bold, Italic, Underline

// Presses the alignment button of the field and sets each style button.
void showStyleButtons(const StyleButtons &buttons, Toolbar &alignment, const StyleToolbars &styles);

void setFontStyleButtons(const StyleToolbars &styles, bool bold, bool italic, bool underline);

} // namespace designer
