#pragma once
// Reading Rich Text into a QTextDocument, for the screen preview of the
// reports the program writes (Qt itself reads no Rich Text).
//
// Read: the font and colour tables; character formatting by group (font,
// size, colours, bold, italic, underline, \plain); paragraphs with their
// tab stops, indents and alignment; \tab, \line, \page; table rows with
// their cell widths, consecutive rows of the same number of cells making one
// table; Windows-1252 bytes, \'xx and \uN with its fallback characters.
// Skipped, never shown: \info, \stylesheet, pictures, headers and footers,
// fields' instructions, {\*\...} groups, and every control word not read.
//
// Twips become document pixels at the program's 15 twips a pixel
// (gui/twips.h), 96 pixels an inch: the resolution at which a screen of the
// usual setting turns the text's point sizes into pixels, so that tab stops
// and cell widths keep in step with the text.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace gui {

// Reads Rich Text into doc, which is cleared first. False with the reason in
// *error on a text that is not Rich Text (doc stays empty) or is damaged: a
// group left open or a brace that closes none. A damaged text is still read
// as far as it goes, so doc holds everything that could be read.
bool readRichText(const QByteArray &bytes, QTextDocument &doc, QString *error = nullptr);

// Reads a file as readRichText does; false with an error naming the file when
// it cannot be opened or read, or when its text is not Rich Text or damaged.
bool loadRichTextFile(const QString &path, QTextDocument &doc, QString *error = nullptr);

// The reasons loadRichTextFile gives, for a window that reads a file itself.
QString unreadableFileMessage(const QString &path, const QString &reason, bool opened);
QString notRichTextFileMessage(const QString &path);
QString damagedFileMessage(const QString &path, const QString &detail);

} // namespace gui
