#pragma once
// The lexical pieces of Rich Text, read from its bytes: letters, control
// words with their parameters, \'xx escapes and runs of plain text.
#include <QByteArray>
#include <QString>

namespace gui::richtext {

bool isLetter(char c);

// True for a text of spaces only, and for an empty one.
bool isBlank(const QString &text);

struct ControlWord {
    QByteArray name;
    bool hasParameter = false;
    int parameter = 0;
};

// Reads the control word whose name starts at pos, its parameter and the
// space that ends it, leaving pos after them.
ControlWord scanControlWord(const QByteArray &bytes, qsizetype &pos);

// The byte that two hex digits at pos give, and pos after them; -1, with pos
// unchanged, when two hex digits do not follow.
int scanHexByte(const QByteArray &bytes, qsizetype &pos);

// The bytes from pos up to the next brace, backslash or control character,
// and pos after them.
QByteArray scanPlainRun(const QByteArray &bytes, qsizetype &pos);

} // namespace gui::richtext
