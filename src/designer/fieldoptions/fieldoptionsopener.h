#pragma once
// How a press on a field box opens the field's sorting and totalling
// options: the dialog, modally, over the record at core::CurrentFieldNo.
// Tests put a function of their own in its place.
#include <functional>

class QWidget;

namespace designer {

using FieldOptionsOpener = std::function<void(QWidget *owner)>;

// Empty: the program's own dialog.
FieldOptionsOpener &fieldOptionsOpener();
void openFieldOptions(QWidget *owner);

} // namespace designer
