#pragma once
// Whether a PDF file reached the disk whole.
#include <QString>

namespace gui {

// Whether the file ends as the printer's PDF writer ends a document: its
// trailer's "startxref", the offset of the cross-reference table and
// "%%EOF", with that table found at that offset. A file cut short by a full
// disk, or missing a part of its middle, is not whole.
bool isWholePdf(const QString &path);

} // namespace gui
