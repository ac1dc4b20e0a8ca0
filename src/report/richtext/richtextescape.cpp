#include "report/richtext/richtextescape.h"

#include "runtime/cp1252.h"

#include <algorithm>
#include <cstdint>

namespace report {

namespace {

bool isPlain(QChar c)
{
    return c.unicode() < 128 && c != u'\\' && c != u'{' && c != u'}';
}

} // namespace

void appendRichTextEscaped(QString &out, QStringView text)
{
    static const char hexDigits[] = "0123456789abcdef";
    // Most texts need no escape: they go in whole.
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        out += text;
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 128) {
            out += c;
        } else {
            const unsigned char byte = rt::cp1252OfChar(c);
            if (byte < 128) {
                // Outside the code page: the Unicode escape, a signed 16-bit
                // number, with "?" for readers that do not know it. A
                // character beyond 16 bits is written as its two halves.
                out += QStringLiteral("\\u") + QString::number(std::int16_t(c.unicode())) + u'?';
                continue;
            }
            out += QStringLiteral("\\'");
            out += QChar(hexDigits[byte >> 4]);
            out += QChar(hexDigits[byte & 0x0F]);
        }
    }
}

QString richTextEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    appendRichTextEscaped(out, text);
    return out;
}

} // namespace report
