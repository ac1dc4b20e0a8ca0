/*
 * Cuts a picture mask into sections and decides what sort of value each section is for.
 * splitSections resolves quotes and escapes once and leaves a literal flag on each character; the
 * later tests pass over flagged characters, so quoted text is not taken for a placeholder or a
 * date token. The kind found then tells whether a section is read as a picture or written out
 * through literalText.
 */
#include "runtime/formatmask.h"

namespace rt::fmt {

QList<Section> splitSections(const QString &mask)
{
    // Starting with one section gives callers a [0] even for an empty mask; "0;" adds a second,
    // empty section.
    QList<Section> sections(1);
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('"')) {
            // An unclosed quote runs to the end of the mask.
            for (++i; i < mask.size() && mask[i] != QLatin1Char('"'); ++i)
                sections.last().append({mask[i], true});
        } else if (c == QLatin1Char('\\')) {
            // A backslash that ends the mask has nothing to escape and stands for itself.
            if (i + 1 < mask.size())
                ++i;
            sections.last().append({mask[i], true});
        } else if (c == QLatin1Char(';')) {
            sections.append(Section());
        } else {
            sections.last().append({c, false});
        }
    }
    return sections;
}

// The word must be given in lower case, as only the section's characters are folded.
bool startsWithPlain(const Section &s, int i, QLatin1String word)
{
    if (i + int(word.size()) > s.size())
        return false;
    for (int k = 0; k < int(word.size()); ++k)
        if (s[i + k].literal || s[i + k].c.toLower() != QLatin1Char(word[k]))
            return false;
    return true;
}

namespace {
bool isDateToken(const Section &s, int i)
{
    static const QString letters = QStringLiteral("dmyhnswqc");
    const QChar c = s[i].c.toLower();
    if (letters.contains(c))
        return true;
    // The letters a, p and t count only as part of these words.
    return startsWithPlain(s, i, QLatin1String("ttttt")) ||
           startsWithPlain(s, i, QLatin1String("am/pm")) ||
           startsWithPlain(s, i, QLatin1String("a/p")) ||
           startsWithPlain(s, i, QLatin1String("ampm"));
}
} // namespace

SectionKind kindOf(const Section &section)
{
    bool placeholder = false, date = false, caseOrFill = false;
    for (int i = 0; i < section.size(); ++i) {
        if (section[i].literal)
            continue;
        const QChar c = section[i].c;
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            return SectionKind::Number;
        if (c == QLatin1Char('@') || c == QLatin1Char('&'))
            placeholder = true;
        else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            caseOrFill = true;
        else if (isDateToken(section, i))
            date = true;
    }
    // Text placeholders outrank date letters, but case and fill marks do not: "@ dd" is Text,
    // ">dd" is Date, and ">" alone is Text.
    if (placeholder)
        return SectionKind::Text;
    if (date)
        return SectionKind::Date;
    return caseOrFill ? SectionKind::Text : SectionKind::Literal;
}

SectionKind kindOf(const QList<Section> &sections)
{
    // Number sections win over text, text over date, date over literal text.
    static const SectionKind order[] = {SectionKind::Number, SectionKind::Text, SectionKind::Date};
    QList<SectionKind> kinds;
    for (const Section &s : sections)
        kinds.append(kindOf(s));
    for (SectionKind k : order)
        if (kinds.contains(k))
            return k;
    return SectionKind::Literal;
}

QString literalText(const Section &section)
{
    QString out;
    for (const MaskChar &m : section)
        out += m.c;
    return out;
}

} // namespace rt::fmt
