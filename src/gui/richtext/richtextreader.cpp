/*
 * Reads Rich Text from bytes or from a file into a QTextDocument and words the reason when that
 * fails. Both public readers go through readInto, which drives a RichTextLoader and reduces its
 * answers to an Outcome; each reader then turns the Outcome into its own message.
 */
#include "gui/richtext/richtextreader.h"

#include "gui/richtext/richtextloader.h"

#include <QFile>
#include <QTextDocument>

namespace gui {
namespace {

enum class Outcome { Read, NotRichText, Damaged };

Outcome readInto(const QByteArray &bytes, QTextDocument &doc, QString *detail)
{
    RichTextLoader loader(bytes, doc);
    if (!loader.isRichText())
        return Outcome::NotRichText;
    // The full size is asked for in one call, and wasWhole is put only after it.
    loader.readSome(bytes.size());
    return loader.wasWhole(detail) ? Outcome::Read : Outcome::Damaged;
}

} // namespace

bool readRichText(const QByteArray &bytes, QTextDocument &doc, QString *error)
{
    QString detail;
    const Outcome outcome = readInto(bytes, doc, &detail);
    if (outcome == Outcome::Read)
        return true;
    // A caller that passes no error string still gets the false.
    if (error)
        *error = outcome == Outcome::NotRichText
                     ? QStringLiteral("This is not Rich Text: it does not begin with {\\rtf.")
                     : QStringLiteral("This Rich Text is damaged: %1.").arg(detail);
    return false;
}

QString unreadableFileMessage(const QString &path, const QString &reason, bool opened)
{
    // Both texts go in by one arg call, so a %2 within the path is not taken for a placeholder.
    return (opened ? QStringLiteral("The file %1 cannot be read: %2.")
                   : QStringLiteral("The file %1 cannot be opened: %2."))
        .arg(path, reason);
}

QString notRichTextFileMessage(const QString &path)
{
    return QStringLiteral("The file %1 is not Rich Text: it does not begin with {\\rtf.").arg(path);
}

QString damagedFileMessage(const QString &path, const QString &detail)
{
    return QStringLiteral("The file %1 is damaged: %2.").arg(path, detail);
}

bool loadRichTextFile(const QString &path, QTextDocument &doc, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The document is emptied on this way out too, so a failed load does not leave the former
        // text in it.
        doc.clear();
        return fail(unreadableFileMessage(path, file.errorString(), false));
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so only error() tells a failure
    // from a short or empty file.
    if (file.error() != QFileDevice::NoError) {
        doc.clear();
        return fail(unreadableFileMessage(path, file.errorString(), true));
    }
    QString detail;
    switch (readInto(bytes, doc, &detail)) {
    case Outcome::Read:
        return true;
    case Outcome::NotRichText:
        return fail(notRichTextFileMessage(path));
    case Outcome::Damaged:
        return fail(damagedFileMessage(path, detail));
    }
    return false;
}

} // namespace gui
