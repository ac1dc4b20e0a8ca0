#pragma once
// Format(value, mask): the runtime's picture masks and named formats.
#include "runtime/value.h"

#include <QString>

namespace rt {

// Number masks (0 # , . % E+ literals, "quoted", \c, sections by ";"), date and
// time masks (d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM, "mm"
// after h/hh is minutes), the named formats in United States English, and the
// text masks @ & < > ! . An empty mask gives the value's trimmed text.
QString Format(const Value &value, const QString &mask = QString());

} // namespace rt
