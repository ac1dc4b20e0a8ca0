#pragma once
// The field box of a record read from a layout file: loaded from the
// template (or taken as found when a box of that number is still loaded),
// placed at the record's page line and column, dressed from the record and
// shown. The font is not fitted to two lines: a tall font gives a box of as
// many lines as it needs.
#include "model/clssfields.h"

namespace designer {

class FieldBoxArray;
class FieldBox;

FieldBox &makeOpenedFieldBox(FieldBoxArray &pic, const model::clssFields &record);

} // namespace designer
