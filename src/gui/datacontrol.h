#pragma once
// A data control: move buttons with a caption between them over an updatable
// recordset, and text boxes bound to its columns. The boxes show the current
// record; boxes the user has typed into are written back before the record
// changes, so a half-typed record is never dropped silently nor saved twice.
#include "db/recordset.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace gui {

// The action a Validate handler is told about; 0 (cancel) from the handler stops it.
enum DataAction : int {
    vbDataActionCancel = 0,
    vbDataActionMoveFirst = 1,
    vbDataActionMovePrevious = 2,
    vbDataActionMoveNext = 3,
    vbDataActionMoveLast = 4,
    vbDataActionAddNew = 5,
    vbDataActionUpdate = 6,
    vbDataActionDelete = 7,
    vbDataActionFind = 8,
    vbDataActionBookmark = 9,
    vbDataActionClose = 10,
    vbDataActionUnload = 11,
};

// Response of an Error handler: 0 keeps quiet, 1 lets the control show the error.
enum DataErrorResponse : int {
    vbDataErrContinue = 0,
    vbDataErrDisplay = 1,
};

// Opens a record source of a database. The widget library does not know the
// database layer, so whoever does hands the control this function; the
// recordset it returns keeps its database alive.
using RecordSourceOpener = std::function<std::shared_ptr<db::Recordset>(
    const QString &databaseName, const QString &recordSource)>;

class DataControl : public QWidget {
    Q_OBJECT
public:
    explicit DataControl(QWidget *parent = nullptr);
    ~DataControl() override;

    void setOpener(RecordSourceOpener opener);

    QString DatabaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name) { m_databaseName = name; }
    QString RecordSource() const { return m_recordSource; }
    void setRecordSource(const QString &source) { m_recordSource = source; }
    QString Caption() const;
    void setCaption(const QString &caption);

    // The open recordset, nullptr when none is open. Move it through the
    // control's own methods so that the bound boxes follow.
    db::Recordset *Recordset() const { return m_recordset.get(); }
    // 0-based position of the record shown; -1 with none (or a new record).
    long AbsolutePosition() const;
    bool isAddingNew() const { return m_adding; }
    // The text of the last error the control met, as the layer below worded it.
    QString LastErrorText() const { return m_lastErrorText; }

    // Shows the column of the current record in the box, and saves what the
    // user types there. Boxes are bound once, before the first Refresh.
    void bind(QLineEdit *box, const QString &column);
    bool boxChanged(const QLineEdit *box) const;

    // Opens or reopens the record source on its first record; pending typing is
    // discarded. Failures go to the Error signal, never to the caller.
    void Refresh();

    // These raise rt::RuntimeError to the caller, as the recordset's methods do.
    void MoveFirst();
    void MovePrevious(); // before the first record stays on the first
    void MoveNext();     // past the last record stays on the last
    void MoveLast();
    void AddNew();       // empty boxes; saved by the next move or UpdateRecord
    void UpdateRecord(); // writes the boxes into the record now
    void Delete();       // the current record; the control then has none until a move
    void setBookmark(const QVariant &bookmark);
    // Saves pending typing and closes the recordset; false (the control still
    // open, the typing kept) when the save failed and was reported to Error.
    bool Close(int action = vbDataActionClose);

signals:
    void Validate(int &action, int &save);
    void Reposition();
    void Error(int dataErr, int &response);

private:
    struct Binding {
        QLineEdit *box;
        QString column;
        bool changed = false;
    };

    bool anyChanged() const;
    bool validate(int action); // false when the handler cancelled
    void saveBoxes();          // AddNew/Edit, the changed boxes, Update
    void saveIfChanged(int action, bool &go);
    void showRecord();
    bool hasCurrentRecord() const;
    void reportError(int number, const QString &text);
    template <typename Move> void navigate(int action, Move move);
    void clickMove(int action);

    RecordSourceOpener m_opener;
    QString m_databaseName;
    QString m_recordSource;
    std::shared_ptr<db::Recordset> m_recordset;
    std::vector<Binding> m_bindings;
    bool m_adding = false;
    bool m_deleted = false; // the current record was deleted: nothing to show or save
    QString m_lastErrorText;

    QToolButton *m_first;
    QToolButton *m_previous;
    QLabel *m_caption;
    QToolButton *m_next;
    QToolButton *m_last;
};

} // namespace gui
