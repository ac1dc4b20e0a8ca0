#pragma once
// The sorting and totalling options of one field of the layout: the eight
// flags of one record, shown at opening and written back by "&Done" only. A
// sort level that another field holds opens disabled.
#include "model/collfields.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QPushButton;

namespace designer {

class frmFieldOptions : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load) over the record at CurrentFieldNo, which
    // must name a position of fields; both must outlive the dialog.
    frmFieldOptions(model::collFields &fields, int CurrentFieldNo, QWidget *parent = nullptr);

    std::array<QCheckBox *, 8> Chk{};
    std::array<QFrame *, 3> F{};
    QPushButton *DoneCmd;

public slots:
    void Form_Load();
    void DoneCmd_Click();

private:
    void buildControls();
    model::clssFields &currentField() { return m_fields.Item(m_fieldNo); }

    model::collFields &m_fields;
    int m_fieldNo;
};

// Shows the options of the field at CurrentFieldNo modally and returns once
// the dialog is closed. A position that names no field shows nothing.
void ShowFieldOptions(QWidget *owner, model::collFields &fields, int CurrentFieldNo);

} // namespace designer
