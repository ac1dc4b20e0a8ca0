/*
 * Carries out the dialog's commands on one LabelStyles set, with the public boxes as the buffer
 * that passes texts both ways. load must have opened the set first; until then browsing, saving
 * and deleting return at once. add and update write nothing: they set m_state and m_rewriteOnSave,
 * and save reads that flag to choose between a new row and the current one. Work on the rows runs
 * through guarded, which turns a runtime error into a message, so the steps that follow depend on
 * its result.
 */
#include "settings/labelmaintenance.h"

#include "gui/messages.h"
#include "runtime/error.h"

namespace settings {

const QString kMustAddLabel = QStringLiteral("You must add a new label or exit.");
const QString kMustAddLabelAfterDelete = QStringLiteral("You must add a new label or exit");

namespace {
const QString kWarning = QStringLiteral("WARNING");

QString openFailureText(LabelStyles::OpenResult result, const QString &path,
                        const QString &engineText)
{
    switch (result) {
    case LabelStyles::OpenResult::MissingDatabase:
        return QStringLiteral("The Database you've selected does not exist.  Use [Edit]-[Report "
                              "Options] to locate the database.");
    case LabelStyles::OpenResult::NotADatabase:
        return QStringLiteral("The file \"%1\" is not a database, so it holds no label styles.")
            .arg(path);
    case LabelStyles::OpenResult::MissingTable:
        return QStringLiteral("The database \"%1\" has no table \"Report - Labels\", so it holds "
                              "no label styles.")
            .arg(path);
    case LabelStyles::OpenResult::Failed:
    // Opened is listed to cover the whole enum; load returns before asking for a text in that
    // case.
    case LabelStyles::OpenResult::Opened:
        break;
    }
    // The two-argument arg fills both places in one pass, so a "%2" inside the path is not taken
    // for a marker.
    return QStringLiteral("The label styles of \"%1\" could not be opened: %2")
        .arg(path, engineText);
}
} // namespace

bool LabelMaintenance::load(const QString &databasePath)
{
    const LabelStyles::OpenResult result = m_styles.open(databasePath);
    if (result == LabelStyles::OpenResult::Opened)
        return true;
    gui::MsgBox(openFailureText(result, databasePath, m_styles.openError()), gui::vbOKOnly,
                kWarning);
    return false;
}

void LabelMaintenance::unload()
{
    m_styles.close();
}

// Returns false after a runtime error has been shown, and callers then skip what relies on the
// step. Other exception types pass through.
bool LabelMaintenance::guarded(const QString &what, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const rt::RuntimeError &e) {
        gui::MsgBox(QStringLiteral("%1: %2").arg(what, e.text()), gui::vbOKOnly, kWarning);
        return false;
    }
}

void LabelMaintenance::showCurrent()
{
    guarded(QStringLiteral("The label style could not be read"), [this] { m_styles.show(boxes); });
}

void LabelMaintenance::startNewStyle()
{
    // The paper text is not cleared, so a new style starts with the paper shown before. With the
    // flag off, the next save appends.
    for (int box = 0; box < labelBoxCount; ++box)
        boxes.Custom[box].clear();
    m_state = State::Editing;
    m_rewriteOnSave = false;
}

void LabelMaintenance::activate()
{
    if (!m_styles.isOpen())
        return;
    if (m_styles.isEmpty()) {
        gui::MsgBox(kMustAddLabel);
        startNewStyle();
        return;
    }
    // The set must stand on a row before showCurrent reads it, so a failed move leaves the boxes
    // untouched.
    if (guarded(QStringLiteral("The label styles could not be read"), [this] { m_styles.first(); }))
        showCurrent();
}

void LabelMaintenance::next()
{
    if (!m_styles.isOpen() || m_styles.isEmpty())
        return;
    if (guarded(QStringLiteral("The next label style could not be read"),
                [this] { m_styles.next(); }))
        showCurrent();
}

void LabelMaintenance::previous()
{
    if (!m_styles.isOpen() || m_styles.isEmpty())
        return;
    if (guarded(QStringLiteral("The previous label style could not be read"),
                [this] { m_styles.previous(); }))
        showCurrent();
}

void LabelMaintenance::add()
{
    startNewStyle();
}

void LabelMaintenance::update()
{
    m_state = State::Editing;
    m_rewriteOnSave = true;
}

void LabelMaintenance::save()
{
    // Reset before any return, so a refusal from an earlier save does not linger.
    m_refusedBox = -1;
    if (!m_styles.isOpen())
        return;
    // Checked before the database is touched. If Custom[2] holds "abc", m_refusedBox becomes 2 and
    // the message names "Label Height"; an empty box passes as 0.
    if (const auto bad = firstBadNumberBox(boxes)) {
        m_refusedBox = *bad;
        gui::MsgBox(QStringLiteral("%1 must be a number.").arg(labelCaption(*bad)), gui::vbOKOnly,
                    kWarning);
        return;
    }
    // An empty set has no current row to change, so save appends there even after update.
    const bool rewrite = m_rewriteOnSave && !m_styles.isEmpty();
    const bool saved = guarded(QStringLiteral("The label style could not be saved"), [&] {
        if (rewrite)
            m_styles.rewrite(boxes);
        else
            m_styles.append(boxes);
    });
    if (!saved)
        return; // the boxes keep what was typed, so it can be put right
    m_state = State::Saved;
    m_rewriteOnSave = false;
}

void LabelMaintenance::remove()
{
    if (!m_styles.isOpen() || m_styles.isEmpty())
        return;
    if (gui::MsgBox(QStringLiteral("Are you sure you want to delete this label?"), gui::vbYesNo,
                    QStringLiteral("Delete Label")) != gui::vbYes)
        return;
    // Written by the lambda through its reference capture; it counts only when guarded reports
    // success.
    bool rowsLeft = true;
    if (!guarded(QStringLiteral("The label style could not be deleted"),
                 [&] { rowsLeft = m_styles.deleteCurrent(); }))
        return;
    if (!rowsLeft) {
        gui::MsgBox(kMustAddLabelAfterDelete);
        startNewStyle();
        return;
    }
    // deleteCurrent has already moved to a remaining row, so the boxes must be refilled to match
    // it.
    showCurrent();
}

} // namespace settings
