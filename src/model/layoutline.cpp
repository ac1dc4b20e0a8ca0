#include "model/layoutline.h"

#include "model/fieldlimits.h"
#include "runtime/error.h"
#include "runtime/strings.h"

namespace model {

namespace {

// The last three characters of the number with "000" in front: 5 gives "005".
QString threeDigits(int n)
{
    // Meant for 0 to 999, as only the last three characters stay: 12 becomes "00012" and then
    // "012".
    return rt::Right(QStringLiteral("000") + trimmedNumber(n), 3);
}

// Quoted values are numbered by their place on the line: after four bare
// values on a field line, one on a query line and three on an options line.
constexpr int FieldFirstQuoted = 5;
// Must equal the number of entries in fieldLine's list. With 18 values from number 5 on, the last
// is number 22, the highest that readField asks for.
constexpr int FieldQuotedCount = 18;
constexpr int QueryFirstQuoted = 2;
constexpr int QueryQuotedCount = 4;
constexpr int OptionsFirstQuoted = 4;
// Must equal the number of entries in optionsLine's list; the last value is number 21.
constexpr int OptionsQuotedCount = 18;

// Boxes are numbered by 16-bit integers from 1.
constexpr std::size_t LargestFieldCount = 32767;

// Brings the value within its limits; true when it was outside them.
template <class T> bool clampWithin(T &value, T low, T high)
{
    const T was = value;
    value = value < low ? low : value > high ? high : value;
    return value != was;
}

} // namespace

QString versionLine(const ProgramVersion &version)
{
    return u'^' + trimmedNumber(version.Major) + u'.' + threeDigits(version.Minor) + u'.' +
           threeDigits(version.Revision);
}

QString fieldLine(const clssFields &f)
{
    const QStringList quoted{
        f.Text,
        withoutBlanks(lineBreaksAsBlanks(f.FontName)),
        trimmedNumber(f.FontSize),
        booleanWord(f.FontItalic),
        booleanWord(f.FontUnderline),
        booleanWord(f.FontBold),
        trimmedNumber(f.FontForeColor),
        spacedNumber(f.FontBackColor),
        f.FontAllignment,
        booleanWord(f.PrimarySort),
        booleanWord(f.SecondarySort),
        booleanWord(f.TriarySort),
        booleanWord(f.SubTotalFlag1),
        booleanWord(f.SubTotalFlag2),
        booleanWord(f.GrandTotalFlag),
        f.Mask,
        booleanWord(f.SuppressDuplicate),
        booleanWord(f.SuppressDetails),
    };
    return u'#' + trimmedNumber(f.Code) + u',' + spacedSingle(f.Top) + u',' + spacedSingle(f.Left) +
           u',' + spacedNumber(f.Length) + u',' + quotedValues(quoted, FieldFirstQuoted);
}

QString queryLine(const clssQuery &q)
{
    // The description comes first and the operator third, unlike in clssQuery; the targets array
    // in readQuery follows this order.
    return u'&' + spacedNumber(q.Code) + u',' +
           quotedValues({q.Text, q.Value, q.Operator, q.Join}, QueryFirstQuoted);
}

QString optionsLine(const ReportOptionsRecord &o)
{
    const LabelGeometry &g = o.LabelGeometry;
    const QStringList quoted{
        trimmedNumber(o.CharsToChangePrimary),
        trimmedNumber(o.PageBreakSecondary),
        trimmedNumber(o.SpacesAfterSecondary),
        trimmedNumber(o.CharsToChangeSecondary),
        trimmedNumber(o.PageOrientation),
        withoutBlanks(lineBreaksAsBlanks(o.DatabasePath[1])),
        trimmedNumber(o.JoinKind),
        trimmedNumber(o.PaperSize),
        booleanWord(o.IsLabelReport),
        trimmedNumber(g.LabelsAcross),
        trimmedNumber(g.LabelsDown),
        trimmedSingle(g.LabelHeight),
        trimmedSingle(g.LabelWidth),
        trimmedSingle(g.TopMargin),
        trimmedSingle(g.LeftMargin),
        trimmedSingle(g.HorizontalGap),
        trimmedSingle(g.VerticalGap),
        booleanWord(o.CourierOnScreen),
    };
    return u'*' + trimmedNumber(o.PageBreakPrimary) + u',' + trimmedNumber(o.SpacesAfterPrimary) +
           u',' + trimmedNumber(o.OutputKind) + u',' + quotedValues(quoted, OptionsFirstQuoted);
}

LayoutLineReader::LayoutLineReader(const ReportOptionsRecord &cleared)
{
    // Members that no options line sets keep these values in the result.
    m_contents.options = cleared;
}

void LayoutLineReader::read(const QString &line, int lineNumber)
{
    m_lineNumber = lineNumber;
    m_fault.clear();
    if (line.isEmpty())
        return;
    switch (line[0].unicode()) {
    case u'*':
        readOptions(line);
        break;
    case u'&':
        readQuery(line);
        break;
    case u'#':
        readField(line);
        break;
    default: // "^" (its version is not used), "~" and anything else
        break;
    }
    if (QStringView(u"^*&#").contains(line[0]))
        m_contents.isLayout = true;
    if (!m_fault.isEmpty())
        m_contents.problems << QStringLiteral("Line %1: %2.").arg(lineNumber).arg(m_fault);
}

void LayoutLineReader::fault(int valueNumber, const QString &what)
{
    // One damaged place can throw off the values after it, so only the first fault found is kept.
    // Found first need not mean leftmost: all quoted values are cut before any is converted, so a
    // missing quote at value 9 is reported rather than a bad number at value 7.
    if (m_fault.isEmpty())
        m_fault = QStringLiteral("value %1 %2").arg(valueNumber).arg(what);
}

// Walks count quoted values from start: each ends at the next double quote,
// and the next one starts three characters on (past the closing quote, the
// comma and its opening quote). After a missing quote the walk goes on from
// that quote counted as position 0, so the later values may come from the
// wrong places; the fault names the first value that went wrong.
CutValues LayoutLineReader::cutQuoted(const QString &line, int start, int count, int firstNumber)
{
    CutValues cut{firstNumber, {}};
    int s = start;
    // Holds the closing quote of the value cut last, or 0 if that value had none. It is 0 after
    // the loop when the final value is unclosed, and then there is no known end from which to read
    // the quote marks.
    int lastClose = 0;
    for (int i = 0; i < count; ++i) {
        const int e = findFrom(line, u'"', s);
        if (e == 0) {
            fault(firstNumber + i, QStringLiteral("has no closing quote"));
            cut.values.push_back(std::nullopt);
        } else {
            cut.values.push_back(cutText(line, s, e));
        }
        lastClose = e;
        s = e + 3;
    }
    // Positions count from 1 but mid counts from 0, so mid(lastClose) starts just past the last
    // closing quote. What follows there tells restoreQuotes about double quotes inside the values,
    // and a mismatch is reported under the last value's number.
    if (lastClose > 0 && !restoreQuotes(line.mid(lastClose), cut))
        fault(firstNumber + count - 1,
              QStringLiteral("is followed by marks of double quotes that do not fit the values"));
    return cut;
}

void LayoutLineReader::readOptions(const QString &line)
{
    // A reference to the running options, not a fresh record: a number this line fails to give
    // keeps what the cleared options or an earlier options line set.
    ReportOptionsRecord &o = m_contents.options;
    // A bare or quoted number: taken when it could be cut and is in range.
    auto takeInteger = [&](std::int16_t &member, const std::optional<QString> &text, int number) {
        // No fault is raised here, because the missing comma or quote was already reported when
        // the text was cut.
        if (!text)
            return false;
        const auto n = integerFrom(*text);
        if (!n) {
            fault(number, QStringLiteral("is out of range"));
            return false;
        }
        member = *n;
        return true;
    };
    auto takeSingle = [&](float &member, const std::optional<QString> &text, int number) {
        if (!text)
            return;
        if (const auto n = singleFrom(*text))
            member = *n;
        else
            fault(number, QStringLiteral("is out of range"));
    };
    auto bare = [&](int from, int comma, int number) {
        if (comma == 0)
            fault(number, QStringLiteral("has no comma after it"));
        return cutText(line, from, comma);
    };

    // For a line starting *0,1,2,"4","6" the commas are at 3, 5 and 7. The first quoted value then
    // starts at c3 + 2 = 9, past the comma and the opening quote; its closing quote is at 10 and
    // the next value starts at 13.
    const int c1 = findFrom(line, u',', 2);
    takeInteger(o.PageBreakPrimary, bare(2, c1, 1), 1);
    const int c2 = findFrom(line, u',', c1 + 1);
    takeInteger(o.SpacesAfterPrimary, bare(c1 + 1, c2, 2), 2);
    const int c3 = findFrom(line, u',', c2 + 1);
    takeInteger(o.OutputKind, bare(c2 + 1, c3, 3), 3);

    const CutValues cut = cutQuoted(line, c3 + 2, OptionsQuotedCount, OptionsFirstQuoted);
    auto v = [&](int number) -> const std::optional<QString> & {
        return cut.values[number - OptionsFirstQuoted];
    };
    LabelGeometry &g = o.LabelGeometry;
    takeInteger(o.CharsToChangePrimary, v(4), 4);
    takeInteger(o.PageBreakSecondary, v(5), 5);
    takeInteger(o.SpacesAfterSecondary, v(6), 6);
    takeInteger(o.CharsToChangeSecondary, v(7), 7);
    // Orientation 0 gives button 1 and orientation 1 gives button 2. Another number is still
    // stored in the options but leaves the button as earlier lines set it.
    if (takeInteger(o.PageOrientation, v(8), 8) &&
        (o.PageOrientation == 0 || o.PageOrientation == 1))
        m_contents.orientationButton = o.PageOrientation + 1;
    if (v(9))
        o.DatabasePath[1] = *v(9);
    takeInteger(o.JoinKind, v(10), 10);
    takeInteger(o.PaperSize, v(11), 11);
    // Unlike the numbers, a flag that could not be cut becomes false instead of keeping its
    // earlier value.
    o.IsLabelReport = v(12) && exactFlagFrom(*v(12));
    takeInteger(g.LabelsAcross, v(13), 13);
    takeInteger(g.LabelsDown, v(14), 14);
    takeSingle(g.LabelHeight, v(15), 15);
    takeSingle(g.LabelWidth, v(16), 16);
    takeSingle(g.TopMargin, v(17), 17);
    takeSingle(g.LeftMargin, v(18), 18);
    takeSingle(g.HorizontalGap, v(19), 19);
    takeSingle(g.VerticalGap, v(20), 20);
    o.CourierOnScreen = v(21) && exactFlagFrom(*v(21));
    // Copied even when the line had faults, so there is one entry for each options line.
    m_contents.optionsByLine.push_back(o);
}

void LayoutLineReader::readQuery(const QString &line)
{
    // The working values outlive the line, so a part that cannot be cut or converted repeats what
    // an earlier line left. Code and text may even come from a field line.
    Working &w = m_work;
    const int c = findFrom(line, u',', 2);
    if (c == 0) {
        fault(1, QStringLiteral("has no comma after it"));
    } else if (const auto code = integerFrom(*cutText(line, 2, c))) {
        // From the second character on, so that the minus sign of a negative
        // code is read; the writer's blank before other codes is skipped.
        w.code = *code;
    } else {
        fault(1, QStringLiteral("is out of range"));
    }
    const CutValues cut = cutQuoted(line, c + 2, QueryQuotedCount, QueryFirstQuoted);
    // In the order queryLine writes them: values 2, 3, 4 and 5.
    QString *targets[] = {&w.text, &w.value, &w.op, &w.join};
    for (int i = 0; i < QueryQuotedCount; ++i)
        if (cut.values[i])
            *targets[i] = *cut.values[i];

    // Numbered before the append, so the first query line gets 1.
    const QString key = spacedNumber(double(m_contents.query.size() + 1));
    m_contents.query.push_back(clssQuery{key, w.code, w.op, w.value, w.join, w.text});
}

void LayoutLineReader::readField(const QString &line)
{
    // A field more would number its box past the largest box number; the
    // whole file is refused before any of it reaches the screen.
    if (m_contents.fields.size() >= LargestFieldCount)
        rt::raise(rt::ErrOverflow, QStringLiteral("line %1 is field %2; a layout holds at most "
                                                  "%3 fields")
                                       .arg(m_lineNumber)
                                       .arg(LargestFieldCount + 1)
                                       .arg(LargestFieldCount));
    Working &w = m_work;
    auto takeBare = [&](int from, int comma, int number, auto convert, auto &member) {
        if (comma == 0) {
            fault(number, QStringLiteral("has no comma after it"));
            return;
        }
        if (const auto n = convert(*cutText(line, from, comma)))
            member = *n;
        else
            fault(number, QStringLiteral("is out of range"));
    };
    int c1 = findFrom(line, u',', 1);
    takeBare(2, c1, 1, integerFrom, w.code);
    int c2 = findFrom(line, u',', c1 + 1);
    takeBare(c1 + 1, c2, 2, singleFrom, w.top);
    c1 = c2;
    c2 = findFrom(line, u',', c1 + 1);
    takeBare(c1 + 1, c2, 3, singleFrom, w.left);
    c1 = c2;
    c2 = findFrom(line, u',', c1 + 1);
    takeBare(c1 + 1, c2, 4, integerFrom, w.length);
    // A place beyond any page would have the run step line after line
    // towards it.
    if (clampWithin(w.top, -LargestPageLines, LargestPageLines))
        fault(2, QStringLiteral("lies beyond the largest page and was set to %1")
                     .arg(trimmedSingle(w.top)));
    if (clampWithin(w.left, -LargestPageColumns, LargestPageColumns))
        fault(3, QStringLiteral("lies beyond the largest page and was set to %1")
                     .arg(trimmedSingle(w.left)));

    const CutValues cut = cutQuoted(line, c2 + 2, FieldQuotedCount, FieldFirstQuoted);
    auto v = [&](int number) -> const std::optional<QString> & {
        return cut.values[number - FieldFirstQuoted];
    };
    // A value without its closing quote takes its default; a number out of
    // range keeps what the lines before left.
    auto number = [&](int n, auto convert, auto &member, auto fallback) {
        if (!v(n)) {
            member = fallback;
        } else if (const auto x = convert(*v(n))) {
            member = *x;
        } else {
            fault(n, QStringLiteral("is out of range"));
        }
    };
    auto text = [&](int n, QString &member, const QString &fallback) {
        member = v(n) ? *v(n) : fallback;
    };
    auto flag = [&](int n, bool &member) { member = v(n) && flagFrom(*v(n)); };

    clssFields &f = w.field;
    text(5, w.text, QString());
    text(6, f.FontName, QStringLiteral("Times New Roman"));
    number(7, doubleFrom, f.FontSize, 10.0);
    if (!(f.FontSize > 0 && f.FontSize <= LargestFontSize)) {
        f.FontSize = f.FontSize > LargestFontSize ? LargestFontSize : SmallestFontSize;
        fault(7, QStringLiteral("is no font size a printer prints and was set to %1")
                     .arg(trimmedNumber(f.FontSize)));
    }
    flag(8, f.FontItalic);
    flag(9, f.FontUnderline);
    flag(10, f.FontBold);
    number(11, longFrom, f.FontForeColor, std::int32_t(0));
    number(12, longFrom, f.FontBackColor, std::int32_t(15));
    text(13, f.FontAllignment, QStringLiteral("L"));
    flag(14, f.PrimarySort);
    flag(15, f.SecondarySort);
    flag(16, f.TriarySort);
    flag(17, f.SubTotalFlag1);
    flag(18, f.SubTotalFlag2);
    flag(19, f.GrandTotalFlag);
    text(20, f.Mask, QString());
    flag(21, f.SuppressDuplicate);
    flag(22, f.SuppressDetails);

    // Everything the file does not hold starts afresh.
    clssFields record;
    const auto n = std::int16_t(m_contents.fields.size() + 1);
    record.Key = spacedNumber(n);
    record.Code = w.code;
    record.Text = w.text;
    record.Length = w.length;
    record.Index = n;
    record.Left = w.left;
    record.Top = w.top;
    record.FontName = f.FontName;
    record.FontSize = f.FontSize;
    record.FontForeColor = f.FontForeColor;
    record.FontBackColor = f.FontBackColor;
    record.FontUnderline = f.FontUnderline;
    record.FontBold = f.FontBold;
    record.FontItalic = f.FontItalic;
    record.FontAllignment = f.FontAllignment;
    record.PrimarySort = f.PrimarySort;
    record.SecondarySort = f.SecondarySort;
    record.TriarySort = f.TriarySort;
    record.SubTotalFlag1 = f.SubTotalFlag1;
    record.SubTotalFlag2 = f.SubTotalFlag2;
    record.GrandTotalFlag = f.GrandTotalFlag;
    record.Mask = f.Mask;
    record.SuppressDuplicate = f.SuppressDuplicate;
    record.SuppressDetails = f.SuppressDetails;
    m_contents.fields.push_back(std::move(record));
}

} // namespace model
