#include "designer/textfields/frmtextfields.h"

#include "core/formplacement.h"
#include "designer/canvas/boxappearance.h"
#include "designer/canvas/canvasview.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/windowcells.h"
#include "designer/textfields/textplacement.h"
#include "gui/messages.h"
#include "model/globals.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace designer {

namespace {

const QString BlankText =
    QStringLiteral("You cannot save a text that is blank.  If you want to delete an existing "
                   "text, you should use the delete button.");

QPushButton *stripButton(QWidget *strip, const QString &name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, strip);
    button->setObjectName(name);
    button->setGeometry(twipsRect(left, 60, 660, 300));
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter in the text line
    // would then click one of them.
    button->setAutoDefault(false);
    return button;
}

BoxRect rectOf(const FieldBox &box)
{
    return {box.Left(), box.Top(), box.Width(), box.Height()};
}

} // namespace

// The designer and the fields are held by reference, so both must outlive the dialog. Without a
// parent it opens over the window that owns the canvas.
frmTextFields::frmTextFields(CanvasView &designer, model::collFields &fields, QWidget *parent)
    : QDialog(parent ? parent : &designer.viewOwner()), m_designer(designer), m_fields(fields)
{
    setObjectName(QStringLiteral("frmTextFields"));
    setWindowTitle(QStringLiteral("Insert/Remove Text Fields"));
    setModal(true);
    buildControls();
    Form_Load();
}

void frmTextFields::buildControls()
{
    setFixedSize(gui::twipsToPixels(5985), gui::twipsToPixels(3705));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(120, 120, 5715, 1815));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setSortingEnabled(false);

    P[1] = new QLabel(QStringLiteral("Text"), this);
    P[1]->setObjectName(QStringLiteral("P(1)"));
    P[1]->setGeometry(twipsRect(120, 2040, 615, 375));

    Text = new QLineEdit(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setGeometry(twipsRect(720, 2040, 5115, 315));
    // The limit also holds for text set from code, so Edit offers at most 60 characters. It keeps
    // the length well within the record's 16-bit Length.
    Text->setMaxLength(60);

    F = new QFrame(this);
    F->setObjectName(QStringLiteral("F"));
    F->setFrameStyle(QFrame::Box | QFrame::Sunken);
    F->setGeometry(twipsRect(120, 2400, 5775, 735));
    // Both options share the frame as parent, which makes them exclusive: checking one in code
    // unchecks the other.
    Opt[0] = new QRadioButton(QStringLiteral("Page Heading Text"), F);
    Opt[0]->setObjectName(QStringLiteral("Opt(0)"));
    Opt[0]->setGeometry(twipsRect(120, 60, 3000, 300));
    Opt[1] = new QRadioButton(QStringLiteral("Normal Text"), F);
    Opt[1]->setObjectName(QStringLiteral("Opt(1)"));
    Opt[1]->setGeometry(twipsRect(120, 375, 3000, 300));

    Panel3D1 = new QFrame(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setGeometry(twipsRect(0, 3225, 5985, 480));
    // The buttons are 660 twips wide and start 720 apart, which leaves a gap of 60: New ends at
    // 2940 and Edit starts at 3000.
    NewCmd = stripButton(Panel3D1, QStringLiteral("NewCmd"), QStringLiteral("New"), 2280);
    EditCmd = stripButton(Panel3D1, QStringLiteral("EditCmd"), QStringLiteral("Edit"), 3000);
    DelCmd = stripButton(Panel3D1, QStringLiteral("DelCmd"), QStringLiteral("Delete"), 3720);
    AddCmd = stripButton(Panel3D1, QStringLiteral("AddCmd"), QStringLiteral("Add"), 4440);
    XitCmd = stripButton(Panel3D1, QStringLiteral("XitCmd"), QStringLiteral("Exit"), 5160);
    connect(NewCmd, &QPushButton::clicked, this, &frmTextFields::NewCmd_Click);
    connect(EditCmd, &QPushButton::clicked, this, &frmTextFields::EditCmd_Click);
    connect(DelCmd, &QPushButton::clicked, this, &frmTextFields::DelCmd_Click);
    connect(AddCmd, &QPushButton::clicked, this, &frmTextFields::AddCmd_Click);
    connect(XitCmd, &QPushButton::clicked, this, &frmTextFields::XitCmd_Click);
}

bool frmTextFields::event(QEvent *event)
{
    // Qt activates the dialog again after each message box; the working copy
    // is built once per showing, or the texts added since would be lost while
    // their boxes stay on the canvas.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        Form_Activate();
    }
    // Hiding ends the showing, so the next one builds a fresh copy from the fields.
    if (event->type() == QEvent::Hide)
        m_activated = false;
    return QDialog::event(event);
}

