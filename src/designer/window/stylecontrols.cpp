// The designer window's look commands: palette swatches, the alignment and
// style toolbars and the Edit menu's "Font", handed to the style commands
// over the selected box.
#include "designer/canvas/boxsurface.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/window/frmcustomreport.h"
#include "designer/window/stylecommands.h"
#include "designer/window/styletoolbars.h"
#include "designer/window/swatchclicks.h"
#include "designer/window/toolbar.h"

#include "model/globals.h"

#include <QAction>
#include <QFrame>

namespace designer {

namespace {

constexpr int EdtFont = 2;

// Runs a command over the layout's field list and this window's boxes.
template <typename Command>
void withStyleContext(model::collFields &fields, FieldBoxArray &pic, CustomReportState &state,
                      Command command)
{
    PicSurfaces surfaces(pic);
    const StyleContext context{fields, state, [&](int index) { return surfaces(index); }};
    command(context);
}

} // namespace

void frmCustomReport::wireStyleControls()
{
    new SwatchClicks(
        ColorPic, [this](int i) { ColorPic_Click(i); }, this);
    connect(Toolbar2, &Toolbar::ButtonClick, this, &frmCustomReport::Toolbar2_ButtonClick);
    for (int i = 0; i < int(Toolbar3.size()); ++i)
        connect(Toolbar3[i], &Toolbar::ButtonClick, this,
                [this, i](const QString &key) { Toolbar3_ButtonClick(i, key); });
    Edt[EdtFont]->setEnabled(true);
    connect(Edt[EdtFont], &QAction::triggered, this, &frmCustomReport::EdtFont_Click);
}

void frmCustomReport::ColorPic_Click(int Index)
{
    if (Index < 0 || Index >= int(ColorPic.size()))
        return;
    // The swatch's own colour, so the box shows exactly what the swatch shows.
    const QColor colour = ColorPic[Index]->palette().color(QPalette::Window);
    const PaletteTarget target = Toolbar1->pressed(QStringLiteral("Background"))
                                     ? PaletteTarget::Background
                                     : PaletteTarget::Foreground;
    withStyleContext(layout().ReportFields, *m_pic, m_state, [&](const StyleContext &context) {
        paletteClick(context, Index, colour, target);
    });
}

void frmCustomReport::Toolbar2_ButtonClick(const QString &key)
{
    withStyleContext(layout().ReportFields, *m_pic, m_state,
                     [&](const StyleContext &context) { alignmentClick(context, key); });
}

void frmCustomReport::Toolbar3_ButtonClick(int Index, const QString &key)
{
    // The state after the click; which of the three toolbars it was plays no part.
    const bool pressed = Toolbar3[Index]->pressed(key);
    withStyleContext(layout().ReportFields, *m_pic, m_state,
                     [&](const StyleContext &context) { styleClick(context, key, pressed); });
}

void frmCustomReport::EdtFont_Click()
{
    withStyleContext(layout().ReportFields, *m_pic, m_state, [&](const StyleContext &context) {
        fontMenuCommand(context, CM1, [this](bool bold, bool italic, bool underline) {
            setFontStyleButtons(Toolbar3, bold, italic, underline);
        });
    });
}

void frmCustomReport::ApplyFontToSelectedBox()
{
    const ChosenFont font{CM1.FontName(), CM1.FontSize(), CM1.FontBold(), CM1.FontItalic()};
    withStyleContext(layout().ReportFields, *m_pic, m_state, [&](const StyleContext &context) {
        designer::ApplyFontToSelectedBox(context, font,
                                         [this](bool bold, bool italic, bool underline) {
                                             setFontStyleButtons(Toolbar3, bold, italic, underline);
                                         });
    });
}

} // namespace designer
