#pragma once
// The record query builder: the query lines of the current layout, edited
// line by line against the catalogue's field tree, saved to and appended
// from query files. It works on the layout's own CurrentQuery, so changes
// take effect at once, until a line is moved: from then on it works on a new
// collection that becomes the layout's CurrentQuery only on "&Save".
#include "gui/commondialog.h"
#include "model/collquery.h"
#include "model/filelines.h"
#include "model/layout.h"
#include "settings/querylines.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace settings {

inline constexpr char QueryNoDatabaseMessage[] =
    "Cannot locate the database.  Select [Edit], [Report Options], and go to the [Database] "
    "folder.  Locate your Brindlewick database.";

// The catalogue code of the field picked last in any showing of the
// builder; 0 until the first pick of the program's run.
extern std::int16_t QueryFieldCode;

class frmReportQuery : public QDialog {
    Q_OBJECT
public:
    // Over the layout's query lines and the catalogue of its report
    // database; the layout must outlive the dialog.
    explicit frmReportQuery(model::Layout &layout, QWidget *owner = nullptr);

    void Form_Load();
    // Opens the catalogue, fills the tree and the lists and attaches the
    // query; false (after its message) when the report database cannot be
    // opened, and the dialog must then close.
    bool Form_Activate();

    // The query being edited: the layout's CurrentQuery until a move.
    const model::collQuery &EditQuery() const
    {
        return m_movedQuery ? *m_movedQuery : m_layout.CurrentQuery;
    }
    // The value box's current width limit; 0 is none.
    int valueLimit() const { return m_valueLimit; }
    void setValueLimit(int limit);

    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QPushButton *ClrCmd = nullptr;
    QPushButton *AddCmd = nullptr;
    QPushButton *EdtCmd = nullptr;
    QPushButton *DelCmd = nullptr;
    QPushButton *UpCmd = nullptr;
    QPushButton *DownCmd = nullptr;
    QTreeWidget *SSTree1 = nullptr;
    std::array<QLabel *, 4> P{};
    QLineEdit *Field = nullptr;
    QComboBox *Operation = nullptr;
    QLineEdit *Value = nullptr;
    QComboBox *Join = nullptr;
    QListWidget *Formulas = nullptr;
    QPushButton *LFileCmd = nullptr;
    QPushButton *SFileCmd = nullptr;
    QPushButton *SaveCmd = nullptr;
    QPushButton *XitCmd = nullptr;
    gui::CommonDialog CM1;

public slots:
    void SSTree1_Click();
    void AddCmd_Click();
    void EdtCmd_Click();
    void DelCmd_Click();
    void UpCmd_Click();
    void DownCmd_Click();
    void ClrCmd_Click();
    void SaveCmd_Click();
    void XitCmd_Click();
    void LFileCmd_Click();
    void SFileCmd_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectEvents();
    void setKeyboardOrder();
    void fillTree();
    // A yield, when given, lets the events through between parts of a long list.
    void fillFormulas(bool trimmed = false, const model::YieldToEvents &yield = {});
    QStringList loadQueryFile(const QString &path);
    int selectedEntry() const; // -1 when none
    void moveLine(QueryMove move);
    QueryEntry entry() const;
    // Puts a value into the box whole, then limits what more may be typed.
    void showValue(const QString &value, int limit);
    bool valueFitsField(const QueryEntry &entry) const;

    model::collQuery &editQuery() { return m_movedQuery ? *m_movedQuery : m_layout.CurrentQuery; }
    QString reportDatabasePath() const { return m_layout.ReportOptions.DatabasePath[1]; }

    model::Layout &m_layout;
    std::shared_ptr<model::collQuery> m_movedQuery; // the new collection after a move
    int m_valueLimit = QueryValueLength;
};

// Shows the builder modally over the layout's CurrentQuery; what it leaves
// is what the layout holds afterwards.
void ShowReportQuery(model::Layout &layout, QWidget *owner = nullptr);

} // namespace settings
