#include "gui/richtext/richtextreader.h"

#include "gui/richtext/richtextparser.h"
#include "gui/richtext/richtextstate.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

namespace gui {
namespace {

using richtext::DefaultTabTwips;
using richtext::Parser;
using richtext::pixelsOf;

QString position(const QByteArray &bytes, qsizetype offset)
{
    // (A search from -1 would start at the end.)
    const qsizetype lineStart = offset > 0 ? bytes.lastIndexOf('\n', offset - 1) + 1 : 0;
    const qsizetype line = bytes.left(lineStart).count('\n') + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

enum class Outcome { Read, NotRichText, Damaged };

Outcome readInto(const QByteArray &bytes, QTextDocument &doc, QString *detail)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(pixelsOf(DefaultTabTwips));
    doc.setDefaultTextOption(option);

    qsizetype start = 0;
    while (start < bytes.size() && QChar::isSpace(uchar(bytes.at(start))))
        ++start;
    if (!bytes.mid(start).startsWith("{\\rtf")) {
        doc.setUndoRedoEnabled(undo);
        return Outcome::NotRichText;
    }

    Parser reader(bytes, start, doc);
    {
        // One edit, so the document is laid out once, when it is complete.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        reader.read();
        edit.endEditBlock();
    }
    option.setTabStopDistance(pixelsOf(reader.defaultTab()));
    doc.setDefaultTextOption(option);
    doc.setUndoRedoEnabled(undo);

    if (reader.problem() == Parser::Problem::None)
        return Outcome::Read;
    const QString at = position(bytes, reader.problemAt());
    switch (reader.problem()) {
    case Parser::Problem::None:
        break;
    case Parser::Problem::Unclosed:
        *detail = QStringLiteral("the group opened at %1 is not closed").arg(at);
        break;
    case Parser::Problem::StrayBrace:
        *detail = QStringLiteral("the brace at %1 closes no group").arg(at);
        break;
    case Parser::Problem::ClosedEarly:
        *detail =
            QStringLiteral("the document is closed at %1, before the end of its text").arg(at);
        break;
    }
    return Outcome::Damaged;
}

} // namespace

bool readRichText(const QByteArray &bytes, QTextDocument &doc, QString *error)
{
    QString detail;
    const Outcome outcome = readInto(bytes, doc, &detail);
    if (outcome == Outcome::Read)
        return true;
    if (error)
        *error = outcome == Outcome::NotRichText
                     ? QStringLiteral("This is not Rich Text: it does not begin with {\\rtf.")
                     : QStringLiteral("This Rich Text is damaged: %1.").arg(detail);
    return false;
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
        doc.clear();
        return fail(
            QStringLiteral("The file %1 cannot be opened: %2.").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        doc.clear();
        return fail(
            QStringLiteral("The file %1 cannot be read: %2.").arg(path, file.errorString()));
    }
    QString detail;
    switch (readInto(bytes, doc, &detail)) {
    case Outcome::Read:
        return true;
    case Outcome::NotRichText:
        return fail(QStringLiteral("The file %1 is not Rich Text: it does not begin with {\\rtf.")
                        .arg(path));
    case Outcome::Damaged:
        return fail(QStringLiteral("The file %1 is damaged: %2.").arg(path, detail));
    }
    return false;
}

} // namespace gui
