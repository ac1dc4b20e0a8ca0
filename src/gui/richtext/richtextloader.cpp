#include "gui/richtext/richtextloader.h"

#include "gui/richtext/richtextparser.h"
#include "gui/richtext/richtextstate.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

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

void setDefaultTab(QTextDocument &doc, int twips)
{
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(pixelsOf(twips));
    doc.setDefaultTextOption(option);
}

} // namespace

RichTextLoader::RichTextLoader(QByteArray bytes, QTextDocument &doc)
    : m_bytes(std::move(bytes)), m_doc(doc)
{
    // Undo is off while reading, so that the pieces leave no history of edits; the setting found
    // here comes back at the end.
    m_undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    setDefaultTab(doc, DefaultTabTwips);
    qsizetype start = 0;
    while (start < m_bytes.size() && QChar::isSpace(uchar(m_bytes.at(start))))
        ++start;
    if (!QByteArrayView(m_bytes).sliced(start).startsWith("{\\rtf")) {
        m_finished = true;
        doc.setUndoRedoEnabled(m_undo);
        return;
    }
    m_parser = std::make_unique<Parser>(m_bytes, start, doc);
}

// Defined here because unique_ptr needs the complete Parser type to delete it.
RichTextLoader::~RichTextLoader() = default;

bool RichTextLoader::readSome(qsizetype bytes)
{
    if (m_finished)
        return true;
    {
        // One edit a piece, so each piece is laid out once.
        QTextCursor edit(&m_doc);
        edit.beginEditBlock();
        m_finished = m_parser->readSome(bytes);
        edit.endEditBlock();
    }
    m_parser->applyRowHeights();
    // The default tab comes with the document's opening words; setting it
    // lays the document out again, so it is set once, as soon as it is read.
    if (!m_tabsSet && (m_finished || m_parser->position() > 0)) {
        if (m_parser->defaultTab() != DefaultTabTwips)
            setDefaultTab(m_doc, m_parser->defaultTab());
        m_tabsSet = true;
    }
    if (m_finished)
        m_doc.setUndoRedoEnabled(m_undo);
    return m_finished;
}

bool RichTextLoader::wasWhole(QString *detail) const
{
    // The detail is written only when a problem was found, and must then not be null; a text that
    // is not Rich Text answers false without one.
    if (!m_parser || m_parser->problem() == Parser::Problem::None)
        return m_parser != nullptr;
    const QString at = position(m_bytes, m_parser->problemAt());
    switch (m_parser->problem()) {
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
    return false;
}

} // namespace gui
