#pragma once
// The label styles dialog: browse, add, change and delete the named label
// sheets kept in "Report - Labels" of the report database.
#include "settings/labelmaintenance.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class frmLabelMaintenance : public QDialog {
    Q_OBJECT
public:
    explicit frmLabelMaintenance(QWidget *owner = nullptr);
    ~frmLabelMaintenance() override;

    // Places the dialog and opens the styles of the program-wide layout's
    // report database; false, after a message, when they cannot be opened.
    bool Form_Load();
    // Shows the first style, or starts a new one on an empty table. Runs by
    // itself when the dialog is first shown.
    void Form_Activate();

    std::array<QLineEdit *, labelBoxCount> Custom{};
    QComboBox *cmbPaperSize = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

    LabelMaintenance &logic() { return m_logic; }

public slots:
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Exit and the close box both end here.
    void done(int result) override;

private:
    void buildControls();
    void setKeyboardOrder();
    void readBoxes(); // the controls' texts into the logic
    void showBoxes(); // the logic's texts and button states into the controls
    void run(void (LabelMaintenance::*step)());

    LabelMaintenance m_logic;
    bool m_activated = false;
};

// Shows the dialog modally and returns when it is closed; returns at once,
// after a message, when the styles cannot be opened.
void ShowLabelMaintenance(QWidget *owner = nullptr);

} // namespace settings
