#pragma once
// The sorting and totalling options of one field of the layout: the eight
// flags of the record at core::CurrentFieldNo, shown at opening and written
// back by "&Done" only. A sort level that another field holds opens disabled.
#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QPushButton;

namespace designer {

class frmFieldOptions : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load) over the record at core::CurrentFieldNo,
    // which must name a position of core::ReportFields.
    explicit frmFieldOptions(QWidget *parent = nullptr);

    std::array<QCheckBox *, 8> Chk{};
    std::array<QFrame *, 3> F{};
    QPushButton *DoneCmd;

public slots:
    void Form_Load();
    void DoneCmd_Click();

private:
    void buildControls();
};

// Shows the options of the field at core::CurrentFieldNo modally and returns
// once the dialog is closed. A position that names no field shows nothing.
void ShowFieldOptions(QWidget *owner);

} // namespace designer
