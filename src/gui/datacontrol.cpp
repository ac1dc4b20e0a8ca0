/*
 * Moves through a recordset and keeps bound line edits in step with its current record. Typing
 * marks a binding as changed; before a move, validate lets a Validate handler cancel or discard,
 * saveBoxes writes what is still marked, and showRecord refills the boxes. m_adding stands for a
 * new record not yet stored, m_deleted for a current record already removed. Errors from the
 * public moves reach the caller as exceptions, while those from the control's own buttons go
 * through reportError.
 */
#include "gui/datacontrol.h"

#include "gui/boundtext.h"
#include "gui/messages.h"
#include "runtime/error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace gui {
namespace {

QToolButton *moveButton(QWidget *parent, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus); // a click must not steal the focus from a box
    return button;
}

bool isEmptySet(const db::Recordset &rs)
{
    return rs.isBOF() && rs.isEOF();
}

} // namespace

DataControl::DataControl(QWidget *parent) : QWidget(parent)
{
    m_first = moveButton(this, QStringLiteral("|<"), tr("First record"));
    m_previous = moveButton(this, QStringLiteral("<"), tr("Previous record"));
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    m_caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_next = moveButton(this, QStringLiteral(">"), tr("Next record"));
    m_last = moveButton(this, QStringLiteral(">|"), tr("Last record"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_first);
    row->addWidget(m_previous);
    row->addWidget(m_caption);
    row->addWidget(m_next);
    row->addWidget(m_last);

    connect(m_first, &QToolButton::clicked, this, [this] { clickMove(vbDataActionMoveFirst); });
    connect(m_previous, &QToolButton::clicked, this,
            [this] { clickMove(vbDataActionMovePrevious); });
    connect(m_next, &QToolButton::clicked, this, [this] { clickMove(vbDataActionMoveNext); });
    connect(m_last, &QToolButton::clicked, this, [this] { clickMove(vbDataActionMoveLast); });
}

DataControl::~DataControl() = default;

void DataControl::setOpener(RecordSourceOpener opener)
{
    m_opener = std::move(opener);
}

QString DataControl::Caption() const
{
    return m_caption->text();
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

long DataControl::AbsolutePosition() const
{
    return hasCurrentRecord() ? m_recordset->AbsolutePosition() : -1;
}

void DataControl::bind(QLineEdit *box, const QString &column)
{
    m_bindings.push_back(Binding{box, column});
    // Only the user's typing counts as a change: the control's own setText
    // when it shows a record does not emit textEdited.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
        // Marks each binding of the box, so a box bound to two columns has both of them saved.
        for (Binding &b : m_bindings)
            if (b.box == box)
                b.changed = true;
    });
}

bool DataControl::boxChanged(const QLineEdit *box) const
{
    for (const Binding &b : m_bindings)
        if (b.box == box)
            return b.changed;
    return false;
}

bool DataControl::anyChanged() const
{
    for (const Binding &b : m_bindings)
        if (b.changed)
            return true;
    return false;
}

bool DataControl::hasCurrentRecord() const
{
    // The pointer must be tested first, as the later terms dereference it. The two flags are
    // needed because the recordset keeps its position while a new record is being typed or after a
    // deletion.
    return m_recordset && !m_adding && !m_deleted && !m_recordset->isEOF() && !m_recordset->isBOF();
}

// Reopens the record source and drops unsaved typing without asking Validate. If opening fails,
// the control is left without a recordset, the boxes are emptied before the error is reported, and
// Reposition is not emitted.
void DataControl::Refresh()
{
    if (m_recordset)
        m_recordset->Close();
    m_recordset.reset();
    m_adding = false;
    m_deleted = false;
    try {
        if (!m_opener)
            rt::raise(rt::ErrObjectNotSet);
        m_recordset = m_opener(m_databaseName, m_recordSource);
    } catch (const rt::RuntimeError &e) {
        showRecord();
        reportError(e.number(), e.text());
        return;
    }
    showRecord();
    emit Reposition();
}

