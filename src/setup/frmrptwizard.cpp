#include "setup/frmrptwizard.h"

#include "setup/wizardpictures.h"

#include "core/formplacement.h"
#include "gui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace setup {

namespace {

// The designed rows of the dialog, in twips.
constexpr int explainationTop = 120;
constexpr int listCaptionTop = 2520;
constexpr int answerRowTop = 2880;
constexpr int buttonTop = 3480;
constexpr int clientHeight = 4065;
constexpr int captionLeft = 120;
constexpr int captionWidth = 6375;
constexpr int rowHeight = 375;
constexpr int listWidth = 2295;
// The space the design keeps between the question and the row below it, and
// between a caption and the control it names.
constexpr int rowGap = 105;
constexpr int captionGap = 60;

int px(int twips)
{
    return gui::twipsToPixels(twips);
}

// The height a word-wrapped label needs for its text at a given width.
int wrappedHeight(const QLabel &label, int width)
{
    const QRect needed = QFontMetrics(label.font())
                             .boundingRect(QRect(0, 0, width, 100000),
                                           int(Qt::AlignLeft | Qt::TextWordWrap), label.text());
    return needed.height();
}

// Whether every word of the text fits the width, as a word wider than its
// label is cut however many lines it has.
bool wordsFit(const QLabel &label, int width)
{
    const QFontMetrics metrics(label.font());
    for (const QString &word : label.text().split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width)
            return false;
    return true;
}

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
    cmbTable1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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
        takeControlTexts();
        pressNext();
    });
    // As designed the answer row's caption lies under the answer box, until
    // placeRows gives it a place of its own; keep the box on top.
    txtResponse->raise();
    cmbTable1->raise();
    cmbTable2->raise();
    PicLink->raise();
    nameControls();
}

void frmRptWizard::nameControls()
{
    const std::pair<QWidget *, const char *> names[] = {
        {Picture1, "Picture1"},       {lblExplaination, "lblExplaination"},
        {lblTable1, "lblTable1"},     {lblTable2, "lblTable2"},
        {cmbTable1, "cmbTable1"},     {PicLink, "PicLink"},
        {cmbTable2, "cmbTable2"},     {lblTextLabel, "lblTextLabel"},
        {txtResponse, "txtResponse"}, {cmdNo, "cmdNo"},
        {cmdYes, "cmdYes"},           {cmdBack, "cmdBack"},
        {cmdOkay, "cmdOkay"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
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
    if (txtResponse->text() != c.responseText)
        txtResponse->setText(c.responseText);
    lblTable1->setText(c.list1Caption);
    lblTable2->setText(c.list2Caption);
    fillList(cmbTable1, c.list1, c.list1Text);
    fillList(cmbTable2, c.list2, c.list2Text);
    applyLayout(c.layout);
    placeRows();
}

void frmRptWizard::applyLayout(int layout)
{
    if (layout < LayoutText || layout > LayoutAggregateFormula)
        return; // as designed, or as the last valid layout left it
    const bool yesNo = layout == LayoutYesNo;
    const bool lists = layout >= LayoutTwoTables;
    cmdYes->setVisible(yesNo);
    cmdNo->setVisible(yesNo);
    cmdOkay->setEnabled(!yesNo);
    lblTextLabel->setVisible(true);
    txtResponse->setVisible(layout == LayoutText);
    lblTable1->setVisible(lists);
    cmbTable1->setVisible(lists);
    const bool second = layout == LayoutTwoTables;
    lblTable2->setVisible(second);
    cmbTable2->setVisible(second);
    PicLink->setVisible(second);
}

QRect frmRptWizard::captionBesideRow() const
{
    // The answer row's caption stands at the left of the row, before its
    // first control; a yes-or-no question's row has nothing else, so its
    // caption may take the lines down to the buttons.
    const QWidget *first = nullptr;
    if (!txtResponse->isHidden())
        first = txtResponse;
    else if (!cmbTable1->isHidden())
        first = cmbTable1;
    const int left = px(captionLeft);
    const int width = first ? first->x() - px(captionGap) - left : px(captionWidth);
    const int height = px(first ? rowHeight : buttonTop - answerRowTop);
    if (!wordsFit(*lblTextLabel, width) || wrappedHeight(*lblTextLabel, width) > height)
        return {};
    return {left, px(answerRowTop), width, height};
}

frmRptWizard::CaptionPlace frmRptWizard::captionAboveRow(int left, int width, int lowestTop) const
{
    // Lines of its own above the row and the lists' captions, at the cost of
    // the question's room.
    const int rowsTop = px(lblTable1->isHidden() ? answerRowTop : listCaptionTop);
    const int height = std::max(px(rowHeight), wrappedHeight(*lblTextLabel, width));
    CaptionPlace place{{left, rowsTop - height, width, height}, 0};
    place.shift = std::max(questionShift(place.rect.top()), lowestTop - place.rect.top());
    return place;
}

int frmRptWizard::questionShift(int rowsTop) const
{
    const int needed = wrappedHeight(*lblExplaination, lblExplaination->width());
    return std::max(0, px(explainationTop) + needed + px(rowGap) - rowsTop);
}

void frmRptWizard::placeRows()
{
    CaptionPlace caption{captionBesideRow(), 0};
    int rowsTop = px(lblTable1->isHidden() ? answerRowTop : listCaptionTop);
    if (caption.rect.isNull()) {
        // Across the window below the picture; under the question, beside
        // the picture, where that keeps the rows in their place.
        const CaptionPlace across = captionAboveRow(
            px(captionLeft), px(captionWidth), Picture1->geometry().bottom() + 1 + px(captionGap));
        const CaptionPlace column =
            captionAboveRow(lblExplaination->x(), lblExplaination->width(), 0);
        const bool columnFits = wordsFit(*lblTextLabel, lblExplaination->width());
        caption = columnFits && column.shift < across.shift ? column : across;
        rowsTop = caption.rect.top();
    } else {
        caption.shift = questionShift(rowsTop);
    }
    // A question longer than its room moves everything below it down, and
    // the window grows by as much.
    const int shift = caption.shift;
    lblExplaination->setGeometry(lblExplaination->x(), px(explainationTop),
                                 lblExplaination->width(),
                                 rowsTop + shift - px(rowGap) - px(explainationTop));
    lblTextLabel->setGeometry(caption.rect.translated(0, shift));
    moveRows(shift);
    fitFormulaList();
}

void frmRptWizard::moveRows(int shift)
{
    for (QLabel *w : {lblTable1, lblTable2})
        w->move(w->x(), px(listCaptionTop) + shift);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbTable1, cmbTable2, PicLink, txtResponse})
        w->move(w->x(), px(answerRowTop) + shift);
    for (QPushButton *w : {cmdNo, cmdYes, cmdBack, cmdOkay})
        w->move(w->x(), px(buttonTop) + shift);
    resize(width(), px(clientHeight) + shift);
}

void frmRptWizard::fitFormulaList()
{
    // A formula list alone in its row is as wide as its longest entry; the
    // lists of two tables keep their designed width side by side.
    const int designed = px(listWidth);
    const int widest = px(captionLeft + captionWidth) - cmbTable1->x();
    const int fitted = std::clamp(cmbTable1->sizeHint().width(), designed, widest);
    cmbTable1->resize(cmbTable2->isHidden() ? fitted : designed, cmbTable1->height());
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
