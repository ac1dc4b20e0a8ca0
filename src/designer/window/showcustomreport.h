#pragma once
// Opening the designer window from the start-up form.
namespace designer {

class frmCustomReport;

// Shows the program's designer window, modeless, over the program's one set
// of designer variables; each opening loads the window anew, and closing it
// unloads it. While it is open, a second call brings it to the front.
frmCustomReport *showCustomReport();

} // namespace designer
