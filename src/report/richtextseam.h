#pragma once
// What a run of code "R" or "D" hands to the Rich Text writer.
// Each is optional: a missing piece writes nothing.
#include "core/clssfields.h"

#include <QString>
#include <functional>

namespace rt {
class TextFile;
}

namespace report {

struct RichTextSeam {
    // The prologue, right after the file is opened (and the font table).
    std::function<void(rt::TextFile &file, const QString &fileName)> createRtf;
    // The preview's horizontal layout, for "D" after the prologue.
    std::function<void()> computeTabStops;
    // One field's group; `text` is the field's text for the section.
    std::function<void(rt::TextFile &file, int fieldNo, const QString &text)> writeField;
    // The close-out, before the file is closed.
    std::function<void(rt::TextFile &file)> closeOut;
    // Shows the preview window on the written file, for "D".
    std::function<void(const QString &fileName)> showPreview;
};

} // namespace report
