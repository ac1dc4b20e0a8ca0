#include "report/fields/fieldtext.h"

#include "runtime/format.h"
#include "runtime/strings.h"

#include <algorithm>

namespace report {

namespace {

QString underline(const model::clssFields &field)
{
    return rt::String(std::max<int>(0, field.Length), QChar(u'_'));
}

QString totalLine(bool flagged, bool underlineLine, const model::clssFields &field, double total)
{
    if (!flagged)
        return {};
    return underlineLine ? underline(field) : rt::Format(total, field.Mask);
}

} // namespace

bool isShown(const model::clssFields &field, bool justDidAPageBreak)
{
    if (field.SuppressDetails)
        return false;
    return !(field.SuppressDuplicate && !justDidAPageBreak && field.ThisValue == field.LastValue);
}

QString sectionText(const model::clssFields &field, Section section, bool justDidAPageBreak)
{
    const double sub1 = field.SubTotal1 - field.CurrentTotal;
    const double sub2 = field.SubTotal2 - field.CurrentTotal;
    switch (section) {
    case Section::Heading:
        return field.ThisValue;
    case Section::Normal:
        return isShown(field, justDidAPageBreak) ? field.ThisValue : QString();
    case Section::SubTotal1A:
    case Section::SubTotal1B:
        return totalLine(field.SubTotalFlag1, section == Section::SubTotal1A, field, sub1);
    case Section::SubTotal2A:
    case Section::SubTotal2B:
        return totalLine(field.SubTotalFlag2, section == Section::SubTotal2A, field, sub2);
    case Section::GrandA:
    case Section::GrandB:
        return totalLine(field.GrandTotalFlag, section == Section::GrandA, field, field.GrandTotal);
    case Section::Grand:
        break;
    }
    return {};
}

bool overflowsField(QStringView text, int length, bool isNumber)
{
    return isNumber && length >= 0 && rt::TrimmedView(text).size() > length;
}

QString fitToField(const QString &text, int length, bool isNumber)
{
    return overflowsField(text, length, isNumber) ? QString(length, u'#') : text;
}

} // namespace report
