#pragma once
// Rich Text read into a QTextDocument a piece at a time: a window shows the
// first pages of a long report at once and reads the rest while the user is
// already looking, instead of laying out the whole file before it opens.
#include <QByteArray>
#include <QString>
#include <memory>

class QTextDocument;

namespace gui {

namespace richtext {
class Parser;
}

class RichTextLoader {
public:
    // What a window reads before it shows (about a hundred pages of a
    // report), then the pieces it reads between its events, each a few
    // tens of milliseconds.
    static constexpr qsizetype FirstPieceBytes = 256 * 1024;
    static constexpr qsizetype PieceBytes = 128 * 1024;

    // Clears doc and gets ready to read bytes into it.
    RichTextLoader(QByteArray bytes, QTextDocument &doc);
    ~RichTextLoader();
    RichTextLoader(const RichTextLoader &) = delete;
    RichTextLoader &operator=(const RichTextLoader &) = delete;

    // False for a text that does not begin as Rich Text: nothing is read.
    bool isRichText() const { return m_parser != nullptr; }
    // Reads on for about so many bytes; true once everything has been read.
    bool readSome(qsizetype bytes);
    bool finished() const { return m_finished; }
    // Once finished: whether the text was whole, and if not, why (a group
    // left open, a brace that closes none), with its line and column.
    bool wasWhole(QString *detail) const;
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QTextDocument &m_doc;
    std::unique_ptr<richtext::Parser> m_parser;
    bool m_undo = false;
    bool m_tabsSet = false;
    bool m_finished = false;
};

} // namespace gui
