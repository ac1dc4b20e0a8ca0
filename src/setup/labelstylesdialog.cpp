#include "setup/cataloguecheck.h"

#if __has_include("settings/frmlabelmaintenance.h")
#include "settings/frmlabelmaintenance.h"
#define MW_HAVE_LABEL_STYLES 1
#endif

namespace setup {

void showLabelStylesDialog()
{
#ifdef MW_HAVE_LABEL_STYLES
    settings::frmLabelMaintenance form;
    // A database it cannot open has been reported by the dialog itself.
    if (form.Form_Load())
        form.exec();
#endif
}

} // namespace setup
