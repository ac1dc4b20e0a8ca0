#include "settings/frmreportquery.h"

#include "core/formplacement.h"
#include "db/database.h"
#include "gui/busywindow.h"
#include "gui/messages.h"
#include "model/globals.h"
#include "model/problemlist.h"
#include "model/queryfile.h"
#include "runtime/error.h"
#include "runtime/strings.h"
#include "settings/querycatalogue.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>
#include <map>

namespace settings {

// The field code that entry() puts into a new line. It is set by a tree click or by Edit, together
// with the text of the Field box, and never worked out from that text.
std::int16_t QueryFieldCode = 0;

namespace {

// The item data role that holds a tree node's key; SSTree1_Click turns the key back into a field
// code.
constexpr int KeyRole = Qt::UserRole;

// Positions are designed in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height)
{
    // Whole-number division drops any remainder, so the positions used here are multiples of 15:
    // the first top button, 2280, 60, 960, 300, becomes 152, 4, 64, 20 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The parent owns the button and deletes it, and the position counts from the parent's corner, not
// the dialog's.
QPushButton *makeButton(const QString &caption, QWidget *parent, const QRect &where)
{
    auto *button = new QPushButton(caption, parent);
    // Enter never presses a button that has no focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(where);
    return button;
}

// The folder as chosen, the file's own name upper-cased: the folders of a
// case-sensitive file system keep their names.
QString upperCasedName(const QString &chosen)
{
    // The cut is found from the end of the path: for "/data/Queries/sales.qry", 23 characters less
    // the 9 of "sales.qry" leaves 14, so "/data/Queries/" is kept as typed and only the name is
    // replaced.
    const QFileInfo info(chosen);
    const QString name = model::queryFileName(info.fileName());
    const qsizetype cut = chosen.size() - info.fileName().size();
    return chosen.left(cut) + name;
}

void showError(const QString &what, const rt::RuntimeError &error)
{
    gui::MsgBox(what + QStringLiteral("\n\n") + error.text(), gui::vbExclamation);
}

} // namespace

// The order of the three steps matters: connectEvents and setKeyboardOrder use the control
// pointers that buildControls fills in.
frmReportQuery::frmReportQuery(model::Layout &layout, QWidget *owner)
    : QDialog(owner), m_layout(layout)
{
    setObjectName(QStringLiteral("frmReportQuery"));
    setWindowTitle(QStringLiteral("Edit/Build Query"));
    setModal(true);
    buildControls();
    connectEvents();
    setKeyboardOrder();
    setFixedSize(9420 / 15, 4680 / 15);
}

void frmReportQuery::buildControls()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(0, 0, 9375, 495));
    // Wider and further apart than designed (760 wide, 840 apart), so that
    // "<Delete>" fits in this platform's font.
    const int top = 60, width = 960, step = 1020, height = 300;
    ClrCmd = makeButton(QStringLiteral("<New>"), Picture1, twips(2280, top, width, height));
    AddCmd = makeButton(QStringLiteral("Add>>"), Picture1, twips(2280 + step, top, width, height));
    EdtCmd =
        makeButton(QStringLiteral("<<Edit"), Picture1, twips(2280 + 2 * step, top, width, height));
    DelCmd = makeButton(QStringLiteral("<Delete>"), Picture1,
                        twips(2280 + 3 * step, top, width, height));
    UpCmd = makeButton(QStringLiteral("Up"), Picture1, twips(2280 + 4 * step, top, width, height));
    DownCmd =
        makeButton(QStringLiteral("Down"), Picture1, twips(2280 + 5 * step, top, width, height));

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(0, 480, 4935, 3765));
    SSTree1 = new QTreeWidget(Picture2);
    SSTree1->setObjectName(QStringLiteral("SSTree1"));
    SSTree1->setHeaderHidden(true);
    SSTree1->setGeometry(twips(120, 120, 4695, 2055));

    const char *captions[4] = {"Query Field", "Operation", "Value", "Join"};
    const int rows[4] = {2280, 2640, 3000, 3360};
    // The captions are 120 twips wider than designed and the boxes start
    // that much later, keeping their right edges: "Query Field" fits.
    const int boxLeft = 1200;
    for (int i = 0; i < 4; ++i) {
        P[i] = new QLabel(QString::fromLatin1(captions[i]), Picture2);
        P[i]->setObjectName(QStringLiteral("P(%1)").arg(i));
        P[i]->setGeometry(twips(120, rows[i], boxLeft - 120, 300));
    }
    Field = new QLineEdit(Picture2);
    Field->setObjectName(QStringLiteral("Field"));
    Field->setGeometry(twips(boxLeft, rows[0], 3555, 300));
    Operation = new QComboBox(Picture2);
    Operation->setObjectName(QStringLiteral("Operation"));
    Operation->setGeometry(twips(boxLeft, rows[1], 1635, 300));
    Value = new QLineEdit(Picture2);
    Value->setObjectName(QStringLiteral("Value"));
    Value->setGeometry(twips(boxLeft, rows[2], 3555, 300));
    Value->setMaxLength(QueryValueLength);
    Join = new QComboBox(Picture2);
    Join->setObjectName(QStringLiteral("Join"));
    Join->setGeometry(twips(boxLeft, rows[3], 1635, 300));

    Formulas = new QListWidget(this);
    Formulas->setObjectName(QStringLiteral("Formulas"));
    Formulas->setSelectionMode(QAbstractItemView::SingleSelection);
    Formulas->setSortingEnabled(false);
    // Laid out a part at a time between events, so that a list of a hundred
    // thousand lines shows without holding up the window.
    Formulas->setLayoutMode(QListView::Batched);
    Formulas->setGeometry(twips(4920, 480, 4455, 3765));

    // 1500 wide and 1620 apart instead of 1180 and 1320: "Load from File".
    const int bottom = 4320, wide = 1500, apart = 1620;
    LFileCmd =
        makeButton(QStringLiteral("&Load from File"), this, twips(2280, bottom, wide, height));
    SFileCmd = makeButton(QStringLiteral("Save to &File"), this,
                          twips(2280 + apart, bottom, wide, height));
    SaveCmd =
        makeButton(QStringLiteral("&Save"), this, twips(2280 + 2 * apart, bottom, wide, height));
    XitCmd =
        makeButton(QStringLiteral("E&xit"), this, twips(2280 + 3 * apart, bottom, wide, height));
}

