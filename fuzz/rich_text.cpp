// The Rich Text reader of the preview on any bytes; and any text, written as
// the report writes its values, reads back as that text.
#include "fuzzcheck.h"
#include "gui/richtext/richtextreader.h"
#include "report/richtext/richtextescape.h"
#include "runtime/cp1252.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QTextDocument doc;
    gui::readRichText(bytes, doc);

    // Line ends and other control characters are the document's own, not a
    // value's; and the document keeps no lone surrogate.
    QString text;
    for (const QChar c : rt::fromCp1252(bytes))
        if (c.unicode() >= 0x20 && c != u'\x7f' && !c.isSurrogate())
            text += c;
    const QByteArray written = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" +
                               report::richTextEscaped(text).toLatin1() + "\\par}";
    QTextDocument back;
    QString error;
    fuzz::check(gui::readRichText(written, back, &error), "a written value reads as Rich Text");
    // The document gives a no-break space back as a plain one.
    fuzz::check(back.toPlainText() == QString(text).replace(QChar(0xa0), u' '),
                "a written value reads back as itself");
    return 0;
}
