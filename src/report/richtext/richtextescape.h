#pragma once
// Report values, captions and font names go into a Rich Text document as
// literal text: a brace or backslash in a value would otherwise open a group
// or a control word and corrupt the rest of the document.
#include <QString>

namespace report {

// `text` as Rich Text literal text: "\", "{" and "}" get a backslash before
// them, and each character above 127 becomes "\'xx", xx its Windows-1252 byte
// in lower-case hexadecimal. A character the code page lacks becomes the
// Unicode escape "\uN?" (N its signed 16-bit code; a character outside the
// Basic Multilingual Plane as two such escapes). The result is plain
// ASCII, so the code page of the file cannot change it.
QString richTextEscaped(const QString &text);
// The same appended to `out`.
void appendRichTextEscaped(QString &out, QStringView text);

} // namespace report