void frmReportQuery::connectEvents()
{
    connect(SSTree1, &QTreeWidget::itemClicked, this, [this] { SSTree1_Click(); });
    connect(AddCmd, &QPushButton::clicked, this, &frmReportQuery::AddCmd_Click);
    connect(EdtCmd, &QPushButton::clicked, this, &frmReportQuery::EdtCmd_Click);
    connect(DelCmd, &QPushButton::clicked, this, &frmReportQuery::DelCmd_Click);
    connect(UpCmd, &QPushButton::clicked, this, &frmReportQuery::UpCmd_Click);
    connect(DownCmd, &QPushButton::clicked, this, &frmReportQuery::DownCmd_Click);
    connect(ClrCmd, &QPushButton::clicked, this, &frmReportQuery::ClrCmd_Click);
    connect(SaveCmd, &QPushButton::clicked, this, &frmReportQuery::SaveCmd_Click);
    connect(XitCmd, &QPushButton::clicked, this, &frmReportQuery::XitCmd_Click);
    connect(LFileCmd, &QPushButton::clicked, this, &frmReportQuery::LFileCmd_Click);
    connect(SFileCmd, &QPushButton::clicked, this, &frmReportQuery::SFileCmd_Click);
    // A limit lowered under a longer text keeps the text: the box then takes
    // no more characters until it is shorter than the limit.
    connect(Value, &QLineEdit::textChanged, this, [this] { setValueLimit(m_valueLimit); });
    // The four entry controls send their key presses through eventFilter first, which turns Enter
    // and the arrows into focus moves before the controls handle them.
    for (QWidget *control : {static_cast<QWidget *>(Field), static_cast<QWidget *>(Operation),
                             static_cast<QWidget *>(Value), static_cast<QWidget *>(Join)})
        control->installEventFilter(this);
    // Ctrl and the letter press the file and closing buttons; Alt and the
    // letter reach them as their access keys. An entry box's own editing
    // keys (Ctrl+X cuts) come first while it has the focus.
    const std::pair<Qt::Key, QPushButton *> shortcuts[] = {
        {Qt::Key_F, SFileCmd}, {Qt::Key_L, LFileCmd}, {Qt::Key_S, SaveCmd}, {Qt::Key_X, XitCmd}};
    for (const auto &[key, button] : shortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
}

// Sets the order that Tab, Enter and the arrow keys follow. Enter walks Field, Operation, Value,
// Join and then lands on Add>>, where the next Enter adds the line, so moving an entry here
// changes how the dialog is filled in by keyboard.
void frmReportQuery::setKeyboardOrder()
{
    const QList<QWidget *> order = {Field,    Operation, Value,   Join,    AddCmd,  LFileCmd,
                                    SFileCmd, XitCmd,    SaveCmd, ClrCmd,  DownCmd, UpCmd,
                                    DelCmd,   EdtCmd,    SSTree1, Formulas};
    // Each call places one control after its predecessor, so the pairs must be linked from first
    // to last for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Sets how many characters Value takes; zero or less means no limit of the field's own, and 32767
// is used. Text already longer is not cut: with a limit of 10 and 14 characters present the room
// is 14, after deleting two it is 12, and from 10 characters down it stays at 10. The textChanged
// handler calls this again after each change to bring the room down.
void frmReportQuery::setValueLimit(int limit)
{
    m_valueLimit = limit;
    const int room = limit > 0 ? std::max<int>(limit, int(Value->text().size())) : 32767;
    // The length is set only when it differs, so ordinary typing within the limit leaves the box
    // alone.
    if (Value->maxLength() != room)
        Value->setMaxLength(room);
}

void frmReportQuery::showValue(const QString &value, int limit)
{
    // The limit is for typing: a longer value already stored shows whole.
    Value->setMaxLength(32767);
    Value->setText(value);
    setValueLimit(limit);
}

void frmReportQuery::Form_Load()
{
    setWindowTitle(QStringLiteral("BUILD QUERY"));
    core::PositionForm(*this, -1, -1, -1, -1, true, true);
}

// Fills the tree, the two drop-down lists and the query lines. Returns false, after a message,
// when the report database cannot be opened; a catalogue that cannot be read is no reason to stop.
bool frmReportQuery::Form_Activate()
{
    db::DatabasePtr database;
    try {
        database = db::Database::open(reportDatabasePath(), true);
    } catch (const rt::RuntimeError &) {
        gui::MsgBox(QString::fromLatin1(QueryNoDatabaseMessage));
        return false;
    }
    SSTree1->clear();
    try {
        std::vector<QueryTreeNode> nodes = readQueryFieldTree(*database);
        std::map<QString, QTreeWidgetItem *> tables;
        // A table must come before its fields in the nodes, because a field is hung under a parent
        // already in the map; a field whose parent key is not found there is left out.
        for (const QueryTreeNode &node : nodes) {
            if (node.parentKey.isEmpty()) {
                auto *item = new QTreeWidgetItem(SSTree1, QStringList{node.text});
                item->setData(0, KeyRole, node.key);
                tables[node.key] = item;
            } else if (const auto parent = tables.find(node.parentKey); parent != tables.end()) {
                auto *item = new QTreeWidgetItem(parent->second, QStringList{node.text});
                item->setData(0, KeyRole, node.key);
            }
        }
    } catch (const rt::RuntimeError &) {
        // No catalogue to read: the tree stays empty and the lines can
        // still be edited.
    }
    SSTree1->collapseAll();

    Formulas->hide();
    Operation->clear();
    Operation->addItems(queryOperators());
    // Filling an empty drop-down list selects its first item; index -1 undoes that, so entry()
    // gives an empty operation until one is picked. Join is treated the same way below.
    Operation->setCurrentIndex(-1);
    Join->clear();
    Join->addItems(queryJoins());
    Join->setCurrentIndex(-1);
    // Drops any earlier reordering before fillFormulas asks editQuery() for the lines to show.
    m_movedQuery.reset();
    fillFormulas();
    Formulas->show();
    return true;
}

void frmReportQuery::fillFormulas(bool trimmed, const model::YieldToEvents &yield)
{
    // A list of a hundred thousand lines takes a while to fill.
    constexpr qsizetype part = 4096;
    Formulas->clear();
    const QStringList lines = queryDisplayLines(editQuery(), trimmed);
    for (qsizetype from = 0; from < lines.size(); from += part) {
        if (from > 0 && yield)
            yield();
        Formulas->addItems(lines.mid(from, part));
    }
    Formulas->clearSelection();
    Formulas->setCurrentRow(-1);
}

// Returns the row counted from 0, or -1 for none; callers add 1 for the query's line number. It
// looks at the selection and not at the current row, since a row can be current without being
// selected.
int frmReportQuery::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = Formulas->selectedItems();
    return selected.isEmpty() ? -1 : Formulas->row(selected.first());
}

QueryEntry frmReportQuery::entry() const
{
    return {QueryFieldCode, Field->text(), Operation->currentText(), Value->text(),
            Join->currentText()};
}

void frmReportQuery::SSTree1_Click()
{
    const QList<QTreeWidgetItem *> selected = SSTree1->selectedItems();
    if (selected.isEmpty())
        return;
    // A key that gives a code below 1 stands for no field, and clicking it leaves the entry boxes
    // as they are.
    const std::int16_t code = queryCodeOfKey(selected.first()->data(0, KeyRole).toString());
    if (code < 1)
        return;
    std::optional<QueryFieldRow> row;
    try {
        db::DatabasePtr database = db::Database::open(reportDatabasePath(), true);
        row = readQueryField(*database, code);
    } catch (const rt::RuntimeError &error) {
        showError(QStringLiteral("The field could not be read from the catalogue."), error);
        return;
    }
    if (!row)
        return;
    // The code and the boxes change only after the row has been read, so a failed or empty read
    // leaves the previous field's code and text together.
    QueryFieldCode = row->code;
    Field->setText(row->text);
    setValueLimit(row->valueLimit);
}

// Tells whether the value may go with the line's field. A value such as 12 passes without opening
// the database; ABC passes only if the catalogue does not call the field numeric, or cannot be
// read.
bool frmReportQuery::valueFitsField(const QueryEntry &line) const
{
    // A numeric field's condition carries the value unquoted: anything but
    // a number would stop every report run on this query.
    if (isPlainNumber(line.value))
        return true;
    try {
        db::DatabasePtr database = db::Database::open(reportDatabasePath(), true);
        return !isNumericQueryField(*database, line.code);
    } catch (const rt::RuntimeError &) {
        return true; // nothing known of the field: the run will tell
    }
}

// Checks the entry, then replaces the selected line, or appends when none is selected. Both checks
// come before any change, so a refused entry leaves the list and the query untouched.
void frmReportQuery::AddCmd_Click()
{
    const QueryEntry line = entry();
    if (const auto refusal = queryEntryRefusal(line)) {
        gui::MsgBox(*refusal);
        return;
    }
    if (!valueFitsField(line)) {
        gui::MsgBox(QString::fromLatin1(QueryNumberMessage), gui::vbExclamation);
        return;
    }
    const int selected = selectedEntry();
    if (selected >= 0) {
        Formulas->insertItem(selected, entryDisplayLine(line, selected == 0));
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete Formulas->takeItem(selected + 1);
        Formulas->clearSelection();
        Formulas->setCurrentRow(-1);
        replaceQueryLine(editQuery(), selected + 1, line);
        return;
    }
    // The count is read before the item is added, so it is 0 exactly when this becomes the first
    // line.
    Formulas->addItem(entryDisplayLine(line, Formulas->count() == 0));
    Formulas->clearSelection();
    Formulas->setCurrentRow(-1);
    appendQueryLine(editQuery(), line);
}

void frmReportQuery::EdtCmd_Click()
{
    const int selected = selectedEntry();
    if (selected < 0) {
        gui::MsgBox(QString::fromLatin1(QueryEditNothingMessage));
        return;
    }
    const model::clssQuery &line = editQuery().Item(selected + 1);
    const QueryEntryView view = entryViewOf(line);
    QueryFieldCode = line.Code;
    Field->setText(view.field);
    showValue(view.value, QueryValueLength);
    Operation->setCurrentIndex(view.operationIndex);
    Join->setCurrentIndex(view.joinIndex);
}

void frmReportQuery::DelCmd_Click()
{
    const int selected = selectedEntry();
    if (selected < 0) {
        gui::MsgBox(QString::fromLatin1(QueryDeleteNothingMessage));
        return;
    }
    editQuery().Remove(selected + 1);
    // The list is rebuilt rather than losing one row, because the first line is displayed
    // differently and deleting it makes the next line the first.
    fillFormulas();
}

// Up and Down share this. movedQuery gives a reordered collection, or null when there is no move
// to make, and then nothing changes. The result is kept in m_movedQuery and the layout's query is
// not assigned until Save.
void frmReportQuery::moveLine(QueryMove move)
{
    const int selected = selectedEntry();
    if (selected < 0)
        return;
    std::shared_ptr<model::collQuery> moved = movedQuery(editQuery(), selected + 1, move);
    if (!moved)
        return;
    m_movedQuery = std::move(moved);
    fillFormulas();
}

void frmReportQuery::UpCmd_Click()
{
    moveLine(QueryMove::Up);
}

void frmReportQuery::DownCmd_Click()
{
    moveLine(QueryMove::Down);
}

// Empties the boxes for a new entry. Dropping the selection matters as much as clearing the text:
// with a line still selected, Add would overwrite it.
void frmReportQuery::ClrCmd_Click()
{
    Formulas->clearSelection();
    Formulas->setCurrentRow(-1);
    Field->clear();
    Value->clear();
    Join->setCurrentIndex(0);
    Operation->setCurrentIndex(0);
}

void frmReportQuery::SaveCmd_Click()
{
    // Copies the reordered lines into the layout, and must do so before the reset below releases
    // them. Without a move there is nothing to copy and Save just closes the dialog.
    if (m_movedQuery)
        m_layout.CurrentQuery = *m_movedQuery;
    m_movedQuery.reset();
    accept();
}

// Closes without copying m_movedQuery, so an unsaved reordering is lost with the dialog.
void frmReportQuery::XitCmd_Click()
{
    reject();
}

void frmReportQuery::SFileCmd_Click()
{
    CM1.setInitDir(model::AppPath + QStringLiteral("QUERIES"));
    CM1.setFilter(QStringLiteral("*.QRY"));
    CM1.setDialogTitle(QStringLiteral("Save Query As..."));
    CM1.setDefaultExt(QStringLiteral("QRY"));
    if (!CM1.ShowSaveUnlessCancelled())
        return;
    const QString path = upperCasedName(CM1.FileName());
    if (!model::hasQueryFileEnding(path)) {
        gui::MsgBox(QString::fromLatin1(model::QueryFileEndingMessage));
        return;
    }
    rt::UnkeptTexts unkept;
    try {
        unkept = model::writeQueryFile(path, editQuery());
    } catch (const rt::RuntimeError &error) {
        showError(QStringLiteral("The query could not be saved to %1.").arg(path), error);
        return;
    }
    if (!unkept.isEmpty())
        gui::MsgBox(rt::unkeptTextsMessage(path, unkept), gui::vbExclamation);
}

void frmReportQuery::LFileCmd_Click()
{
    CM1.setInitDir(model::AppPath + QStringLiteral("QUERIES"));
    CM1.setFilter(QStringLiteral("*.QRY"));
    CM1.setDialogTitle(QStringLiteral("Load Query..."));
    CM1.setFileName(QStringLiteral("*.QRY"));
    if (!CM1.ShowOpenUnlessCancelled())
        return;
    // The name as the dialog gave it counts too: on a case-sensitive file
    // system the upper-cased name may be another file, or none.
    QString path = upperCasedName(CM1.FileName());
    if (!QFileInfo(path).isFile())
        path = CM1.FileName();
    if (!QFileInfo(path).isFile()) {
        gui::MsgBox(QString::fromLatin1(model::QueryFileMissingMessage));
        return;
    }
    QStringList problems;
    try {
        problems = loadQueryFile(path);
    } catch (const rt::RuntimeError &error) {
        showError(QStringLiteral("The query file %1 could not be read.").arg(path), error);
        return;
    }
    if (!problems.isEmpty())
        gui::MsgBox(QStringLiteral("Some lines of %1 are damaged; they were loaded as well as "
                                   "they could be read:\n\n%2")
                        .arg(path, model::listedProblems(problems)),
                    gui::vbExclamation);
}

// Appends the file's lines and lists the whole query again. The dialog
// answers while a large file is read and listed, but takes no command.
QStringList frmReportQuery::loadQueryFile(const QString &path)
{
    gui::BusyWindow busy(*this);
    const model::YieldToEvents yield = [&] { busy.yieldToEvents(); };
    const QStringList problems = model::readQueryFile(path, editQuery(), yield);
    Formulas->hide();
    fillFormulas(true, yield);
    Formulas->show();
    return problems;
}

// Enter and Down move the focus on, Up moves it back. Returning true for Enter keeps it from the
// control and from the dialog; otherwise the same key press could also reach keyPressEvent and
// press the button just given the focus.
bool frmReportQuery::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Down) {
        focusNextPrevChild(true);
        // Enter has nothing more to do in an entry control; the Down arrow
        // still steps a closed list to its next item.
        return enter;
    }
    if (key == Qt::Key_Up)
        focusNextPrevChild(false);
    // Up goes on to the control after the focus has moved, so it still steps a closed drop-down
    // list to its previous item.
    return QDialog::eventFilter(watched, event);
}

void frmReportQuery::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, as on the Add>> the
    // entry controls lead to; nowhere else does it press or close anything.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        // Accepting the event and returning keeps Enter from QDialog's own handling, which looks
        // for a default button; other keys, such as Escape, still go there.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returns once the dialog is closed. Form_Activate has to run before exec, as its false result
// means that no window is shown at all. The result of exec is not needed, because Save has by then
// written to the layout itself.
void ShowReportQuery(model::Layout &layout, QWidget *owner)
{
    frmReportQuery dialog(layout, owner);
    dialog.Form_Load();
    if (!dialog.Form_Activate())
        return;
    dialog.exec();
}

} // namespace settings
