#pragma once
// The state every window and the report run share, one instance each for the
// whole program.
#include "model/layout.h"

#include <QString>
#include <cstdint>

namespace model {

extern QString AppPath; // the program folder, always ending in "/"
extern QString CRLF;
extern std::int16_t DisplayFileNumber; // the number in the preview file's name

// Canvas cells and twips, set when the designer window loads.
extern std::int16_t GridScaleX;     // canvas units per column: 1
extern std::int16_t GridScaleY;     // canvas units per line: 1
extern std::int16_t TwipsPerColumn; // 120
extern std::int16_t TwipsPerRow;    // 240

// The layout of the designer window, emptied each time the window opens.
extern Layout CurrentLayout;

// Program folder, line end and preview file number, from the executable's folder.
void InitGlobals();
// The same from a given folder: blanks trimmed, "/" appended when missing.
void InitGlobals(const QString &programFolder);

} // namespace model
