// Text masks: "@" a character or a blank, "&" a character or nothing, "<" and
// ">" lower and upper case, "!" fills the placeholders from the left instead of
// from the right. Characters the placeholders cannot hold are never dropped:
// they go with the leftmost placeholder (filling from the right) or with the
// rightmost one (filling from the left). A mask without placeholders writes its
// literal characters followed by the whole text.
#include "runtime/formatmask.h"

namespace rt::fmt {

namespace {

struct TextMask {
    QList<MaskChar> chars; // literals and placeholders, case and fill flags removed
    int placeholders = 0;
    bool fromLeft = false;
    int caseChange = 0; // -1 lower, 1 upper, 0 as it is
};

bool isPlaceholder(const MaskChar &m)
{
    return !m.literal && (m.c == QLatin1Char('@') || m.c == QLatin1Char('&'));
}

TextMask parseTextMask(const Section &s)
{
    TextMask m;
    for (const MaskChar &c : s) {
        if (!c.literal && c.c == QLatin1Char('<'))
            m.caseChange = -1;
        else if (!c.literal && c.c == QLatin1Char('>'))
            m.caseChange = 1;
        else if (!c.literal && c.c == QLatin1Char('!'))
            m.fromLeft = true;
        else {
            m.placeholders += isPlaceholder(c);
            m.chars.append(c);
        }
    }
    return m;
}

// What each placeholder holds, leftmost first; an empty entry is a
// placeholder left without a character.
QStringList share(const QString &text, int count, bool fromLeft)
{
    QStringList parts(count);
    const int size = int(text.size());
    if (fromLeft) {
        for (int j = 0; j < count && j < size; ++j)
            parts[j] = text[j];
        if (size > count)
            parts[count - 1] += text.mid(count);
    } else {
        const int missing = count - size; // placeholders without a character
        for (int j = 0; j < count; ++j) {
            const int k = j - missing;
            if (k >= 0)
                parts[j] = text[k];
        }
        if (size > count)
            parts[0] = text.left(size - count + 1);
    }
    return parts;
}

} // namespace

QString formatText(const QString &text, const QList<Section> &sections)
{
    const Section &section = text.isEmpty() && sections.size() >= 2 && !sections[1].isEmpty()
                                 ? sections[1]
                                 : sections[0];
    const TextMask m = parseTextMask(section);
    QString value = text;
    if (m.caseChange < 0)
        value = value.toLower();
    else if (m.caseChange > 0)
        value = value.toUpper();
    QString out;
    if (m.placeholders == 0) {
        for (const MaskChar &c : m.chars)
            out += c.c;
        return out + value;
    }
    const QStringList parts = share(value, m.placeholders, m.fromLeft);
    int j = 0;
    for (const MaskChar &c : m.chars) {
        if (!isPlaceholder(c)) {
            out += c.c;
            continue;
        }
        const QString &part = parts[j++];
        if (!part.isEmpty())
            out += part;
        else if (c.c == QLatin1Char('@'))
            out += QLatin1Char(' ');
    }
    return out;
}

} // namespace rt::fmt
