#pragma once
// The report options dialog: output kind, grouping, joins, the report
// database, paper size and label sheet of a layout's ReportOptions, edited
// in its controls and written back only on Save.
#include "gui/commondialog.h"
#include "model/reportoptions.h"
#include "settings/reportoptionscontrols.h"

#include <QDialog>
#include <array>
#include <functional>
#include <map>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace settings {

class frmReportOptions : public QDialog {
    Q_OBJECT
public:
    // Over the options, which must outlive the dialog.
    explicit frmReportOptions(model::ReportOptionsRecord &options, QWidget *owner = nullptr);

    // Places the dialog and copies the options into the controls.
    void Form_Load();
    // Rebuilds the style list; runs when the dialog is first shown and when
    // the label styles dialog has closed.
    void Form_Activate();

    // The controls' values as plain data, and the reverse (as Load sets them,
    // raising the same events a user's change would).
    ReportOptionsControls controls() const;
    void showControls(const ReportOptionsControls &values);

    QTabWidget *SSTab1 = nullptr;
    std::array<QRadioButton *, outputKindCount> RptOpt{};
    QCheckBox *chkDisplayOption = nullptr;
    QLabel *lblDisplayOption = nullptr; // the check box's caption, wrapped
    std::array<QGroupBox *, 3> F{};
    std::array<QLineEdit *, groupCount> NumSpc{};
    std::array<QLineEdit *, groupCount> CharChange{};
    std::array<QCheckBox *, groupCount> Chk{};
    std::array<QRadioButton *, joinKindCount> optJoin{};
    std::array<QLineEdit *, databaseBoxCount> Database{};
    std::map<int, QRadioButton *> optPaperSize; // by paper code
    QListWidget *lstLabels = nullptr;
    std::array<QLineEdit *, geometryBoxCount> Custom{};
    QPushButton *cmdLabels = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QPushButton *SaveCmd = nullptr;
    QPushButton *XitCmd = nullptr;
    gui::CommonDialog CM1;

    // How "Labels" shows the label styles dialog; tests replace it.
    std::function<void(QWidget *owner)> showLabelStyles;

public slots:
    void LoadLabelList();
    void cmdBrowse_Click();
    void cmdLabels_Click();
    void lstLabels_Click(int row);
    void RptOpt_Click(int index);
    void SaveCmd_Click();
    void XitCmd_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildOutputTab();
    QWidget *buildGroupingTab();
    QWidget *buildDatabaseTab();
    QWidget *buildPaperTab();
    QWidget *buildLabelTab();
    QWidget *buildButtonBar();
    void connectEvents();
    void setKeyboardOrder();
    bool spacingBoxKey(QLineEdit *box, QKeyEvent *event);
    void setLabelKindsGreyed(bool greyed);
    void setCustomText(int box, const QString &text);
    void showRefusal(const SaveRefusal &refusal);

    QButtonGroup *m_outputGroup = nullptr;
    QButtonGroup *m_joinGroup = nullptr;
    QButtonGroup *m_paperGroup = nullptr;
    bool m_activated = false;
    model::ReportOptionsRecord &m_options;
};

// Shows the dialog modally; its result is what the options hold afterwards.
void ShowReportOptions(model::ReportOptionsRecord &options, QWidget *owner = nullptr);

} // namespace settings
