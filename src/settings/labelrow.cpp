#include "settings/labelrow.h"

#include "db/recordset.h"
#include "runtime/numbers.h"
#include "settings/labelpapersizes.h"

#include <cmath>
#include <limits>

namespace settings {

namespace {
constexpr const char *kColumns[labelBoxCount] = {
    "Across",         "Down",         "Height",
    "Width",          "Top Margin",   "Left Margin",
    "Horizontal Gap", "Vertical Gap", "Label Description",
};
constexpr const char *kCaptions[labelBoxCount] = {
    "Labels Across", "Labels Down",    "Label Height", "Label Width",       "Top Margin",
    "Left Margin",   "Horizontal Gap", "Vertical Gap", "Label Description",
};

// The boxes in the order their columns are written.
constexpr int kWriteOrder[labelBoxCount] = {
    BoxDescription, BoxLeftMargin, BoxTopMargin,     BoxHeight,      BoxWidth,
    BoxAcross,      BoxDown,       BoxHorizontalGap, BoxVerticalGap,
};

// A number as a text box shows it: the runtime's own text with a zero before
// a leading full stop ("0.5").
QString boxText(const rt::Value &value)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    if (value.isNumeric())
        return rt::withLeadingZero(value.toString());
    return value.toString();
}

double paperCode(const rt::Value &value)
{
    if (value.isNull() || value.isEmpty())
        return 0;
    if (value.isString())
        return rt::Val(value.rawString());
    return value.toDouble();
}
} // namespace

QString labelColumn(int box)
{
    return QString::fromLatin1(kColumns[box]);
}
QString labelCaption(int box)
{
    return QString::fromLatin1(kCaptions[box]);
}

std::optional<float> labelNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0f;
    const std::optional<double> number = rt::numberFromText(text);
    if (!number || !std::isfinite(*number) ||
        std::fabs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<int> firstBadNumberBox(const LabelBoxes &boxes)
{
    for (int box = 0; box < labelNumberBoxCount; ++box)
        if (!labelNumber(boxes.Custom[box]))
            return box;
    return std::nullopt;
}

void readLabelRow(const db::Recordset &row, LabelBoxes &boxes)
{
    // Read everything before changing anything, so a failed read leaves the
    // boxes as they were.
    LabelBoxes read = boxes;
    for (int box = 0; box < labelBoxCount; ++box)
        read.Custom[box] = boxText(row.field(labelColumn(box)));
    // A code outside the list shows no paper, not the previous row's: the
    // combo's text is what Save writes back, and it must not move one
    // style's paper onto another.
    read.paperText =
        paperNameForCode(paperCode(row.field(QStringLiteral("Paper Size")))).value_or(QString());
    boxes = read;
}

void writeLabelRow(db::Recordset &row, const LabelBoxes &boxes)
{
    for (int box : kWriteOrder) {
        const QString &text = boxes.Custom[box];
        row.setField(labelColumn(box), box == BoxDescription
                                           ? rt::Value::string(text)
                                           : rt::Value::single(labelNumber(text).value_or(0)));
    }
    row.setField(QStringLiteral("Paper Size"),
                 rt::Value::integer(paperCodeForName(boxes.paperText)));
}

} // namespace settings
