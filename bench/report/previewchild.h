#pragma once
// The screen preview as a user meets it: a screen run over the stock report,
// its file shown in the designer's own preview window.

namespace bench {

// --preview DATABASE FOLDER: runs the report for the screen ("D", its file in
// FOLDER) and shows the file in the preview window, which it closes once
// every page is read. Prints, in one line: the seconds of the run, the
// records read, the seconds from the run's end to the first page drawn and
// to the last page read, and the resident memory in kB as the window opened,
// with every page read and after the window closed.
int runPreview(int argc, char **argv);

} // namespace bench
