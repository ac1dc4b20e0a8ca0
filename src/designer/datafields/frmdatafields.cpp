/*
 * Shows a tree of catalogue and special fields and toggles a field on the layout when its leaf is
 * chosen: a code already in the field list is removed with its box, another gets a new box and
 * record. Activating the window rebuilds the tree from the database, but an activation during a
 * click waits until the click is done. The layout's field list and the canvas's box array are
 * shared with the designer, and a record is tied to its box by number, so inserting and removing
 * must change both.
 */
#include "designer/datafields/frmdatafields.h"

#include "core/formplacement.h"
#include "db/database.h"
#include "designer/canvas/boxrecord.h"
#include "designer/canvas/canvasview.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/overlap.h"
#include "designer/canvas/windowcells.h"
#include "designer/datafields/datafieldlayout.h"
#include "designer/datafields/datafieldtree.h"
#include "gui/messages.h"
#include "model/calcfieldtwips.h"
#include "model/globals.h"
#include "runtime/error.h"
#include "runtime/palette.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace designer {

namespace {

const QString CannotLocateDatabase = QStringLiteral(
    "Cannot locate the database.  Select [Edit], [Report Options], and go to the [Database] "
    "folder.  Locate your Brindlewick database.");

// The item data slot for the node key, from which a click reads the field code.
constexpr int KeyRole = Qt::UserRole;

QColor paletteColour(int index)
{
    const rt::Rgb rgb = rt::qbColorRgb(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The three 13 x 13 node pictures: a closed and an open folder and a page.
QIcon nodeImage(const QString &key)
{
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    if (key == QLatin1String("Leaf")) {
        p.setBrush(Qt::white);
        p.drawRect(2, 0, 8, 12);
        p.drawLine(4, 3, 8, 3);
        p.drawLine(4, 6, 8, 6);
        p.drawLine(4, 9, 8, 9);
    } else {
        p.setBrush(QColor(255, 255, 128));
        p.drawRect(0, 3, 12, 8);
        p.drawRect(0, 1, 5, 2);
        // The open folder is the closed one with a flap painted over it.
        if (key == QLatin1String("Open")) {
            p.setBrush(QColor(255, 224, 96));
            const QPoint flap[] = {{2, 6}, {12, 6}, {10, 11}, {0, 11}};
            p.drawPolygon(flap, 4);
        }
    }
    return QIcon(pixmap);
}

// A group shows "Close", and "Open" while it is the selected node.
QIcon groupIcon(const std::map<QString, QIcon> &images)
{
    QIcon icon;
    icon.addPixmap(images.at(QStringLiteral("Close")).pixmap(13, 13), QIcon::Normal);
    icon.addPixmap(images.at(QStringLiteral("Open")).pixmap(13, 13), QIcon::Selected);
    return icon;
}

} // namespace

frmDataFields::frmDataFields(CanvasView &designer, model::Layout &layout, QWidget *parent)
    : QDialog(parent ? parent : &designer.viewOwner()), m_designer(designer), m_layout(layout)
{
    setObjectName(QStringLiteral("frmDataFields"));
    setWindowTitle(QStringLiteral("Insert/Remove Data Field"));
    setModal(true);
    buildControls();
    Form_Load();
}

void frmDataFields::buildControls()
{
    setFixedSize(gui::twipsToPixels(6810), gui::twipsToPixels(3285));
    // Form_Activate fetches these with at(), which throws for a missing key, so they are made
    // before the window can be activated.
    for (const char *key : {"Open", "Close", "Leaf"})
        ImageList1[QString::fromLatin1(key)] = nodeImage(QString::fromLatin1(key));

    SSTree1 = new QTreeWidget(this);
    SSTree1->setObjectName(QStringLiteral("SSTree1"));
    SSTree1->setGeometry(twipsRect(120, 120, 6615, 2655));
    SSTree1->setHeaderHidden(true);
    SSTree1->setColumnCount(1);
    SSTree1->setIconSize(QSize(13, 13));
    SSTree1->setRootIsDecorated(true);
    SSTree1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(SSTree1, &QTreeWidget::itemClicked, this, [this] { SSTree1_NodeClick(); });
    // The keyboard chooses a field as the mouse does.
    connect(SSTree1, &QTreeWidget::itemActivated, this, [this] { SSTree1_NodeClick(); });

    DoneCmd = new QPushButton(QStringLiteral("&Done"), this);
    DoneCmd->setObjectName(QStringLiteral("DoneCmd"));
    DoneCmd->setGeometry(twipsRect(5640, 2880, 1095, 300));
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps Return in the
    // tree from pressing Done.
    DoneCmd->setAutoDefault(false);
    connect(DoneCmd, &QPushButton::clicked, this, &frmDataFields::DoneCmd_Click);
}

bool frmDataFields::event(QEvent *event)
{
    // Activation also comes when the focus returns from a message box, so Form_Activate can run
    // many times for one dialog.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmDataFields::Form_Load()
{
    core::PositionForm(*this);
}

void frmDataFields::Form_Activate()
{
    // A message shown while a click is handled gives the focus back to the
    // dialog; the tree is rebuilt once that click is done, never under it.
    if (m_clicking) {
        m_activatePending = true;
        return;
    }
    std::shared_ptr<db::Database> database;
    try {
        database = openReportDatabase();
    } catch (const rt::RuntimeError &) {
        gui::MsgBox(CannotLocateDatabase, gui::vbOKOnly);
        // A database that does not open ends the dialog, whereas a failed catalogue query below
        // only leaves the groups of tables out.
        close();
        return;
    }
    std::vector<CatalogueTreeRow> rows;
    try {
        rows = readCatalogueTreeRows(*database);
    } catch (const rt::RuntimeError &) {
        // A database without its catalogue still offers the special fields.
        rows.clear();
    }
    const FieldTree tree = buildFieldTree(rows);
    // Deletes the old items, so no item pointer may be kept across a rebuild.
    SSTree1->clear();
    std::map<QString, QTreeWidgetItem *> items;
    const QIcon group = groupIcon(ImageList1);
    // A parent comes before its children in the node list, because the tree refuses a node whose
    // parent is not there yet; items.at can therefore rely on finding it.
    for (const FieldTreeNode &node : tree.nodes()) {
        QTreeWidgetItem *item = node.parentKey.isEmpty()
                                    ? new QTreeWidgetItem(SSTree1)
                                    : new QTreeWidgetItem(items.at(node.parentKey));
        item->setText(0, node.text);
        item->setData(0, KeyRole, node.key);
        item->setIcon(0, node.image == TreeImage::Group ? group
                                                        : ImageList1.at(QStringLiteral("Leaf")));
        items[node.key] = item;
    }
    SSTree1->collapseAll();
}

std::int16_t frmDataFields::selectedCode() const
{
    const QTreeWidgetItem *item = SSTree1->currentItem();
    // A node with children is a group and gives 0, so clicking it changes nothing; the leaf C9004
    // gives 9004.
    if (!item || item->childCount() > 0)
        return 0;
    return fieldCodeOfKey(item->data(0, KeyRole).toString());
}

bool frmDataFields::selectNode(const QString &key)
{
    // The iterator visits children as well as top-level nodes. Making an item current does not
    // count as a click, so no field is inserted or removed.
    for (QTreeWidgetItemIterator it(SSTree1); *it; ++it) {
        if ((*it)->data(0, KeyRole).toString() == key) {
            SSTree1->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

void frmDataFields::SSTree1_NodeClick()
{
    const std::int16_t code = selectedCode();
    if (code < 1)
        return;
    // A message box shown from here on reactivates the dialog, and rebuilding the tree at that
    // moment would delete the item whose text insertField reads.
    m_clicking = true;
    const int position = firstPositionOfCode(m_layout.ReportFields, code);
    if (position > 0)
        removeField(position);
    else
        insertField(code);
    m_clicking = false;
    if (m_activatePending) {
        m_activatePending = false;
        Form_Activate();
    }
}

void frmDataFields::removeField(int position)
{
    // Numbers below 1 are left alone: 0 is the template, which Unload refuses.
    const std::int16_t box = m_layout.ReportFields.Item(position).Index;
    if (box < 1)
        return;
    // A record whose box is gone is removed all the same.
    if (m_designer.Pic().exists(box))
        m_designer.Pic().Unload(box);
    m_layout.ReportFields.Remove(position);
}

void frmDataFields::insertField(std::int16_t code)
{
    model::collFields &fields = m_layout.ReportFields;
    FieldBoxArray &pic = m_designer.Pic();
    // A box still loaded without a record keeps its number.
    const std::int16_t n =
        lowestFreeBoxNumber(fields, [&pic](int number) { return pic.exists(number); });

    QString text;
    std::int16_t length = 0;
    QString mask;
    // Codes from 9000 up take length and mask from the built-in table and need no database; lower
    // ones are read from their catalogue row.
    if (code >= 9000) {
        const SpecialField special = specialFieldFor(code);
        text = SSTree1->currentItem()->text(0);
        length = special.length;
        mask = special.mask;
    } else {
        // The returns in this branch leave nothing to undo, since the box is loaded only once the
        // field's values are known.
        CatalogueFieldValues values;
        try {
            if (!readCatalogueField(*openReportDatabase(), code, values))
                return;
        } catch (const rt::RuntimeError &) {
            gui::MsgBox(CannotLocateDatabase, gui::vbOKOnly);
            return;
        }
        text = values.text;
        length = values.length;
        mask = values.mask;
    }

    // A loaded box starts hidden with the template's 11.25 point font. The settings below bring it
    // to the 8 point font and the colours 0 and 15 that newDataFieldRecord stores, and they must
    // come before the text is measured.
    FieldBox &box = pic.Load(n);
    box.show();
    box.setFontName(QStringLiteral("Times New Roman"));
    box.setFontSize(8);
    box.setFontUnderline(false);
    box.setFontBold(false);
    box.setFontItalic(false);
    box.setForeColor(paletteColour(0));
    box.setBackColor(paletteColour(15));
    // As wide as the field's length in X's, rounded up to whole columns: 7.3 becomes 8 and 7 stays
    // 7.
    const float width = wholeCells(box.TextWidth(QString(length, QLatin1Char('X'))));
    const float height = box.TextHeight(QStringLiteral("X")) > model::GridScaleX ? 2 : 1;

    std::optional<BoxGeometry> after;
    if (fields.Count() > 0) {
        // The list counts from 1, so Count is the last position. If that record's box is not
        // loaded, the new box is placed as if it were the first.
        const std::int16_t last = fields.Item(fields.Count()).Index;
        if (pic.exists(last)) {
            const FieldBox &o = pic.Item(last);
            after = BoxGeometry{o.Left(), o.Top(), o.Width(), o.Height()};
        }
    }
    const CanvasSpan span{m_designer.canvasScaleWidth(), m_designer.hScrollValue(),
                          m_designer.hScrollMax()};
    // This looks only at the last record's box; resolveNewBoxOverlap then checks the other placed
    // boxes and may move the new one again.
    const BoxGeometry place = placeNewBox(after, width, height, span);
    box.Move(place.left, place.top, width, height);
    resolveNewBoxOverlap(m_designer, fields, box);

    // Boxes stand at window positions and records hold page positions, so the scroll is added
    // back: window column 5 with a scroll value of 30 is stored as 35. It is read after the
    // overlap step, which may have moved the box.
    const float pageLeft = box.Left() + float(m_designer.hScrollValue());
    const float pageTop = box.Top() + float(m_designer.vScrollValue());
    box.Print(text);
    fields.Add(newDataFieldRecord(fields, code, text, length, mask, n, pageLeft, pageTop));
    try {
        // The new record starts with twip extents of 0; they are computed once the box has its
        // final size.
        model::CalcFieldTwips(fields.Item(fields.Count()), m_designer.boxSizes());
    } catch (const rt::RuntimeError &) {
        // Extents beyond the twip range: the report run computes them again.
    }
}

std::shared_ptr<db::Database> frmDataFields::openReportDatabase() const
{
    // The path is read from the layout at each call and the dialog keeps no database of its own.
    // Both callers turn a runtime error from here into the message about locating the database.
    return db::Database::open(m_layout.ReportOptions.DatabasePath[1]);
}

void frmDataFields::DoneCmd_Click()
{
    close();
}

void resolveNewBoxOverlap(CanvasView &designer, const model::collFields &fields, FieldBox &box)
{
    // The box has no record yet, so it meets only the boxes already placed.
    const std::vector<BoxRect> others = otherBoxes(fields, designer.Pic(), box.Index());
    // The limit is a page column and the first column a window one: scale width 80, scroll maximum
    // 40 and scroll value 10 give 120 and -10.
    const PageAcross page{designer.canvasScaleWidth() + float(designer.hScrollMax()),
                          -float(designer.hScrollValue()), float(model::GridScaleX),
                          float(model::GridScaleY)};
    // The message appears once for each wrap, while the box still stands at its first place; only
    // the final position is applied to it.
    const BoxRect moved =
        resolveBoxOverlap({box.Left(), box.Top(), box.Width(), box.Height()}, others, page, [] {
            gui::MsgBox(QStringLiteral("Moving to next line"), gui::vbOKOnly);
        });
    box.setLeft(moved.left);
    box.setTop(moved.top);
}

void ShowDataFields(CanvasView &designer, model::Layout &layout)
{
    // exec returns once the dialog is closed, so the references it holds need to last only for
    // this call.
    frmDataFields dialog(designer, layout);
    dialog.exec();
}

} // namespace designer
