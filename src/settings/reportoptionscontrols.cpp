/*
 * Copies the report options between the stored record and the dialog's control values. Loading
 * formats the numbers as text and keeps a control's default where the stored choice has no button.
 * Choosing an output kind adjusts the Courier box along with it. Saving first converts every
 * number box into a temporary structure, and only when all of them fit does it write to the
 * record. A refusal names the first box that failed, so the dialog can point at it.
 */
#include "settings/reportoptionscontrols.h"

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/value.h"
#include "settings/paperbuttons.h"

#include <cmath>
#include <limits>

namespace settings {

namespace {
constexpr const char *kGroupNames[groupCount] = {"Primary Group", "Secondary Group"};
// Indexed by the Custom box number, so the order must match the one controlsFromOptions fills and
// saveControls reads: 2 is the height, 3 the width, and so on. A swap here would name the wrong
// box in a refusal.
constexpr const char *kGeometryCaptions[geometryBoxCount] = {
    "Labels Across", "Labels Down", "Label Height",   "Label Width",
    "Top Margin",    "Left Margin", "Horizontal Gap", "Vertical Gap",
};

// The index is used unchecked: it must be 0 or 1 for the two group kinds and 0 to 7 for Custom,
// which leaves the switch for the geometry captions.
QString boxCaption(const NumberBox &box)
{
    switch (box.kind) {
    case NumberBoxKind::NumSpc:
        return QStringLiteral("%1, # of spaces after group").arg(kGroupNames[box.index]);
    case NumberBoxKind::CharChange:
        return QStringLiteral("%1, # of characters to change before group breaks")
            .arg(kGroupNames[box.index]);
    case NumberBoxKind::Custom:
        break;
    }
    return QString::fromLatin1(kGeometryCaptions[box.index]);
}

SaveRefusal wholeRefusal(NumberBox box)
{
    return {box, QStringLiteral("%1: the number must be a whole number from -32768 to 32767.")
                     .arg(boxCaption(box))};
}

SaveRefusal singleRefusal(NumberBox box)
{
    return {box, QStringLiteral("%1: the number is too large.").arg(boxCaption(box))};
}

// A check box shows clear, ticked or greyed. Any other stored value still
// breaks the page in a run (the run tests for not 0), so it shows ticked.
int checkBoxValue(std::int16_t stored)
{
    // A stored -1 shows as 1, and a later Save writes that 1 back.
    return stored == 0 || stored == 2 ? stored : 1;
}

// Every number the Save writes, converted before anything is written.
struct SavedNumbers {
    std::array<std::int16_t, groupCount> spaces{};
    std::array<std::int16_t, groupCount> chars{};
    std::int16_t across = 0;
    std::int16_t down = 0;
    std::array<float, geometryBoxCount> lengths{}; // indexes 2 to 7 used
};

// Stops at the first box that does not convert: the spaces of both groups, then their characters
// to change, then across, down and the lengths. After a refusal the output is only partly filled
// and must not be used.
std::optional<SaveRefusal> convertNumbers(const ReportOptionsControls &c, SavedNumbers &out)
{
    for (int g = 0; g < groupCount; ++g) {
        const auto spaces = wholeNumberOf(c.NumSpc[g]);
        if (!spaces)
            return wholeRefusal({NumberBoxKind::NumSpc, g});
        out.spaces[g] = *spaces;
    }
    for (int g = 0; g < groupCount; ++g) {
        const auto chars = wholeNumberOf(c.CharChange[g]);
        if (!chars)
            return wholeRefusal({NumberBoxKind::CharChange, g});
        out.chars[g] = *chars;
    }
    const auto across = wholeNumberOf(c.Custom[0]);
    if (!across)
        return wholeRefusal({NumberBoxKind::Custom, 0});
    const auto down = wholeNumberOf(c.Custom[1]);
    if (!down)
        return wholeRefusal({NumberBoxKind::Custom, 1});
    out.across = *across;
    out.down = *down;
    for (int box = 2; box < geometryBoxCount; ++box) {
        const auto length = singleNumberOf(c.Custom[box]);
        if (!length)
            return singleRefusal({NumberBoxKind::Custom, box});
        out.lengths[box] = *length;
    }
    return std::nullopt;
}
} // namespace

QString integerBoxText(std::int16_t value)
{
    return QString::number(value);
}

QString singleBoxText(float value)
{
    return rt::withLeadingZero(rt::singleText(value));
}

std::optional<std::int16_t> wholeNumberOf(const QString &text)
{
    const auto number = rt::ValInRange(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // Rounding comes before the range test and the cast: 2.5 gives 2 and 3.5 gives 4, while
    // 32767.5 becomes 32768 and is refused.
    const double whole = rt::roundHalfEven(*number);
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<float> singleNumberOf(const QString &text)
{
    // The size is tested while the number is still a Double, since converting a value beyond the
    // Single range is undefined.
    const auto number = rt::ValInRange(text);
    if (!number || !std::isfinite(*number) ||
        std::fabs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

bool isLabelReport(const model::LabelGeometry &g)
{
    return g.LabelHeight != 0 && g.LabelWidth != 0 && g.LabelsAcross > 0 && g.LabelsDown > 0;
}

ReportOptionsControls controlsFromOptions(const model::ReportOptionsRecord &o)
{
    ReportOptionsControls c;
    c.NumSpc = {integerBoxText(o.SpacesAfterPrimary), integerBoxText(o.SpacesAfterSecondary)};
    c.Chk = {checkBoxValue(o.PageBreakPrimary), checkBoxValue(o.PageBreakSecondary)};
    c.CharChange = {integerBoxText(o.CharsToChangePrimary),
                    integerBoxText(o.CharsToChangeSecondary)};
    // A kind outside 0 to 2 leaves no joiner selected, and Save then keeps the record's own value.
    if (o.JoinKind >= 0 && o.JoinKind < joinKindCount)
        c.joinKind = o.JoinKind;
    // A code without a button leaves the default Letter selected, so a Save stores code 1.
    if (paperButtonForCode(o.PaperSize))
        c.paperSize = o.PaperSize;
    // DatabasePath counts from 1 and the boxes from 0. The second limit keeps a larger stored
    // count from running past the seven boxes.
    for (int i = 1; i <= o.DatabaseCount && i <= databaseBoxCount; ++i)
        c.Database[i - 1] = o.DatabasePath[i];
    const model::LabelGeometry &g = o.LabelGeometry;
    c.Custom = {integerBoxText(g.LabelsAcross), integerBoxText(g.LabelsDown),
                singleBoxText(g.LabelHeight),   singleBoxText(g.LabelWidth),
                singleBoxText(g.TopMargin),     singleBoxText(g.LeftMargin),
                singleBoxText(g.HorizontalGap), singleBoxText(g.VerticalGap)};
    if (o.OutputKind >= 0 && o.OutputKind < outputKindCount)
        c.outputKind = o.OutputKind;
    // Tests the record's own kind, not the control's, which may have stayed at its default. A
    // Courier flag stored with another output is not shown as ticked.
    const bool screen = o.OutputKind == model::OutputScreen;
    c.courierTicked = screen && o.CourierOnScreen;
    c.courierEnabled = screen;
    c.labelKindsGreyed = o.IsLabelReport;
    return c;
}

void outputKindChosen(ReportOptionsControls &c, int kind)
{
    c.outputKind = kind;
    if (kind == model::OutputScreen) {
        c.courierEnabled = true;
        return;
    }
    // The tick is cleared as well as the box disabled, because Save copies the tick whatever the
    // enabled state. Going back to the screen enables the box but does not bring the tick back.
    c.courierTicked = false;
    c.courierEnabled = false;
}

std::optional<SaveRefusal> saveControls(const ReportOptionsControls &c,
                                        model::ReportOptionsRecord &o)
{
    // This must stay ahead of the first assignment to the record: a refusal returned from here
    // leaves the record untouched.
    SavedNumbers n;
    if (auto refusal = convertNumbers(c, n))
        return refusal;

    for (int i = 1; i <= databaseBoxCount; ++i) {
        const QString &text = c.Database[i - 1];
        if (text.trimmed().isEmpty())
            continue;
        // The count ends as the number of the last filled box. With boxes 1 and 3 filled it is 3,
        // and DatabasePath(2) keeps what it held; with all boxes blank the old count stays too.
        o.DatabaseCount = static_cast<std::int16_t>(i);
        o.DatabasePath[i] = text;
    }
    if (c.outputKind)
        o.OutputKind = static_cast<std::int16_t>(*c.outputKind);
    o.CourierOnScreen = c.courierTicked;
    if (c.joinKind)
        o.JoinKind = static_cast<std::int16_t>(*c.joinKind);
    if (c.paperSize)
        o.PaperSize = *c.paperSize;
    o.SpacesAfterPrimary = n.spaces[0];
    o.SpacesAfterSecondary = n.spaces[1];
    o.CharsToChangePrimary = n.chars[0];
    o.CharsToChangeSecondary = n.chars[1];
    o.PageBreakPrimary = static_cast<std::int16_t>(c.Chk[0]);
    o.PageBreakSecondary = static_cast<std::int16_t>(c.Chk[1]);
    model::LabelGeometry &g = o.LabelGeometry;
    g.LabelsAcross = n.across;
    g.LabelsDown = n.down;
    g.LabelHeight = n.lengths[2];
    g.LabelWidth = n.lengths[3];
    g.TopMargin = n.lengths[4];
    g.LeftMargin = n.lengths[5];
    g.HorizontalGap = n.lengths[6];
    g.VerticalGap = n.lengths[7];
    // Worked out from the geometry just written through g, so it has to follow those assignments.
    o.IsLabelReport = isLabelReport(g);
    return std::nullopt;
}

} // namespace settings
