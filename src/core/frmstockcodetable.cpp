/*
 * Shows one stock record in five bound text boxes, with buttons to add, delete, save and reload.
 * The constructor builds the widgets, gives the data control its opener, path and query, then
 * refreshes it; after that the click handlers act on the control and its signals come back to the
 * form. Errors thrown by an add, delete or save end in the same message box as those the control
 * signals. Closing goes through closeEvent, which can refuse, and the Reports button depends on
 * that answer.
 */
#include "core/frmstockcodetable.h"

#include "db/database.h"
#include "db/recordset.h"
#include "gui/datacontrol.h"
#include "gui/messages.h"
#include "gui/mousepointer.h"
#include "runtime/error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoopLocker>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {
namespace {

// A static inside the function is built on first use, so setShowDesigner works even during static
// initialisation. One hook serves the whole process.
std::function<void()> &showDesignerHook()
{
    static std::function<void()> hook;
    return hook;
}

struct BoundColumn {
    const char *column;
    const char *label;
    int maxLength; // 0: the box takes any length
};

// Row i describes lblLabels[i] and txtFields[i], so the order here is the order on screen. The
// loops run to txtFields.size(), so this table must have at least as many rows as that array.
const std::array<BoundColumn, 5> boundColumns = {{
    {"Stock Code", "Stock Code:", 15},
    {"Stock Code Description", "Stock Code Description:", 30},
    {"Quantity On Hand", "Quantity On Hand:", 0},
    {"Total Cost", "Total Cost:", 0},
    {"Account #", "Account #:", 7},
}};

// The recordset owns its database, so nothing else has to keep it open.
std::shared_ptr<db::Recordset> openDynaset(const QString &path, const QString &source)
{
    db::DatabasePtr database = db::Database::open(path);
    std::unique_ptr<db::Recordset> rs = database->openRecordset(source, db::dbOpenDynaset);
    // The deleter's copy of the pointer keeps the Database alive until the recordset has been
    // deleted; a plain conversion of rs would drop this function's hold on return.
    return std::shared_ptr<db::Recordset>(rs.release(), [database](db::Recordset *r) { delete r; });
}

QPushButton *barButton(QWidget *bar, const QString &text)
{
    auto *button = new QPushButton(text, bar);
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString frmStockCodeTable::defaultDatabasePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sample.mdb");
}

void frmStockCodeTable::setShowDesigner(std::function<void()> showDesigner)
{
    showDesignerHook() = std::move(showDesigner);
}

frmStockCodeTable::frmStockCodeTable(const QString &databasePath, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stock Code Table"));
    buildControls();

    datPrimaryRS->setOpener(openDynaset);
    datPrimaryRS->setDatabaseName(databasePath);
    datPrimaryRS->setRecordSource(QStringLiteral("select * from [Stock Code Table]"));
    for (std::size_t i = 0; i < txtFields.size(); ++i)
        datPrimaryRS->bind(txtFields[i], QString::fromLatin1(boundColumns[i].column));

    // Connected before Refresh, so that a failed open and the first reposition already reach their
    // handlers.
    connectEvents();

    datPrimaryRS->Refresh();
}

frmStockCodeTable::~frmStockCodeTable() = default;

// Error and Validate pass int references for the slots to write to. That needs direct, same-thread
// calls: a queued slot would answer after the signal had returned.
void frmStockCodeTable::connectEvents()
{
    connect(datPrimaryRS, &gui::DataControl::Error, this, &frmStockCodeTable::datPrimaryRS_Error);
    connect(datPrimaryRS, &gui::DataControl::Reposition, this,
            &frmStockCodeTable::datPrimaryRS_Reposition);
    connect(datPrimaryRS, &gui::DataControl::Validate, this,
            &frmStockCodeTable::datPrimaryRS_Validate);
    connect(cmdAdd, &QPushButton::clicked, this, &frmStockCodeTable::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStockCodeTable::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmStockCodeTable::cmdRefresh_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmStockCodeTable::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStockCodeTable::cmdClose_Click);
    connect(frmReports, &QPushButton::clicked, this, &frmStockCodeTable::frmReports_Click);
}

void frmStockCodeTable::buildControls()
{
    picButtons = new QWidget(this);
    buildButtonBar();
    frmReports = new QPushButton(QStringLiteral("Reports"), this);
    frmReports->setAutoDefault(false);
    datPrimaryRS = new gui::DataControl(this);

    auto *form = new QVBoxLayout(this);
    form->addLayout(buildFieldRows());
    form->addWidget(frmReports, 0, Qt::AlignLeft);
    form->addStretch(1);
    form->addWidget(picButtons);
    form->addWidget(datPrimaryRS);
    resize(480, 260);
}

QGridLayout *frmStockCodeTable::buildFieldRows()
{
    auto *fields = new QGridLayout;
    for (std::size_t i = 0; i < txtFields.size(); ++i) {
        lblLabels[i] = new QLabel(QString::fromLatin1(boundColumns[i].label), this);
        txtFields[i] = new QLineEdit(this);
        // A limit of 0 must be skipped, because setMaxLength(0) would let nothing be typed.
        if (boundColumns[i].maxLength > 0)
            txtFields[i]->setMaxLength(boundColumns[i].maxLength);
        lblLabels[i]->setBuddy(txtFields[i]);
        fields->addWidget(lblLabels[i], int(i), 0, Qt::AlignRight);
        fields->addWidget(txtFields[i], int(i), 1);
    }
    fields->setColumnStretch(1, 1);
    return fields;
}

void frmStockCodeTable::buildButtonBar()
{
    auto *bar = new QHBoxLayout(picButtons);
    bar->setContentsMargins(0, 0, 0, 0);
    cmdAdd = barButton(picButtons, QStringLiteral("&Add"));
    cmdDelete = barButton(picButtons, QStringLiteral("&Delete"));
    cmdRefresh = barButton(picButtons, QStringLiteral("&Refresh"));
    cmdUpdate = barButton(picButtons, QStringLiteral("&Update"));
    cmdClose = barButton(picButtons, QStringLiteral("&Close"));
    for (QPushButton *b : {cmdAdd, cmdDelete, cmdRefresh, cmdUpdate, cmdClose})
        bar->addWidget(b);
}

void frmStockCodeTable::showDataError(int number, const QString &errorText)
{
    // A failed operation is never repositioned, so the hourglass of its
    // validation would otherwise stay up behind the message.
    gui::setMousePointer(gui::vbDefault);
    const QString text = errorText.isEmpty() ? rt::errorText(number) : errorText;
    gui::MsgBox(QStringLiteral("Data error event hit err:") + text, gui::vbOKOnly);
}

// Runs the operation at once and turns a RuntimeError into a message. The throw ends the
// operation, so its later steps are skipped; other exception types pass through.
template <typename Operation> void frmStockCodeTable::recordOperation(Operation operation)
{
    try {
        operation();
    } catch (const rt::RuntimeError &e) {
        showDataError(e.number(), e.text());
    }
}

void frmStockCodeTable::cmdAdd_Click()
{
    recordOperation([this] { datPrimaryRS->AddNew(); });
}

void frmStockCodeTable::cmdDelete_Click()
{
    recordOperation([this] {
        datPrimaryRS->Delete();
        datPrimaryRS->MoveNext();
        // Deleting the third of three records takes MoveNext past the end, so the form steps back
        // to the second; deleting the second simply moves on to the third.
        if (datPrimaryRS->Recordset()->isEOF())
            datPrimaryRS->MoveLast();
    });
}

// Not wrapped in recordOperation: a failure to open is reported through the control's Error
// signal.
void frmStockCodeTable::cmdRefresh_Click()
{
    datPrimaryRS->Refresh();
}

void frmStockCodeTable::cmdUpdate_Click()
{
    recordOperation([this] {
        datPrimaryRS->UpdateRecord();
        // LastModified must be read after the save, or it would name an earlier write. Going there
        // leaves the form on the record just saved, a newly added one included.
        datPrimaryRS->setBookmark(datPrimaryRS->Recordset()->LastModified());
    });
}

void frmStockCodeTable::cmdClose_Click()
{
    gui::setMousePointer(gui::vbDefault);
    close();
}

void frmStockCodeTable::datPrimaryRS_Error(int dataErr, int &response)
{
    showDataError(dataErr, datPrimaryRS->LastErrorText());
    response = gui::vbDataErrContinue;
}

void frmStockCodeTable::datPrimaryRS_Reposition()
{
    // Ends the hourglass put up in datPrimaryRS_Validate, ahead of the try so that a failing
    // position cannot leave it up.
    gui::setMousePointer(gui::vbDefault);
    try {
        // Positions count from 0, the caption from 1: position 0 reads "Record: 1".
        datPrimaryRS->setCaption(QStringLiteral("Record: ") +
                                 QString::number(datPrimaryRS->AbsolutePosition() + 1));
    } catch (const rt::RuntimeError &) {
        // A record source that cannot tell positions keeps the caption it has.
    }
}

void frmStockCodeTable::datPrimaryRS_Validate(int &action, int &save)
{
    Q_UNUSED(save);
    if (action == gui::vbDataActionClose)
        gui::setMousePointer(gui::vbDefault);
    gui::setMousePointer(gui::vbHourglass);
}

void frmStockCodeTable::closeEvent(QCloseEvent *event)
{
    // Typing that cannot be saved keeps the form open: the error has been
    // shown, and closing would throw the typing away.
    if (!datPrimaryRS->Close(gui::vbDataActionUnload)) {
        gui::setMousePointer(gui::vbDefault);
        // Ignoring the event makes close() return false, which frmReports_Click relies on.
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void frmStockCodeTable::Form_Unload()
{
    gui::setMousePointer(gui::vbDefault);
}

void frmStockCodeTable::frmReports_Click()
{
    // Between this form going and the designer appearing no window is open;
    // the lock keeps the program from ending in that gap.
    QEventLoopLocker keepRunning;
    if (!close())
        return;
    // Uses the static hook and no member, since the form may be due for deletion by now. The hook
    // must show its window before it returns, as the lock ends with this function.
    if (showDesignerHook())
        showDesignerHook()();
}

} // namespace core