bool DataControl::validate(int action)
{
    int save = anyChanged() ? 1 : 0;
    // The handler answers through both variables: vbDataActionCancel in action stops the step, and
    // 0 in save clears the marks. Setting save to 1 with nothing typed writes nothing, because the
    // callers go by anyChanged.
    emit Validate(action, save);
    if (action == vbDataActionCancel)
        return false;
    // A handler that clears Save throws the typing away.
    if (!save)
        for (Binding &b : m_bindings)
            b.changed = false;
    return true;
}

void DataControl::saveBoxes()
{
    db::Recordset &rs = *m_recordset;
    // The recordset has to be in add or edit mode before setField; Update then stores all the
    // columns together.
    if (m_adding)
        rs.AddNew();
    else
        rs.Edit();
    try {
        for (const Binding &b : m_bindings) {
            // Skipping untouched boxes keeps their columns from being converted to text and back.
            if (!b.changed)
                continue;
            const int i = rs.fieldIndex(b.column);
            // A bound column missing from the recordset is an error only when its box was typed
            // into; showRecord merely leaves such a box empty.
            if (i < 0)
                rt::raise(rt::ErrItemNotInCollection);
            rs.setField(i, valueOfBoxText(b.box->text(), rs.fieldType(i)));
        }
        rs.Update();
    } catch (...) {
        // The record stays as it was and the boxes keep the typing, so the
        // user can correct it and save again.
        if (rs.editMode() != 0)
            rs.CancelUpdate();
        throw;
    }
    for (Binding &b : m_bindings)
        b.changed = false;
}

void DataControl::showRecord()
{
    const bool current = hasCurrentRecord();
    for (Binding &b : m_bindings) {
        QString text;
        if (current) {
            const int i = m_recordset->fieldIndex(b.column);
            if (i >= 0)
                text = boxTextOf(m_recordset->field(i));
        }
        b.box->setText(text);
        // setText puts the cursor at the end, which would scroll a long text to its tail.
        b.box->setCursorPosition(0);
        b.changed = false;
    }
}

// Holds the order shared by the moves. Saving comes before the move because Edit applies to the
// current record, and before m_adding is cleared because saveBoxes uses it to choose AddNew or
// Edit. A cancel or a failed save leaves the position and the typing as they were.
template <typename Move> void DataControl::navigate(int action, Move move)
{
    if (!m_recordset)
        rt::raise(rt::ErrObjectNotSet);
    if (!validate(action))
        return;
    if (anyChanged())
        saveBoxes();
    // A new record nobody typed into is dropped on the way.
    m_adding = false;
    m_deleted = false;
    move(*m_recordset);
    showRecord();
    emit Reposition();
}

void DataControl::MoveFirst()
{
    navigate(vbDataActionMoveFirst, [](db::Recordset &rs) {
        if (!isEmptySet(rs))
            rs.MoveFirst();
    });
}

void DataControl::MovePrevious()
{
    navigate(vbDataActionMovePrevious, [](db::Recordset &rs) {
        if (isEmptySet(rs))
            return;
        rs.MovePrevious();
        // Stepping back from the first record reaches BOF; returning to the first keeps a record
        // on show. When EOF is set as well there is no record to return to.
        if (rs.isBOF() && !rs.isEOF())
            rs.MoveFirst();
    });
}

void DataControl::MoveNext()
{
    navigate(vbDataActionMoveNext, [](db::Recordset &rs) {
        if (isEmptySet(rs))
            return;
        rs.MoveNext();
        // With three records, a step from the third reaches EOF and comes back to the third. The
        // count is checked so that MoveLast is not tried when no records remain.
        if (rs.isEOF() && !rs.isBOF() && rs.RecordCount() > 0)
            rs.MoveLast();
    });
}

void DataControl::MoveLast()
{
    navigate(vbDataActionMoveLast, [](db::Recordset &rs) {
        if (!isEmptySet(rs))
            rs.MoveLast();
    });
}

