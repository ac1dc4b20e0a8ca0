// The File menu's layout commands and the orientation buttons: opening,
// saving and deleting layout files, starting a new layout, the printer
// set-up, and turning the page.
#include "designer/window/frmcustomreport.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/openedfieldbox.h"
#include "designer/layoutfiles/layoutcommands.h"
#include "designer/layoutfiles/layoutdialogs.h"
#include "designer/window/progresspanel.h"
#include "designer/window/toolbar.h"
#include "gui/busywindow.h"
#include "gui/messages.h"
#include "gui/printer.h"
#include "model/globals.h"
#include "model/layoutfile.h"
#include "model/newlayoutoptions.h"
#include "runtime/error.h"

#include <QAction>

namespace designer {

namespace {

enum FileItem : int {
    FileOpen = 0,
    FileSave = 1,
    FileSaveAs = 2,
    FileNew = 3,
    FileDelete = 4,
    FilePrinterSetup = 7,
};

QString reasonOf(const rt::RuntimeError &error)
{
    return error.text().isEmpty() ? rt::errorText(error.number()) : error.text();
}

} // namespace

void frmCustomReport::wireLayoutCommands()
{
    for (int i : {FileOpen, FileSave, FileSaveAs, FileNew, FileDelete, FilePrinterSetup})
        File[i]->setEnabled(true);
    connect(Toolbar4, &Toolbar::ButtonClick, this, &frmCustomReport::Toolbar4_ButtonClick);
}

void frmCustomReport::layoutFileCommand(int Index)
{
    switch (Index) {
    case FileOpen:
        // The name stays as chosen: on this system letter case tells files apart.
        if (const std::optional<QString> name = chooseLayoutToOpen(CM1))
            OpenReportLayout(*name);
        break;
    case FileSave:
        if (m_state.LayoutFileName.isEmpty())
            saveLayoutUnderNewName();
        else
            SaveReportLayout(m_state.LayoutFileName);
        break;
    case FileSaveAs:
        saveLayoutUnderNewName();
        break;
    case FileNew:
        NewReportLayout();
        break;
    case FileDelete:
        deleteReportLayout();
        break;
    case FilePrinterSetup:
        // The printer keeps what the dialog sets; the layout's page stays.
        setUpPrinter(CM1);
        break;
    default:
        break;
    }
}

void frmCustomReport::saveLayoutUnderNewName()
{
    const std::optional<QString> name = chooseLayoutToSave(CM1);
    // The layout takes the new name only once it is saved under it, so the
    // name always matches the caption and a file that holds the layout.
    if (name && SaveReportLayout(*name))
        m_state.LayoutFileName = *name;
}

bool frmCustomReport::SaveReportLayout(const QString &FileName)
{
    rt::UnkeptTexts unkept;
    try {
        unkept = model::writeLayoutFile(FileName, layout());
    } catch (const rt::RuntimeError &error) {
        gui::MsgBox(layoutNotSavedMessage(FileName, reasonOf(error)),
                    gui::vbOKOnly + gui::vbCritical);
        return false;
    }
    setWindowTitle(layoutCaption(FileName));
    if (!unkept.isEmpty())
        gui::MsgBox(rt::unkeptTextsMessage(FileName, unkept), gui::vbOKOnly + gui::vbExclamation);
    gui::MsgBox(LayoutSavedMessage, gui::vbOKOnly);
    return true;
}

void frmCustomReport::deleteReportLayout()
{
    if (gui::MsgBox(DeleteLayoutQuestion, gui::vbYesNo + gui::vbQuestion, DeleteLayoutTitle) !=
        gui::vbYes)
        return;
    const QString name = m_state.LayoutFileName;
    if (!name.isEmpty() && !deleteLayoutFile(name)) {
        gui::MsgBox(layoutNotDeletedMessage(name), gui::vbOKOnly + gui::vbExclamation);
        return;
    }
    NewReportLayout();
}

void frmCustomReport::OpenReportLayout(const QString &FileName)
{
    if (!isLayoutFileOnDisk(FileName)) {
        gui::MsgBox(MissingLayoutMessage, gui::vbOKOnly);
        return;
    }
    // The whole file is read before the designer is emptied, so a file that
    // cannot be read, or a damaged one the user does not want, costs nothing.
    model::ReportOptionsRecord cleared = layout().ReportOptions;
    model::resetLayoutOptions(cleared, model::AppPath);
    model::LayoutContents contents;
    try {
        gui::BusyWindow busy(*this);
        contents = model::readLayoutFile(FileName, cleared, [&] { busy.yieldToEvents(); });
    } catch (const rt::RuntimeError &error) {
        gui::MsgBox(unreadableLayoutMessage(FileName, reasonOf(error)),
                    gui::vbOKOnly + gui::vbExclamation);
        return;
    }
    if (!contents.isLayout) {
        gui::MsgBox(notALayoutMessage(FileName), gui::vbOKOnly + gui::vbExclamation);
        return;
    }
    if (!contents.problems.isEmpty() &&
        gui::MsgBox(damagedLayoutQuestion(FileName, contents.problems),
                    gui::vbYesNo + gui::vbExclamation + gui::vbDefaultButton2) != gui::vbYes)
        return;

    NewReportLayout();
    m_state.LayoutFileName = FileName;
    model::applyLayout(layout(), contents);
    for (const model::clssFields &field : layout().ReportFields)
        makeOpenedFieldBox(Pic(), field);
    // Once per options line, each with the page and the database it names;
    // the last one leaves the options the file ends with.
    for (const model::ReportOptionsRecord &options : contents.optionsByLine) {
        layout().ReportOptions = options;
        SizeCanvasToPage();
        showPageOrientation();
        CheckDatabaseforReportData();
    }
    setWindowTitle(layoutCaption(FileName));
}

void frmCustomReport::Toolbar4_ButtonClick(const QString &key)
{
    // A report run reads the orientation when it starts; it stays until the end.
    if (!Picture1->isHidden())
        return;
    const int orientation = orientationForButton(key);
    try {
        gui::printer().setOrientation(orientation == 0 ? gui::vbPRORLandscape
                                                       : gui::vbPRORPortrait);
    } catch (const rt::RuntimeError &) {
        // Without a printer to reach the layout still turns its page.
    }
    layout().ReportOptions.PageOrientation = std::int16_t(orientation);
    SizeCanvasToPage();
}

} // namespace designer
