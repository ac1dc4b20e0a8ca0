/*
 * Passes a request for the options to the replaceable function when one is set, and to
 * ShowFieldOptions otherwise.
 */
#include "designer/fieldoptions/fieldoptionsopener.h"

#include "designer/fieldoptions/frmfieldoptions.h"

namespace designer {

FieldOptionsOpener &fieldOptionsOpener()
{
    // Callers share this one instance, so assigning through the returned reference changes later
    // openings.
    static FieldOptionsOpener opener;
    return opener;
}

void openFieldOptions(QWidget *owner, model::collFields &fields, int CurrentFieldNo)
{
    if (const FieldOptionsOpener &opener = fieldOptionsOpener())
        opener(owner, fields, CurrentFieldNo);
    else
        ShowFieldOptions(owner, fields, CurrentFieldNo);
}

} // namespace designer
