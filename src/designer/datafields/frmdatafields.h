#pragma once
// The data-field dialog: a tree of the catalogue's fields by table and of the
// special date, time and page fields. A click on a field that is on the
// layout takes it off (its box and its record); any other field is added as
// a new box after the last field of the layout. It keeps no state of its
// own: it works on the designer's boxes and on the layout's fields.
#include "model/layout.h"

#include <QDialog>
#include <QIcon>
#include <map>
#include <memory>

class QPushButton;
class QTreeWidget;

namespace db {
class Database;
}

namespace designer {

class CanvasView;
class FieldBox;

class frmDataFields : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load) over the designer's canvas and the layout
    // it shows, which reads the catalogue of its report database.
    frmDataFields(CanvasView &designer, model::Layout &layout, QWidget *parent = nullptr);

    QTreeWidget *SSTree1;
    std::map<QString, QIcon> ImageList1; // "Open", "Close" and "Leaf"
    QPushButton *DoneCmd;

    // The field code of the tree's selected node, 0 for a group or none.
    std::int16_t selectedCode() const;
    // Selects the node of that key, as a click on it does before the click
    // handler runs; false when the tree has no such node.
    bool selectNode(const QString &key);

public slots:
    void Form_Load();
    void Form_Activate();
    void SSTree1_NodeClick();
    void DoneCmd_Click();

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void fillTree();
    void removeField(int position);
    void insertField(std::int16_t code);

    std::shared_ptr<db::Database> openReportDatabase() const;

    CanvasView &m_designer;
    model::Layout &m_layout;
    bool m_clicking = false;        // a click handler is running
    bool m_activatePending = false; // an activation came while it ran
};

// Shows the dialog modally over the designer and returns once it is closed.
void ShowDataFields(CanvasView &designer, model::Layout &layout);

// Pushes a newly placed box clear of the boxes of the layout's records.
void resolveNewBoxOverlap(CanvasView &designer, const model::collFields &fields, FieldBox &box);

} // namespace designer
