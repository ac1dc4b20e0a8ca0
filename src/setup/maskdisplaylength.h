#pragma once
// The width in characters a display mask gives a catalogue item by default.
#include <QString>
#include <cstdint>

namespace setup {

// The mask's length, widened or narrowed once for each date/time token it
// holds and narrowed by one per backslash. 16-bit arithmetic: overflow raises
// error 6. Never bounded below.
std::int16_t MaskDisplayLength(const QString &mask);

} // namespace setup