void frmTextFields::Form_Load()
{
    core::PositionForm(*this);
}

void frmTextFields::Form_Activate()
{
    // The copy comes first, since the list is filled from it. Add stays off until New or Edit
    // starts an entry.
    LoadTextItems();
    FillTextList();
    AddCmd->setEnabled(false);
}

void frmTextFields::LoadTextItems()
{
    m_textItems = copyTextRecords(m_fields);
}

void frmTextFields::FillTextList()
{
    List1->hide();
    List1->clear();
    for (const model::clssFields &item : m_textItems)
        List1->addItem(item.Text);
    // No row is left chosen, so selectedPosition() gives 0 until the user picks one.
    List1->setCurrentRow(-1);
    List1->show();
    // This switches the two buttons off but not on again; setButtons(true) does that after a text
    // is added or changed.
    if (m_textItems.Count() < 1) {
        DelCmd->setEnabled(false);
        EditCmd->setEnabled(false);
    }
}

void frmTextFields::SaveTextItems()
{
    writeTextsBack(m_fields, m_textItems);
}

TextKind frmTextFields::chosenKind() const
{
    // With neither option checked, the kind is Normal.
    return Opt[0]->isChecked() ? TextKind::PageHeading : TextKind::Normal;
}

int frmTextFields::selectedPosition() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return 0;
    // Rows count from 0 and records from 1, so row 0 is record 1. The two match because the list
    // is filled in record order and not sorted.
    const int position = List1->row(selected.first()) + 1;
    return position <= m_textItems.Count() ? position : 0;
}

// Switches between browsing the list and entering a text: Add is enabled exactly when the other
// three are not.
void frmTextFields::setButtons(bool browsing)
{
    NewCmd->setEnabled(browsing);
    EditCmd->setEnabled(browsing);
    DelCmd->setEnabled(browsing);
    AddCmd->setEnabled(!browsing);
}

void frmTextFields::NewCmd_Click()
{
    // Nothing is created yet; the box and the record come with Add.
    m_editMode = Entering;
    Text->clear();
    Opt[1]->setChecked(true);
    Text->setFocus();
    setButtons(false);
}

void frmTextFields::EditCmd_Click()
{
    const int p = selectedPosition();
    if (p == 0)
        return;
    const model::clssFields &item = m_textItems.Item(p);
    // The position is not kept. AddCmd_Click() looks the selected row up again, so the row must
    // stay selected until then.
    m_editMode = Changing;
    Text->setText(editableText(item));
    Opt[textKindOf(item) == TextKind::PageHeading ? 0 : 1]->setChecked(true);
    setButtons(false);
}

void frmTextFields::AddCmd_Click()
{
    const QString text = Text->text();
    if (text.isEmpty()) {
        gui::MsgBox(BlankText, gui::vbOKOnly);
        AddCmd->setEnabled(false);
        NewCmd->setEnabled(true);
        // A refused text ends the entry and the buttons return to browsing, but Edit and Delete
        // come back only if there is a text to work on.
        if (m_textItems.Count() >= 1) {
            EditCmd->setEnabled(true);
            DelCmd->setEnabled(true);
        }
        return;
    }
    if (m_editMode == Entering) {
        addNewText(text, chosenKind());
    } else {
        // A changed text needs a row chosen; without one "Add" stays offered.
        const int p = selectedPosition();
        if (p == 0)
            return;
        changeTextAt(p, text, chosenKind());
    }
    setButtons(true);
    FillTextList();
}

