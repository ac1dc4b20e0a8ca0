/*
 * Presses toolbar buttons to match a text style; the order of the style toolbars is fixed as bold,
 * italic, underline, and an array filled otherwise would press the wrong toolbar's button.
 */
#include "designer/styletoolbars.h"

#include "designer/toolbar.h"

namespace designer {

void showStyleButtons(const StyleButtons &buttons, Toolbar &alignment, const StyleToolbars &styles)
{
    alignment.setPressed(buttons.alignmentKey, true);
    setBoldItalicButtons(styles, buttons.bold, buttons.italic);
    styles[2]->setPressed(QStringLiteral("Underline"), buttons.underline);
}

void setBoldItalicButtons(const StyleToolbars &styles, bool bold, bool italic)
{
    styles[0]->setPressed(QStringLiteral("Bold"), bold);
    styles[1]->setPressed(QStringLiteral("Italic"), italic);
}

} // namespace designer
