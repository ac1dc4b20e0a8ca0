#include "designer/fieldoptions/fieldoptionsopener.h"

#include "designer/fieldoptions/frmfieldoptions.h"

namespace designer {

FieldOptionsOpener &fieldOptionsOpener()
{
    static FieldOptionsOpener opener;
    return opener;
}

void openFieldOptions(QWidget *owner)
{
    if (const FieldOptionsOpener &opener = fieldOptionsOpener())
        opener(owner);
    else
        ShowFieldOptions(owner);
}

} // namespace designer