void frmTextFields::addNewText(const QString &text, TextKind kind)
{
    const model::collFields &fields = m_fields;
    FieldBoxArray &pic = m_designer.Pic();
    const std::int16_t n =
        newTextBoxNumber(m_textItems, fields, [&pic](int number) { return pic.exists(number); });

    FieldBox &box = pic.Load(n);
    box.show();
    box.setFontName(QStringLiteral("Times New Roman"));
    box.setFontSize(9);
    box.setForeColor(paletteColour(textForeColour(kind)));
    box.setBackColor(paletteColour(15));
    box.setFontUnderline(false);
    box.setFontBold(true);
    box.setFontItalic(false);

    // The last record in list order, not the rightmost or lowest box.
    std::optional<BoxRect> reference;
    const model::collFields &last = fields.Count() > 0 ? fields : m_textItems;
    if (last.Count() > 0 && pic.exists(last.Item(last.Count()).Index))
        reference = rectOf(pic.Item(last.Item(last.Count()).Index));

    const QString xs(text.size(), QLatin1Char('X'));
    const float width = textBoxWidth(box.TextWidth(xs));
    const float height = newTextHeight(box.TextHeight(QStringLiteral("X")), box.TextHeight(text));
    const TextCanvas canvas{m_designer.canvasScaleWidth(), m_designer.hScrollValue(),
                            m_designer.hScrollMax(), m_designer.vScrollValue()};
    const BoxRect first = placeNewText(reference, width, height, canvas);
    box.Move(first.left, first.top, first.width, first.height);
    box.Print(text);

    std::vector<BoxRect> others = otherBoxes(fields, pic, n);
    const std::vector<BoxRect> texts = otherBoxes(m_textItems, pic, n);
    others.insert(others.end(), texts.begin(), texts.end());
    const BoxRect placed = resolveBoxOverlap(first, others, canvas.across());
    box.setLeft(placed.left);
    box.setTop(placed.top);

    m_textItems.Add(newTextRecord(fields.Count(), text, kind, n,
                                  float(canvas.hScrollValue) + placed.left,
                                  float(canvas.vScrollValue) + placed.top));
}

void frmTextFields::changeTextAt(int position, const QString &text, TextKind kind)
{
    model::clssFields &item = m_textItems.Item(position);
    changeText(item, text, kind);
    // A text whose box is gone keeps its changed record all the same.
    if (!m_designer.Pic().exists(item.Index))
        return;
    FieldBox &box = m_designer.Pic().Item(item.Index);
    box.setForeColor(paletteColour(item.FontForeColor));
    box.Cls();
    box.setWidth(textBoxWidth(box.TextWidth(QString(item.Length, QLatin1Char('X')))));
    box.Print(text);
}

void frmTextFields::DelCmd_Click()
{
    const int p = selectedPosition();
    if (p == 0)
        return;
    // The number is copied while the record still exists; Remove() below takes the record away.
    const std::int16_t b = m_textItems.Item(p).Index;
    // A record whose box is gone is removed all the same.
    if (b >= 1 && m_designer.Pic().exists(b))
        m_designer.Pic().Unload(b);
    m_textItems.Remove(p);
    // Written back at once, so the layout does not keep a record whose box has just been unloaded.
    SaveTextItems();
    FillTextList();
}

void frmTextFields::XitCmd_Click()
{
    accept();
}

void frmTextFields::done(int result)
{
    // QDialog::done() hides the dialog, which resets m_activated but leaves the copy intact for
    // saving. Exit and Escape both pass through here, so Escape discards nothing. Slots connected
    // to finished() run before the fields are updated.
    QDialog::done(result);
    SaveTextItems();
}

void ShowTextFields(CanvasView &designer, model::collFields &fields)
{
    frmTextFields dialog(designer, fields);
    dialog.exec();
}

} // namespace designer
