#pragma once
// The wizard's question dialog: one question text and one answer row, with
// "<< Back" and "Next >>" below. Its buttons only hide it, so the caller reads
// the answer from its properties afterwards; one instance serves every question.
#include "setup/wizardmodel.h"

#include <QDialog>
#include <QRect>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace setup {

class frmRptWizard : public QDialog, public WizardModel {
    Q_OBJECT
public:
    explicit frmRptWizard(QWidget *parent = nullptr);

    void hideDialog() override;
    ShowResult showModal() override;

    // The controls, for tests of the layouts.
    QLabel *lblExplaination = nullptr;
    QLabel *lblTextLabel = nullptr;
    QLabel *lblTable1 = nullptr;
    QLabel *lblTable2 = nullptr;
    QLineEdit *txtResponse = nullptr;
    QComboBox *cmbTable1 = nullptr;
    QComboBox *cmbTable2 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *PicLink = nullptr;
    QPushButton *cmdNo = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdOkay = nullptr;

protected:
    void controlsChanged() override;
    bool isShown() const override { return isVisible(); }
    void focusAnswer(std::int16_t answer) override;
    void hideAfterAnswer() override { hide(); }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void nameControls();
    void applyLayout(int layout);
    struct CaptionPlace {
        QRect rect;
        int shift = 0; // how far the rows below the question move down
    };
    // Gives the question and the answer row's caption the room their texts
    // take in this platform's fonts; what does not fit moves the rows below
    // the question down.
    void placeRows();
    QRect captionBesideRow() const; // null when the caption does not fit there
    CaptionPlace captionAboveRow(int left, int width, int lowestTop) const;
    int questionShift(int rowsTop) const;
    void moveRows(int shift);
    void fitFormulaList();
    void fillList(QComboBox *list, const QStringList &entries, const QString &chosen);
    void takeControlTexts();

    bool m_closed = false;
    bool m_placed = false;
};

// The program's one wizard dialog, made on first use.
frmRptWizard &RptWizard();

} // namespace setup
