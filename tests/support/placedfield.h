#pragma once
// A layout field placed on the page: the few members a run reads to print
// it, the rest left at their defaults for each test to set as it needs.
#include "model/clssfields.h"

#include <QString>
#include <cstdint>

namespace testsupport {

inline model::clssFields placedField(int code, const QString &text, float top, float left,
                                     int length)
{
    model::clssFields f;
    f.Code = std::int16_t(code);
    f.Text = text;
    f.Top = top;
    f.Left = left;
    f.Length = std::int16_t(length);
    return f;
}

// A placed field in the font a printed or Rich Text run measures and draws:
// Arial 10, black on no background.
inline model::clssFields styledField(int code, const QString &text, float top, float left,
                                     int length, const QString &align = QStringLiteral("L"))
{
    model::clssFields f = placedField(code, text, top, left, length);
    f.FontName = QStringLiteral("Arial");
    f.FontSize = 10;
    f.FontBackColor = 15;
    f.FontAllignment = align;
    return f;
}

} // namespace testsupport