void DataControl::setBookmark(const QVariant &bookmark)
{
    // Capturing by reference is enough, because navigate calls the function before it returns.
    navigate(vbDataActionBookmark, [&bookmark](db::Recordset &rs) { rs.setBookmark(bookmark); });
}

void DataControl::AddNew()
{
    if (!m_recordset)
        rt::raise(rt::ErrObjectNotSet);
    if (!m_recordset->updatable())
        rt::raise(rt::ErrObjectReadOnly);
    if (!validate(vbDataActionAddNew))
        return;
    if (anyChanged())
        saveBoxes();
    // Only the flag is set here, and showRecord empties the boxes because of it. The recordset's
    // own AddNew runs later in saveBoxes, so a new record left untyped can be dropped by a move
    // without a trace.
    m_adding = true;
    m_deleted = false;
    showRecord();
    emit Reposition();
}

void DataControl::UpdateRecord()
{
    if (!m_recordset)
        rt::raise(rt::ErrObjectNotSet);
    if (!m_adding && !hasCurrentRecord())
        rt::raise(rt::ErrNoCurrentRecord);
    const bool wasAdding = m_adding;
    // Runs without Validate and even when nothing was typed. m_adding is cleared only afterwards,
    // so a save that throws leaves the control still adding and a second try adds again.
    saveBoxes();
    m_adding = false;
    if (wasAdding) {
        // The boxes show the new record, so it must be the current one too:
        // further typing would otherwise go into the record shown before it.
        m_recordset->setBookmark(m_recordset->LastModified());
        showRecord();
        emit Reposition();
    }
}

void DataControl::Delete()
{
    if (!m_recordset)
        rt::raise(rt::ErrObjectNotSet);
    if (m_adding) {
        // Nothing is stored yet: deleting a new record discards it.
        m_adding = false;
        showRecord();
        emit Reposition();
        return;
    }
    if (!hasCurrentRecord())
        rt::raise(rt::ErrNoCurrentRecord);
    if (!validate(vbDataActionDelete))
        return;
    m_recordset->Delete();
    // The boxes go on showing the deleted record's text until the next move; with this flag set,
    // UpdateRecord or another Delete raises ErrNoCurrentRecord.
    m_deleted = true;
    for (Binding &b : m_bindings)
        b.changed = false;
}

// Tells the caller whether closing may go on. False means that a handler cancelled or the save
// failed, and the recordset then stays open; a control without a recordset answers true at once.
bool DataControl::Close(int action)
{
    if (!m_recordset)
        return true;
    if (!validate(action))
        return false;
    if (anyChanged()) {
        try {
            saveBoxes();
        } catch (const rt::RuntimeError &e) {
            reportError(e.number(), e.text());
            return false;
        }
    }
    m_recordset->Close();
    m_recordset.reset();
    m_adding = false;
    m_deleted = false;
    return true;
}

void DataControl::clickMove(int action)
{
    if (!m_recordset)
        return; // the failed open was reported already
    // Qt does not support exceptions leaving a slot, so errors from the moves are reported here
    // instead of being passed on.
    try {
        switch (action) {
        case vbDataActionMoveFirst:
            MoveFirst();
            break;
        case vbDataActionMovePrevious:
            MovePrevious();
            break;
        case vbDataActionMoveNext:
            MoveNext();
            break;
        default:
            MoveLast();
            break;
        }
    } catch (const rt::RuntimeError &e) {
        reportError(e.number(), e.text());
    }
}

void DataControl::reportError(int number, const QString &text)
{
    // Set before the signal, so the text is already in place when handlers run. A handler that
    // puts vbDataErrContinue in response suppresses the message box.
    m_lastErrorText = text.isEmpty() ? rt::errorText(number) : text;
    int response = vbDataErrDisplay;
    emit Error(number, response);
    if (response != vbDataErrContinue)
        MsgBox(m_lastErrorText, vbOKOnly + vbExclamation);
}

} // namespace gui
