#pragma once
// The text fields dialog: adds, changes and deletes the free texts of the
// layout. It works on its own copy of the text records, while the boxes on
// the designer's canvas change at once; the copy goes back into
// layout's fields after every deletion and when the dialog closes.
#include "designer/textfields/textitems.h"
#include "model/collfields.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace designer {

class CanvasView;

class frmTextFields : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load) over the designer's canvas and the fields
    // of the layout it shows.
    frmTextFields(CanvasView &designer, model::collFields &fields, QWidget *parent = nullptr);

    enum Mode : int { Entering = 0, Changing = 2 };

    QListWidget *List1;
    std::array<QLabel *, 2> P{}; // only P(1) is on the form
    QLineEdit *Text;
    QFrame *F;
    std::array<QRadioButton *, 2> Opt{}; // 0 "Page Heading Text", 1 "Normal Text"
    QFrame *Panel3D1;
    QPushButton *NewCmd;
    QPushButton *EditCmd;
    QPushButton *DelCmd;
    QPushButton *AddCmd;
    QPushButton *XitCmd;

    const model::collFields &TextItems() const { return m_textItems; }
    int EditMode() const { return m_editMode; }

public slots:
    void Form_Load();
    void Form_Activate();
    void NewCmd_Click();
    void EditCmd_Click();
    void AddCmd_Click();
    void DelCmd_Click();
    void XitCmd_Click();

    // However the dialog is closed, the working copy is written back, so no
    // box is left on the canvas without its record.
    void done(int result) override;

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void LoadTextItems();
    void FillTextList();
    void SaveTextItems();
    TextKind chosenKind() const;
    int selectedPosition() const; // 0 when no row is selected
    void setButtons(bool browsing);
    void addNewText(const QString &text, TextKind kind);
    void changeTextAt(int position, const QString &text, TextKind kind);

    CanvasView &m_designer;
    model::collFields &m_fields;
    model::collFields m_textItems;
    int m_editMode = Entering;
    bool m_activated = false; // once per showing: a message box must not reload the copy
};

// Shows the dialog modally over the designer and returns once it is closed.
void ShowTextFields(CanvasView &designer, model::collFields &fields);

} // namespace designer
