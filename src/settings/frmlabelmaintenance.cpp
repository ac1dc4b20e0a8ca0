/*
 * Runs a modal dialog whose boxes mirror the texts held by a LabelMaintenance object. A click on a
 * button other than Exit goes through run, which copies the boxes into that object, calls one of
 * its steps and copies texts and button states back. ShowLabelMaintenance builds the dialog, calls
 * Form_Load to open the database and enters the event loop only when that worked; the first show
 * event then queues the activate step. Closing goes through done, which unloads the object before
 * the dialog ends.
 */
#include "settings/frmlabelmaintenance.h"

#include "core/formplacement.h"
#include "model/globals.h"
#include "settings/labelpapersizes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace settings {

namespace {
// Both limits count characters and hold for typing; showBoxes raises them for a longer stored
// text.
constexpr int kDescriptionLength = 50;
constexpr int kNumberLength = 5;

// Captions of the number boxes as the dialog shows them ("Left Margin" has
// no colon).
constexpr const char *kBoxCaptions[labelNumberBoxCount] = {
    "Labels Across:", "Labels Down:", "Label Height:",   "Label Width:",
    "Top Margin:",    "Left Margin",  "Horizontal Gap:", "Vertical Gap:",
};

// Gives the typing limit for an index into Custom: 50 for BoxDescription, 5 for the others, so
// 12.25 just fits.
int boxLength(int box)
{
    return box == BoxDescription ? kDescriptionLength : kNumberLength;
}

QPushButton *makeButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Enter moves between boxes; it must never press a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

// The controls must exist before the tab order is set and the paper names are added; showBoxes
// comes last because it writes to boxes, combo and buttons alike.
frmLabelMaintenance::frmLabelMaintenance(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLabelMaintenance"));
    setWindowTitle(QStringLiteral("Add/Edit/Delete Label Styles"));
    setModal(true);
    buildControls();
    setKeyboardOrder();
    cmbPaperSize->addItems(paperSizeNames());
    // Filling an empty combo box makes its first item current, so that choice is taken back here.
    cmbPaperSize->setCurrentIndex(-1);
    cmbPaperSize->setEditText(QString());
    showBoxes();
}

// Covers the path on which done never runs, as when Form_Load fails and exec is not reached. After
// a normal close this is a second unload, so unload has to bear being called twice.
frmLabelMaintenance::~frmLabelMaintenance()
{
    m_logic.unload();
}

void frmLabelMaintenance::buildControls()
{
    for (int box = 0; box < labelBoxCount; ++box) {
        Custom[box] = new QLineEdit(this);
        Custom[box]->setObjectName(QStringLiteral("Custom(%1)").arg(box));
        Custom[box]->setMaxLength(boxLength(box));
        Custom[box]->installEventFilter(this);
    }
    cmbPaperSize = new QComboBox(this);
    cmbPaperSize->setObjectName(QStringLiteral("cmbPaperSize"));
    cmbPaperSize->setEditable(true);
    // A paper name typed by hand stays in the edit field and is not added to the list.
    cmbPaperSize->setInsertPolicy(QComboBox::NoInsert);
    cmbPaperSize->installEventFilter(this);
    // An editable combo box works through an inner line edit, so both get the filter and
    // eventFilter treats them alike.
    cmbPaperSize->lineEdit()->installEventFilter(this);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Label Description:"), this), 0, 0);
    fields->addWidget(Custom[BoxDescription], 0, 1, 1, 3);
    for (int box = 0; box < labelNumberBoxCount; ++box) {
        // Two boxes share a row, each with its caption on the left: box 5 gives row 1 + 5 / 2 = 3
        // and column (5 % 2) * 2 = 2, so its caption stands in column 2 and its edit box in column
        // 3.
        const int row = 1 + box / 2;
        const int column = (box % 2) * 2;
        auto *caption = new QLabel(QString::fromLatin1(kBoxCaptions[box]), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(caption, row, column);
        fields->addWidget(Custom[box], row, column + 1);
    }
    fields->addWidget(new QLabel(QStringLiteral("Paper Size:"), this), 5, 0);
    fields->addWidget(cmbPaperSize, 5, 1, 1, 3);

    cmdNext = makeButton(QStringLiteral("<<Next"), this);
    cmdPrev = makeButton(QStringLiteral("Prev>>"), this);
    cmdAdd = makeButton(QStringLiteral("Add"), this);
    cmdUpdate = makeButton(QStringLiteral("Update"), this);
    cmdDelete = makeButton(QStringLiteral("Delete"), this);
    cmdSave = makeButton(QStringLiteral("Save"), this);
    cmdExit = makeButton(QStringLiteral("Exit"), this);
    auto *bar = new QHBoxLayout;
    for (QPushButton *button : {cmdNext, cmdPrev, cmdAdd, cmdUpdate, cmdDelete, cmdSave, cmdExit})
        bar->addWidget(button);

    connect(cmdNext, &QPushButton::clicked, this, &frmLabelMaintenance::cmdNext_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmLabelMaintenance::cmdPrev_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLabelMaintenance::cmdAdd_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmLabelMaintenance::cmdUpdate_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLabelMaintenance::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmLabelMaintenance::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLabelMaintenance::cmdExit_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(bar);
    setFixedSize(sizeHint().expandedTo(QSize(460, 250)));
}

// Links neighbours in pairs, since setTabOrder takes two widgets at a time. eventFilter steps
// along the same chain, so this order decides where Enter and the arrows lead as well as Tab.
void frmLabelMaintenance::setKeyboardOrder()
{
    QList<QWidget *> order{Custom[BoxDescription]};
    for (int box = 0; box < labelNumberBoxCount; ++box)
        order << Custom[box];
    order << cmbPaperSize << cmdNext << cmdPrev << cmdSave << cmdExit << cmdDelete << cmdUpdate
          << cmdAdd;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frmLabelMaintenance::Form_Load()
{
    core::PositionForm(*this, -1, -1, -1, -1, true, true);
    const bool opened = m_logic.load(model::CurrentLayout.ReportOptions.DatabasePath[1]);
    // The boxes are refreshed whether or not load succeeded; the result tells the caller whether
    // to show the dialog.
    showBoxes();
    return opened;
}

void frmLabelMaintenance::Form_Activate()
{
    // Set here too, so that a call made before the dialog is shown keeps showEvent from running
    // the activate step again.
    m_activated = true;
    run(&LabelMaintenance::activate);
}

void frmLabelMaintenance::readBoxes()
{
    for (int box = 0; box < labelBoxCount; ++box)
        m_logic.boxes.Custom[box] = Custom[box]->text();
    m_logic.boxes.paperText = cmbPaperSize->currentText();
}

void frmLabelMaintenance::showBoxes()
{
    for (int box = 0; box < labelBoxCount; ++box) {
        const QString &text = m_logic.boxes.Custom[box];
        // The length limits are for typing: a stored value longer than the
        // limit (0.1875) is shown whole, so saving it back loses no digits.
        Custom[box]->setMaxLength(std::max<int>(boxLength(box), text.size()));
        // The limit is set before the text because setText cuts to the current limit. Equal text
        // is left alone, as setText would move the cursor to the end and drop the undo history.
        if (Custom[box]->text() != text)
            Custom[box]->setText(text);
    }
    const QString &paper = m_logic.boxes.paperText;
    if (cmbPaperSize->currentText() != paper) {
        // A text that is not in the list gives index -1, which empties the edit field; setEditText
        // then writes it in, so an unlisted size shows too.
        cmbPaperSize->setCurrentIndex(cmbPaperSize->findText(paper, Qt::MatchExactly));
        cmbPaperSize->setEditText(paper);
    }
    cmdAdd->setEnabled(m_logic.addEnabled());
    cmdUpdate->setEnabled(m_logic.updateEnabled());
    cmdDelete->setEnabled(m_logic.deleteEnabled());
    cmdSave->setEnabled(m_logic.saveEnabled());
}

// Keeps the order read, step, show the same for each caller. Without the read, showBoxes would
// overwrite what was just typed with the older texts.
void frmLabelMaintenance::run(void (LabelMaintenance::*step)())
{
    readBoxes();
    (m_logic.*step)();
    showBoxes();
}

void frmLabelMaintenance::cmdNext_Click()
{
    run(&LabelMaintenance::next);
}
void frmLabelMaintenance::cmdPrev_Click()
{
    run(&LabelMaintenance::previous);
}
void frmLabelMaintenance::cmdAdd_Click()
{
    run(&LabelMaintenance::add);
}
void frmLabelMaintenance::cmdUpdate_Click()
{
    run(&LabelMaintenance::update);
}
void frmLabelMaintenance::cmdDelete_Click()
{
    run(&LabelMaintenance::remove);
}

void frmLabelMaintenance::cmdSave_Click()
{
    run(&LabelMaintenance::save);
    // refusedBox is used as an index into Custom, and a negative value means that no box was
    // turned down. The selection is made after run, because a setText in showBoxes would clear it.
    if (m_logic.refusedBox() >= 0) {
        Custom[m_logic.refusedBox()]->setFocus();
        Custom[m_logic.refusedBox()]->selectAll();
    }
}

void frmLabelMaintenance::cmdExit_Click()
{
    close();
}

void frmLabelMaintenance::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window is up, so an empty table's message stands over it.
    if (!m_activated) {
        // Set before the timer fires, so that another show event in between queues nothing.
        m_activated = true;
        // The zero timer fires once control is back in the event loop, and with this dialog as its
        // context it is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { run(&LabelMaintenance::activate); });
    }
}

void frmLabelMaintenance::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button: Esc does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmLabelMaintenance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool inCombo = watched == cmbPaperSize || watched == cmbPaperSize->lineEdit();
    // Enter, and in the boxes the arrows, step through the controls; the
    // combo keeps its arrows for picking a paper size.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (!inCombo && key == Qt::Key_Down)) {
        // Returning true swallows the key, so it moves the focus and does nothing else in the box
        // or the dialog.
        focusNextPrevChild(true);
        return true;
    }
    if (!inCombo && key == Qt::Key_Up) {
        focusNextPrevChild(false);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLabelMaintenance::done(int result)
{
    // Unloading: nothing typed since the last Save is kept, and the
    // connection goes with the dialog.
    m_logic.unload();
    QDialog::done(result);
}

void ShowLabelMaintenance(QWidget *owner)
{
    frmLabelMaintenance dialog(owner);
    if (!dialog.Form_Load())
        return;
    dialog.exec();
}

} // namespace settings
