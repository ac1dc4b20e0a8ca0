/*
 * Shows the wizard's questions in one modal Qt window and turns button clicks into answers. The
 * inherited WizardModel holds the question's properties; controlsChanged copies them into the
 * widgets and applyLayout shows those the layout needs. The way back is narrower: only Next copies
 * the widgets' texts into the model. The caller sets the properties, calls showModal, and reads
 * the answer once the window has hidden itself.
 */
#include "setup/frmrptwizard.h"

#include "setup/wizardpictures.h"

#include "core/formplacement.h"
#include "gui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace setup {

namespace {

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(gui::twipsToPixels(left), gui::twipsToPixels(top), gui::twipsToPixels(width),
                   gui::twipsToPixels(height));
}

// The buttons share one row and differ only in their left edge. Steps of 1200 twips with a width
// of 1095 leave a gap of 105, and the last one ends at 5400 + 1095 = 6495, inside the form's 6585.
QPushButton *button(QWidget *parent, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    // No button answers Enter by itself.
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTwips(b, left, 3480, 1095, 495);
    return b;
}

} // namespace

frmRptWizard::frmRptWizard(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Marlowick Wizard"));
    resize(gui::twipsToPixels(6585), gui::twipsToPixels(4065));
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(192, 192, 192); }"));
    buildControls();
}

