/*
 * Reflects a field's alignment and font styles in the checked state of toolbar buttons; because
 * setPressed does not emit ButtonClick, showing a field's settings never runs the click handling
 * that would apply them again.
 */
#include "designer/window/styletoolbars.h"

#include "designer/window/toolbar.h"

namespace designer {

void showStyleButtons(const StyleButtons &buttons, Toolbar &alignment, const StyleToolbars &styles)
{
    alignment.setPressed(buttons.alignmentKey, true);
    setFontStyleButtons(styles, buttons.bold, buttons.italic, buttons.underline);
}

void setFontStyleButtons(const StyleToolbars &styles, bool bold, bool italic, bool underline)
{
    styles[0]->setPressed(QStringLiteral("Bold"), bold);
    styles[1]->setPressed(QStringLiteral("Italic"), italic);
    styles[2]->setPressed(QStringLiteral("Underline"), underline);
}

} // namespace designer
