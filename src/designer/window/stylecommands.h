#pragma once
// The commands that change the look of the selected field box: a palette
// swatch, the alignment and style buttons and the Font command. Each stores
// the choice in the box's record and draws the box again. They act on the
// selected box number however it was set; with no box selected, or with the
// selected box or its record gone since, they change nothing and say nothing.
#include "designer/window/customreportstate.h"
#include "model/collfields.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace gui {
class CommonDialog;
}

namespace designer {

class BoxSurface;

struct StyleContext {
    model::collFields &fields;
    CustomReportState &state; // SelectedBox and ApplyingFont
    // The box of a number; null when it is not loaded.
    std::function<BoxSurface *(int index)> box;
};

enum class PaletteTarget { Background, Foreground };

// A click on swatch `swatch`, whose colour is `colour`: the selected box's
// fill or text colour, the caption drawn again. Ignored while the Font
// command sets the style buttons.
void paletteClick(const StyleContext &context, int swatch, const QColor &colour,
                  PaletteTarget target);

// "Left", "Center" or "Right": the selected field's alignment, the caption
// drawn again at the box's size. Ignored while the Font command runs.
void alignmentClick(const StyleContext &context, const QString &key);

// "Bold", "Italic" or "Underline" with the button's state after the click:
// the flag takes that state, not the opposite of the flag.
void styleClick(const StyleContext &context, const QString &key, bool pressed);

// What the font dialog was left holding.
struct ChosenFont {
    QString name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    // Without one the record keeps its own underline.
    std::optional<bool> underline = std::nullopt;
    bool operator==(const ChosenFont &) const = default;
};

// Sets the Bold, Italic and Underline buttons; the Font command calls it
// with ApplyingFont set.
using StyleButtonSetter = std::function<void(bool bold, bool italic, bool underline)>;

// Stores the chosen font in the selected field's record, fits and sizes the
// box and draws its caption again.
void ApplyFontToSelectedBox(const StyleContext &context, const ChosenFont &font,
                            const StyleButtonSetter &setStyleButtons);

// The Edit menu's "Font": a message when no field is selected, otherwise
// the font dialog preset from the field (underline included), and the Font
// command unless it was cancelled or left the font as it was preset: OK
// without a change leaves record and box exactly as they were.
void fontMenuCommand(const StyleContext &context, gui::CommonDialog &CM1,
                     const StyleButtonSetter &setStyleButtons);

// The toolbar buttons that show a field's settings.
struct StyleButtons {
    QString alignmentKey; // "Left", "Center" or "Right"
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
StyleButtons styleButtonsFor(const model::clssFields &record);

} // namespace designer
