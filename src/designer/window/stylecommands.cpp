#include "designer/window/stylecommands.h"

#include "designer/canvas/boxappearance.h"
#include "designer/canvas/boxrecord.h"
#include "designer/canvas/boxsurface.h"
#include "gui/commondialog.h"
#include "gui/messages.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/strings.h"

namespace designer {

namespace {

const QString noSelectionMessage =
    QStringLiteral("You must first select the data/text you want to edit the font for.");

// The selected field's record and box, both present, or neither.
struct Selected {
    model::clssFields *record = nullptr;
    BoxSurface *box = nullptr;
    explicit operator bool() const { return record && box; }
};

Selected selected(const StyleContext &context)
{
    Selected s;
    s.record = recordOfBox(context.fields, context.state.SelectedBox);
    // A record whose box is gone is left alone too: changing the record
    // alone would make the saved layout differ from what the canvas shows.
    if (s.record && context.box)
        s.box = context.box(context.state.SelectedBox);
    return s;
}

// Keeps the palette and alignment clicks out while the buttons are set,
// however the setting ends.
class ApplyingFontScope {
public:
    explicit ApplyingFontScope(CustomReportState &state) : m_state(state)
    {
        m_state.ApplyingFont = true;
    }
    ~ApplyingFontScope() { m_state.ApplyingFont = false; }
    ApplyingFontScope(const ApplyingFontScope &) = delete;
    ApplyingFontScope &operator=(const ApplyingFontScope &) = delete;

private:
    CustomReportState &m_state;
};

// The size as the single-precision number shows it, so 10.5 is stored as
// exactly 10.5 and not as its nearest double.
double shownSize(float size)
{
    return rt::Val(rt::singleText(size));
}

ChosenFont chosenIn(const gui::CommonDialog &CM1)
{
    return {CM1.FontName(), CM1.FontSize(), CM1.FontBold(), CM1.FontItalic(), CM1.FontUnderline()};
}

} // namespace

void paletteClick(const StyleContext &context, int swatch, const QColor &colour,
                  PaletteTarget target)
{
    if (context.state.SelectedBox < 1 || context.state.ApplyingFont)
        return;
    if (swatch < 0 || swatch > 15)
        return;
    const Selected s = selected(context);
    if (!s)
        return;
    if (target == PaletteTarget::Background) {
        s.box->setBackColor(colour);
        s.record->FontBackColor = swatch;
    } else {
        s.box->setForeColor(colour);
        s.record->FontForeColor = swatch;
    }
    drawCaption(*s.box, *s.record);
}

void alignmentClick(const StyleContext &context, const QString &key)
{
    if (context.state.SelectedBox < 1 || context.state.ApplyingFont)
        return;
    const Selected s = selected(context);
    if (!s)
        return;
    s.box->Cls();
    if (key == u"Left")
        s.record->FontAllignment = QStringLiteral("L");
    else if (key == u"Center")
        s.record->FontAllignment = QStringLiteral("C");
    else if (key == u"Right")
        s.record->FontAllignment = QStringLiteral("R");
    drawCaption(*s.box, *s.record, ClearFirst::No);
}

void styleClick(const StyleContext &context, const QString &key, bool pressed)
{
    const Selected s = selected(context);
    if (!s)
        return;
    if (key == u"Bold")
        s.record->FontBold = pressed;
    else if (key == u"Italic")
        s.record->FontItalic = pressed;
    else if (key == u"Underline")
        s.record->FontUnderline = pressed;
    s.box->Cls();
    s.box->setFontBold(s.record->FontBold);
    s.box->setFontItalic(s.record->FontItalic);
    s.box->setFontUnderline(s.record->FontUnderline);
    drawCaption(*s.box, *s.record, ClearFirst::No);
}

void ApplyFontToSelectedBox(const StyleContext &context, const ChosenFont &font,
                            const StyleButtonSetter &setStyleButtons)
{
    if (context.state.SelectedBox < 1)
        return;
    const Selected s = selected(context);
    if (!s)
        return;
    model::clssFields &record = *s.record;
    BoxSurface &box = *s.box;
    record.FontName = rt::Trim(font.name);
    record.FontSize = shownSize(font.size);
    record.FontBold = font.bold;
    record.FontItalic = font.italic;
    record.FontUnderline = font.underline.value_or(record.FontUnderline);

    box.Cls();
    // An empty name keeps the box's face; the record stores it empty all the same.
    if (!record.FontName.isEmpty())
        box.setFontName(record.FontName);
    box.setFontSize(float(record.FontSize));
    box.setFontBold(font.bold);
    box.setFontItalic(font.italic);
    box.setFontUnderline(record.FontUnderline);
    if (setStyleButtons) {
        ApplyingFontScope applying(context.state);
        setStyleButtons(font.bold, font.italic, record.FontUnderline);
    }
    fitFontToTwoLines(box, record);
    sizeBoxToField(box, record);
    drawCaption(box, record, ClearFirst::No);
}

void fontMenuCommand(const StyleContext &context, gui::CommonDialog &CM1,
                     const StyleButtonSetter &setStyleButtons)
{
    const Selected s = selected(context);
    if (!s) {
        gui::MsgBox(noSelectionMessage, gui::vbOKOnly);
        return;
    }
    CM1.setFontName(s.record->FontName);
    CM1.setFontSize(float(s.record->FontSize));
    CM1.setFontBold(s.record->FontBold);
    CM1.setFontItalic(s.record->FontItalic);
    CM1.setFontUnderline(s.record->FontUnderline);
    CM1.setFlags(gui::cdlCFBoth);
    const ChosenFont preset = chosenIn(CM1);
    try {
        if (!CM1.ShowFontUnlessCancelled())
            return;
    } catch (const rt::RuntimeError &) {
        // Any other failure of the dialog is taken as the user's choice.
    }
    // Applying an unchanged font is not harmless: the fit can lower a size
    // read from a file and the name loses its blanks.
    const ChosenFont chosen = chosenIn(CM1);
    if (chosen == preset)
        return;
    try {
        ApplyFontToSelectedBox(context, chosen, setStyleButtons);
    } catch (const rt::RuntimeError &) {
        // A box that refuses a font ends the command where it stands; what
        // the record took already stays, as the command has no way back.
    }
}

StyleButtons styleButtonsFor(const model::clssFields &record)
{
    StyleButtons b;
    b.alignmentKey = record.FontAllignment == u"L"   ? QStringLiteral("Left")
                     : record.FontAllignment == u"C" ? QStringLiteral("Center")
                                                     : QStringLiteral("Right");
    b.bold = record.FontBold;
    b.italic = record.FontItalic;
    b.underline = record.FontUnderline;
    return b;
}

} // namespace designer