void frmRptWizard::buildControls()
{
    Picture1 = new QLabel(this);
    placeTwips(Picture1, 120, 120, 2190, 2310);
    // The frame comes before the pixmap, because it shrinks contentsRect, whose size the picture
    // is made for.
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setPixmap(wizardIllustration(Picture1->contentsRect().size()));

    lblExplaination = new QLabel(this);
    placeTwips(lblExplaination, 2520, 120, 3855, 2295);
    lblExplaination->setWordWrap(true);
    lblExplaination->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplaination->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));

    lblTable1 = new QLabel(this);
    placeTwips(lblTable1, 1080, 2520, 2295, 375);
    lblTable2 = new QLabel(this);
    placeTwips(lblTable2, 4560, 2520, 2295, 375);

    cmbTable1 = new QComboBox(this);
    placeTwips(cmbTable1, 1200, 2880, 2295, 315);
    PicLink = new QLabel(this);
    placeTwips(PicLink, 3480, 2880, 645, 360);
    PicLink->setFrameShape(QFrame::Box);
    PicLink->setPixmap(linkPicture(PicLink->contentsRect().size()));
    cmbTable2 = new QComboBox(this);
    placeTwips(cmbTable2, 4200, 2880, 2295, 315);

    lblTextLabel = new QLabel(this);
    placeTwips(lblTextLabel, 120, 2880, 6375, 375);
    lblTextLabel->setWordWrap(true);
    txtResponse = new QLineEdit(this);
    placeTwips(txtResponse, 1800, 2880, 4695, 375);

    cmdNo = button(this, QStringLiteral("No"), 1800);
    cmdYes = button(this, QStringLiteral("Yes"), 3000);
    cmdBack = button(this, QStringLiteral("<< Back"), 4200);
    cmdOkay = button(this, QStringLiteral("Next >>"), 5400);

    // Each call puts its second widget behind its first, so the chain has to be built from front
    // to back.
    QWidget::setTabOrder(txtResponse, Picture1);
    QWidget::setTabOrder(Picture1, cmdOkay);
    QWidget::setTabOrder(cmdOkay, cmdYes);
    QWidget::setTabOrder(cmdYes, cmdNo);
    QWidget::setTabOrder(cmdNo, cmbTable1);
    QWidget::setTabOrder(cmbTable1, cmbTable2);
    QWidget::setTabOrder(cmbTable2, PicLink);
    QWidget::setTabOrder(PicLink, cmdBack);

    connect(cmdYes, &QPushButton::clicked, this, [this] { pressYes(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { pressNo(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { pressBack(); });
    connect(cmdOkay, &QPushButton::clicked, this, [this] {
        // The texts must be in the model before pressNext, since the caller reads the answer from
        // there. Yes, No and Back leave the model's texts as they were.
        takeControlTexts();
        pressNext();
    });
    // The caption of the answer row lies under the answer box; keep the box on top.
    txtResponse->raise();
    cmbTable1->raise();
    cmbTable2->raise();
    PicLink->raise();
}

// A list without a selection yields an empty text, which answerFormulaFields takes as no formula
// wanted.
void frmRptWizard::takeControlTexts()
{
    WizardControls &c = mutableControls();
    c.responseText = txtResponse->text();
    c.list1Text = cmbTable1->currentText();
    c.list2Text = cmbTable2->currentText();
}

// Refills the list only when its entries differ, but sets the selection every time. Qt selects the
// first entry when an empty list is filled, so the -1 is needed to show that nothing is chosen
// yet. A chosen text that is not in the list also ends as -1, through findText.
void frmRptWizard::fillList(QComboBox *list, const QStringList &entries, const QString &chosen)
{
    QStringList current;
    for (int i = 0; i < list->count(); ++i)
        current.append(list->itemText(i));
    if (current != entries) {
        list->clear();
        list->addItems(entries);
    }
    list->setCurrentIndex(chosen.isEmpty() ? -1 : list->findText(chosen));
}

void frmRptWizard::controlsChanged()
{
    const WizardControls &c = controls();
    lblTextLabel->setText(c.textLabelCaption);
    lblExplaination->setText(c.explainationCaption);
    // Setting even the same text would move the cursor and drop the selection, so an unchanged
    // text is left alone.
    if (txtResponse->text() != c.responseText)
        txtResponse->setText(c.responseText);
    lblTable1->setText(c.list1Caption);
    lblTable2->setText(c.list2Caption);
    fillList(cmbTable1, c.list1, c.list1Text);
    fillList(cmbTable2, c.list2, c.list2Text);
    applyLayout(c.layout);
}

void frmRptWizard::applyLayout(int layout)
{
    if (layout < LayoutText || layout > LayoutAggregateFormula)
        return; // as designed, or as the last valid layout left it
    // The two formula layouts count as list layouts but show only the first list: for layout 3,
    // lists is true and second is false. Next is disabled rather than hidden for a yes-or-no
    // question.
    const bool yesNo = layout == LayoutYesNo;
    const bool lists = layout >= LayoutTwoTables;
    cmdYes->setVisible(yesNo);
    cmdNo->setVisible(yesNo);
    cmdOkay->setEnabled(!yesNo);
    lblTextLabel->setVisible(true);
    // A yes-or-no question's caption has the room down to the buttons, as
    // its long captions take two lines in this platform's font; beside an
    // answer box it keeps the box's line.
    placeTwips(lblTextLabel, 120, 2880, 6375, yesNo ? 600 : 375);
    txtResponse->setVisible(layout == LayoutText);
    lblTable1->setVisible(lists);
    cmbTable1->setVisible(lists);
    const bool second = layout == LayoutTwoTables;
    lblTable2->setVisible(second);
    cmbTable2->setVisible(second);
    PicLink->setVisible(second);
}

// Does nothing while the window is hidden, as its buttons are then not visible either; showEvent
// calls it again once they are.
void frmRptWizard::focusAnswer(std::int16_t answer)
{
    QPushButton *target = answer == AnswerYes ? cmdYes : cmdNo;
    if (target->isVisible())
        target->setFocus();
}

void frmRptWizard::hideDialog()
{
    hide();
}

ShowResult frmRptWizard::showModal()
{
    // The instance is reused, so a close from an earlier question must not count for this one.
    m_closed = false;
    // PositionForm runs before the first show only, so later questions do not place the window
    // anew.
    if (!m_placed) {
        core::PositionForm(*this, -1, -1, -1, -1, false, true);
        m_placed = true;
    }
    // Hiding the dialog ends exec. Its result is ignored, because m_closed alone tells the close
    // box from a button.
    exec();
    return m_closed ? ShowResult::Closed : ShowResult::Answered;
}

void frmRptWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (ButtonResponse() == AnswerYes || ButtonResponse() == AnswerNo)
        focusAnswer(ButtonResponse());
}

void frmRptWizard::closeEvent(QCloseEvent *event)
{
    // The close box answers nothing; the caller learns of it from showModal.
    m_closed = true;
    // The base class rejects the dialog, which ends exec in showModal.
    QDialog::closeEvent(event);
}

void frmRptWizard::keyPressEvent(QKeyEvent *event)
{
    // Neither Enter nor Esc answers a question.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        // Passed on, Esc would reject the dialog without a close event, and showModal would report
        // it as Answered.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The first call needs a running QApplication. The dialog is not destroyed at program end, when
// the QApplication may already be gone.
frmRptWizard &RptWizard()
{
    static frmRptWizard *instance = new frmRptWizard;
    return *instance;
}

} // namespace setup
