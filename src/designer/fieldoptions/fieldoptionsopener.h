#pragma once
// How a press on a field box opens the field's sorting and totalling
// options: the dialog, modally, over the record at a position of the
// layout's fields. Tests put a function of their own in its place.
#include "model/collfields.h"

#include <functional>

class QWidget;

namespace designer {

using FieldOptionsOpener =
    std::function<void(QWidget *owner, model::collFields &fields, int CurrentFieldNo)>;

// Empty: the program's own dialog.
FieldOptionsOpener &fieldOptionsOpener();
void openFieldOptions(QWidget *owner, model::collFields &fields, int CurrentFieldNo);

} // namespace designer
