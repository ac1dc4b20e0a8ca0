#include "report/fieldtext.h"

#include "runtime/format.h"
#include "runtime/strings.h"

#include <algorithm>

namespace report {

namespace {

QString underline(const core::clssFields &field)
{
    return rt::String(std::max<int>(0, field.Length), QChar(u'_'));
}

QString totalLine(bool flagged, bool underlineLine, const core::clssFields &field, double total)
{
    if (!flagged)
        return {};
    return underlineLine ? underline(field) : rt::Format(total, field.Mask);
}

} // namespace

bool isShown(const core::clssFields &field, bool justDidAPageBreak)
{
    if (field.SuppressDetails)
        return false;
    return !(field.SuppressDuplicate && !justDidAPageBreak && field.ThisValue == field.LastValue);
}

QString sectionText(const core::clssFields &field, const QString &section, bool justDidAPageBreak)
{
    if (section == u"HEADING")
        return field.ThisValue;
    if (section == u"NORMAL")
        return isShown(field, justDidAPageBreak) ? field.ThisValue : QString();
    const double sub1 = field.SubTotal1 - field.CurrentTotal;
    const double sub2 = field.SubTotal2 - field.CurrentTotal;
    if (section == u"SUBTOTAL1A" || section == u"SUBTOTAL1B")
        return totalLine(field.SubTotalFlag1, section.endsWith(u'A'), field, sub1);
    if (section == u"SUBTOTAL2A" || section == u"SUBTOTAL2B")
        return totalLine(field.SubTotalFlag2, section.endsWith(u'A'), field, sub2);
    if (section == u"GRANDA" || section == u"GRANDB")
        return totalLine(field.GrandTotalFlag, section.endsWith(u'A'), field, field.GrandTotal);
    return {};
}

} // namespace report
