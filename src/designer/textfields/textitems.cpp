/*
 * Converts between the layout's field list and the working copy of its texts, and holds the rules
 * that tie a text's kind to its code and colour. A copy taken with copyTextRecords() is changed
 * record by record and then replaces the texts in the list through writeTextsBack().
 */
#include "designer/textfields/textitems.h"

namespace designer {

bool isTextRecord(const model::clssFields &record)
{
    return record.Code < 1;
}

std::int16_t textCode(TextKind kind)
{
    return kind == TextKind::PageHeading ? PageHeadingTextCode : NormalTextCode;
}

std::int32_t textForeColour(TextKind kind)
{
    return kind == TextKind::PageHeading ? 1 : 5;
}

TextKind textKindOf(const model::clssFields &record)
{
    // A text code other than -1, such as -2, counts as normal.
    return record.Code == PageHeadingTextCode ? TextKind::PageHeading : TextKind::Normal;
}

model::collFields copyTextRecords(const model::collFields &fields)
{
    model::collFields texts;
    for (const model::clssFields &record : fields)
        if (isTextRecord(record))
            texts.Add(record);
    return texts;
}

void writeTextsBack(model::collFields &fields, const model::collFields &texts)
{
    // Runs from the end, because removing record 2 moves record 3 into its place and a forward
    // loop would skip it.
    for (int i = fields.Count(); i >= 1; --i)
        if (isTextRecord(fields.Item(i)))
            fields.Remove(i);
    for (const model::clssFields &text : texts)
        fields.Add(text);
}

QString editableText(const model::clssFields &record)
{
    // QString::left() returns the whole string for a negative count, hence the lower bound of 0.
    return record.Text.left(qMax<int>(0, record.Length));
}

void changeText(model::clssFields &record, const QString &text, TextKind kind)
{
    record.Text = text;
    record.FontForeColor = textForeColour(kind);
    record.Length = std::int16_t(text.size());
    record.Code = textCode(kind);
}

model::clssFields newTextRecord(int fieldCount, const QString &text, TextKind kind,
                                std::int16_t boxNumber, float pageLeft, float pageTop)
{
    model::clssFields f;
    // With 12 fields in the layout the key is " 13", including the leading space.
    f.Key = QStringLiteral(" %1").arg(fieldCount + 1);
    f.Code = textCode(kind);
    f.Text = text;
    f.Length = std::int16_t(text.size());
    f.Index = boxNumber;
    f.Left = pageLeft;
    f.Top = pageTop;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 9;
    f.FontForeColor = textForeColour(kind);
    f.FontBackColor = 15;
    f.FontBold = true;
    f.FontAllignment = QStringLiteral("L");
    return f;
}

} // namespace designer
