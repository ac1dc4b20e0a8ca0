#pragma once
// The state every window and the report run share, one instance each for the
// whole program.
#include "model/collfields.h"
#include "model/collquery.h"
#include "model/reportoptions.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace core {

extern QString AppPath; // the program folder, always ending in "/"
extern QString CRLF;
extern std::int16_t DisplayFileNumber; // the number in the preview file's name

// Canvas cells and twips, set when the designer window loads.
extern std::int16_t GridScaleX;     // canvas units per column: 1
extern std::int16_t GridScaleY;     // canvas units per line: 1
extern std::int16_t TwipsPerColumn; // 120
extern std::int16_t TwipsPerRow;    // 240

// The current layout. The designer makes new lists each time its window
// opens; the lists exist from the start so that nothing meets a null list.
extern std::shared_ptr<collFields> ReportFields;
extern std::shared_ptr<collQuery> CurrentQuery;
// Hides the type of the same name here: write ReportOptionsRecord for the type.
extern ReportOptionsRecord ReportOptions;

extern std::int16_t CurrentFieldNo; // position in ReportFields of the field being edited

// Program folder, line end and preview file number, from the executable's folder.
void InitGlobals();
// The same from a given folder: blanks trimmed, "/" appended when missing.
void InitGlobals(const QString &programFolder);

} // namespace core
