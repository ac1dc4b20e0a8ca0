#pragma once
// The width a report run gives a field's text: the one measure the designer's
// run and any run without a window share, so that both lay out alike.
#include <QFont>
#include <QString>

namespace gui {

// Width of `text` in `font`, in twips.
double textWidthTwips(const QFont &font, const QString &text);

} // namespace gui
