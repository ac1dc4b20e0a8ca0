#include "report/richtextescape.h"

#include "runtime/cp1252.h"

namespace report {

QString richTextEscaped(const QString &text)
{
    static const char hexDigits[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 128) {
            out += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += u'?';
            ++i;
        } else {
            const unsigned char byte = rt::cp1252OfChar(c);
            if (byte < 128) {
                out += QChar(byte); // the code page has no such character: '?'
                continue;
            }
            out += QStringLiteral("\\'");
            out += QChar(hexDigits[byte >> 4]);
            out += QChar(hexDigits[byte & 0x0F]);
        }
    }
    return out;
}

} // namespace report
