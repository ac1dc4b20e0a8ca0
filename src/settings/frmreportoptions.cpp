/*
 * Shows the report options on five tabs and hands them to saveControls on Save. The data travels
 * as one ReportOptionsControls value: Form_Load builds it from the options and showControls
 * spreads it over the widgets, while controls gathers it again for saving and for the output
 * rules. The tabs are linked by events: the first path box decides which styles lstLabels offers,
 * a chosen style fills the Custom boxes and the paper size and greys some output kinds, and a
 * chosen output kind settles the Courier box. Form_Load has to run before exec, since the first
 * show event reads the path it put in place.
 */
#include "settings/frmreportoptions.h"

#include "core/formplacement.h"
#include "core/keyfilters.h"
#include "gui/messages.h"
#include "model/globals.h"
#include "runtime/error.h"
#include "settings/frmlabelmaintenance.h"
#include "settings/labelstylelist.h"
#include "settings/paperbuttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace settings {

namespace {
// These are page indexes of SSTab1, so their order must match the addTab calls in the constructor;
// showRefusal relies on them to open the right page.
enum Tab { TabOutput, TabGrouping, TabDatabase, TabPaper, TabLabels };

// Characters a geometry box accepts while typing; setCustomText raises the limit for a longer
// stored value.
constexpr int kCustomLength = 5;

const QString kCourierCaption = QStringLiteral(
    "When displaying to screen use 'Courier New' font.  If you select this option you will "
    "loose your font settings when displaying to the screen.  If you do not select this "
    "option, then you will retain your fonts.   However, if you print to the printer from "
    "display to screen your print out may run over the edge of the paper.");

// The output options top to bottom; the Courier box stands after the screen.
struct OutputOption {
    // Serves both as the index into RptOpt and as the button's id in m_outputGroup, so the rows
    // can stand in any order on screen: 9 and 10 come right after 4. Each kind from 0 to 10 must
    // appear once, because other methods walk RptOpt by number.
    int kind;
    const char *caption;
};
constexpr OutputOption kOutputOptions[outputKindCount] = {
    {0, "Print Report to Printer"},           {1, "Display Report to Screen"},
    {2, "Save Report to File (TXT)"},         {3, "Rich Text File (RTF)"},
    {4, "Offload Merge File (CSV)"},          {9, "Word for Windows Mail Merge (DOC)"},
    {10, "WordPerfect Mail Merge (DOC)"},     {5, "Microsoft Access 1.0 Format (MDB)"},
    {6, "Microsoft Access 1.1 Format (MDB)"}, {7, "Microsoft Access 2.0/2.5 Format(MDB)"},
    {8, "Microsoft Access 3.0 Format(MDB)"},
};

constexpr const char *kJoinCaptions[joinKindCount] = {
    "Contained in both tables", "Contained in 1st tables", "Contained in 2nd tables"};

constexpr const char *kCustomCaptions[geometryBoxCount] = {
    "Labels Across:", "Labels Down:", "Label Height:",   "Label Width:",
    "Top Margin:",    "Left Margin",  "Horizontal Gap:", "Vertical Gap:",
};

QPushButton *makeButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // No default button: Enter must never save or close the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    // 700 x 300 twips as designed, wider only when the caption needs it.
    button->setFixedSize(
        button->sizeHint().expandedTo(QSize(47, 20)).boundedTo(QSize(QWIDGETSIZE_MAX, 24)));
    // The fixed size is at least 47 x 20 pixels; a wider caption widens the button, while its
    // height stops at 24.
    return button;
}

// The designed form is dense: pages and frames keep small margins and
// spacing, so that the captions of this platform's fonts fit at the designed
// size or close to it.
template <typename Layout> Layout *compact(Layout *layout, int spacing = 2)
{
    layout->setContentsMargins(6, 4, 6, 4);
    // On a grid this sets the horizontal and vertical spacing together, so a caller that wants
    // another horizontal gap has to set it after this call.
    layout->setSpacing(spacing);
    return layout;
}

QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// Turns the state into 0 clear, 1 ticked, 2 greyed. A plain cast would not do, since Qt numbers
// the greyed state 1 and the ticked one 2.
int checkValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        break;
    }
    return 2;
}

// A greyed box is shown by code only; the user's clicks go between clear and
// ticked, as they always did.
void setCheckValue(QCheckBox *box, int value)
{
    // Any value other than 0 and 2 shows as ticked, so a -1 would be read back by checkValue as 1.
    box->setCheckState(value == 2 ? Qt::PartiallyChecked
                                  : (value == 0 ? Qt::Unchecked : Qt::Checked));
    // Setting the greyed state switches the box to three states by itself; the other values switch
    // that off again, or clicks would pass through grey.
    if (value != 2)
        box->setTristate(false);
}

std::optional<int> checkedIdOf(const QButtonGroup *group)
{
    // checkedId gives -1 when no button of the group is checked. The ids handed out here are
    // option kinds, join numbers and paper codes, and an empty result keeps "nothing chosen" apart
    // from id 0.
    const int id = group->checkedId();
    return id == -1 ? std::nullopt : std::optional<int>(id);
}
} // namespace

frmReportOptions::frmReportOptions(model::ReportOptionsRecord &options, QWidget *owner)
    : QDialog(owner), m_options(options)
{
    setObjectName(QStringLiteral("frmReportOptions"));
    setWindowTitle(QStringLiteral("Custom Report Options"));
    setModal(true);
    // cmdLabels_Click calls the styles dialog through this member, so another function can be put
    // in its place without changing the click handler.
    showLabelStyles = [](QWidget *dialogOwner) { ShowLabelMaintenance(dialogOwner); };

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages are created without a parent; addTab gives each one to the tab widget, which then
    // owns it.
    SSTab1->addTab(buildOutputTab(), QStringLiteral("Output Type"));
    SSTab1->addTab(buildGroupingTab(), QStringLiteral("Grouping"));
    SSTab1->addTab(buildDatabaseTab(), QStringLiteral("Database"));
    SSTab1->addTab(buildPaperTab(), QStringLiteral("Paper Size"));
    SSTab1->addTab(buildLabelTab(), QStringLiteral("Label Type"));
    SSTab1->setCurrentIndex(TabOutput);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->setSpacing(0);
    layout->addWidget(SSTab1);
    layout->addWidget(buildButtonBar());

    // Connected only after the pages are built: the default selections made while building would
    // otherwise call RptOpt_Click, and controls would read widgets that do not exist yet.
    connectEvents();
    setKeyboardOrder();
    // 6855 x 5040 twips at 15 twips a pixel, larger only where the captions
    // cannot fit otherwise.
    resize(minimumSizeHint().expandedTo(QSize(457, 336)));
}

QWidget *frmReportOptions::buildOutputTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picContainer(0)"));
    auto *column = compact(new QVBoxLayout(page), 0);
    m_outputGroup = new QButtonGroup(this);
    for (const OutputOption &option : kOutputOptions) {
        auto *button = new QRadioButton(QString::fromLatin1(option.caption), page);
        button->setObjectName(QStringLiteral("RptOpt(%1)").arg(option.kind));
        RptOpt[option.kind] = button;
        // Rows as close as the designed 240 twips allow, leaving the
        // Courier caption the lines it needs.
        button->setFixedHeight(button->fontMetrics().height() + 3);
        // The kind is passed as the id, so checkedId and idToggled give the stored kind directly
        // and not the position on the page.
        m_outputGroup->addButton(button, option.kind);
        column->addWidget(button);
        // Only the screen option is followed by the Courier row; for the others the loop goes on
        // to the next button.
        if (option.kind != model::OutputScreen)
            continue;
        // A check box's own caption cannot wrap: the caption is a label
        // beside it that ticks it when clicked.
        chkDisplayOption = new QCheckBox(page);
        chkDisplayOption->setObjectName(QStringLiteral("chkDisplayOption"));
        chkDisplayOption->setAccessibleName(kCourierCaption);
        lblDisplayOption = new QLabel(kCourierCaption, page);
        lblDisplayOption->setWordWrap(true);
        // A label has no click signal, so eventFilter watches it for the mouse release.
        lblDisplayOption->installEventFilter(this);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 0, 0);
        row->addWidget(chkDisplayOption, 0, Qt::AlignTop);
        row->addWidget(lblDisplayOption, 1);
        column->addLayout(row);
    }
    column->addStretch();
    // The design selection: a stored kind without a button keeps it.
    RptOpt[model::OutputPrinter]->setChecked(true);
    // No event is connected yet, so the disabled state that goes with the printer default is set
    // by hand, on the box and its caption alike.
    chkDisplayOption->setEnabled(false);
    lblDisplayOption->setEnabled(false);
    return page;
}

QWidget *frmReportOptions::buildGroupingTab()
{
    auto *page = new QWidget;
    auto *column = compact(new QVBoxLayout(page), 4);
    const char *frameCaptions[groupCount] = {"Primary Group...", "Secondary Group"};
    const char *breakCaptions[groupCount] = {" Page Break after Primary Group",
                                             " Page Break after Secondary Group"};
    for (int g = 0; g < groupCount; ++g) {
        // Frames 1 and 2 hold groups 0 and 1, hence g + 1; frame 0 is the join frame, which is
        // built last and stands at the bottom.
        F[g + 1] = new QGroupBox(QString::fromLatin1(frameCaptions[g]), page);
        F[g + 1]->setObjectName(QStringLiteral("F(%1)").arg(g + 1));
        CharChange[g] = makeBox(QStringLiteral("CharChange(%1)").arg(g), F[g + 1]);
        NumSpc[g] = makeBox(QStringLiteral("NumSpc(%1)").arg(g), F[g + 1]);
        // Only the spaces boxes get the filter, so the select-on-focus, the arrow steps and the
        // number check do not apply to CharChange.
        NumSpc[g]->installEventFilter(this);
        Chk[g] = new QCheckBox(QString::fromLatin1(breakCaptions[g]), F[g + 1]);
        Chk[g]->setObjectName(QStringLiteral("Chk(%1)").arg(g));
        for (QLineEdit *box : {CharChange[g], NumSpc[g]})
            box->setFixedWidth(32);
        auto *grid = compact(new QGridLayout(F[g + 1]));
        // Comes after compact, which has just set both spacings to 2.
        grid->setHorizontalSpacing(6);
        grid->addWidget(CharChange[g], 0, 0);
        grid->addWidget(
            new QLabel(QStringLiteral("# of characters to change before group breaks"), F[g + 1]),
            0, 1, 1, 2);
        grid->addWidget(NumSpc[g], 1, 0);
        grid->addWidget(new QLabel(QStringLiteral(" # of spaces after group"), F[g + 1]), 1, 1);
        grid->addWidget(Chk[g], 1, 2);
        column->addWidget(F[g + 1]);
    }
    F[0] = new QGroupBox(QStringLiteral("Include records if there is data.."), page);
    F[0]->setObjectName(QStringLiteral("F(0)"));
    // One above the other: side by side they are wider than the form.
    auto *joins = compact(new QVBoxLayout(F[0]), 0);
    // No join button is checked here, so controls reports no join kind until one is chosen or
    // showControls checks one.
    m_joinGroup = new QButtonGroup(this);
    for (int j = 0; j < joinKindCount; ++j) {
        optJoin[j] = new QRadioButton(QString::fromLatin1(kJoinCaptions[j]), F[0]);
        optJoin[j]->setObjectName(QStringLiteral("optJoin(%1)").arg(j));
        m_joinGroup->addButton(optJoin[j], j);
        joins->addWidget(optJoin[j]);
    }
    column->addWidget(F[0]);
    column->addStretch();
    return page;
}

QWidget *frmReportOptions::buildDatabaseTab()
{
    auto *page = new QWidget;
    auto *grid = compact(new QGridLayout(page));
    for (int i = 0; i < databaseBoxCount; ++i) {
        auto *label = new QLabel(QStringLiteral("#%1.").arg(i + 1), page);
        Database[i] = makeBox(QStringLiteral("Database(%1)").arg(i), page);
        Database[i]->setMinimumWidth(400);
        grid->addWidget(label, i, 0);
        grid->addWidget(Database[i], i, 1);
        // The further paths are kept, never shown.
        if (i > 0) {
            label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            label->hide();
            // Hidden boxes still carry their text: showControls fills them and controls reads them
            // back, so the further paths survive a Save unchanged.
            Database[i]->hide();
        }
    }
    grid->setRowStretch(databaseBoxCount, 1);
    return page;
}

QWidget *frmReportOptions::buildPaperTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picContainer(1)"));
    auto *grid = compact(new QGridLayout(page), 0);
    grid->setHorizontalSpacing(6);
    m_paperGroup = new QButtonGroup(this);
    const PaperButton *buttons = paperButtons();
    for (int i = 0; i < paperButtonCount; ++i) {
        const PaperButton &paper = buttons[i];
        auto *button = new QRadioButton(QString::fromLatin1(paper.caption), page);
        button->setObjectName(QStringLiteral("optPaperSize(%1)").arg(paper.code));
        // Indexed by paper code and not by position in the table, so a stored code finds its
        // button directly; the code is the group id as well.
        optPaperSize[paper.code] = button;
        m_paperGroup->addButton(button, paper.code);
        grid->addWidget(button, paper.row, paper.column);
    }
    // Row 12 takes the spare height, which keeps the buttons packed at the top.
    grid->setRowStretch(12, 1);
    // Code 1 is the choice that stands when the options name no paper size.
    optPaperSize[1]->setChecked(true);
    return page;
}

QWidget *frmReportOptions::buildLabelTab()
{
    auto *page = new QWidget;
    auto *row = compact(new QHBoxLayout(page), 8);
    lstLabels = new QListWidget(page);
    lstLabels->setObjectName(QStringLiteral("lstLabels"));
    lstLabels->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLabels->setMinimumSize(225, 186);
    row->addWidget(lstLabels, 1);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // As wide as six digits, so that a sixteenth such as 0.1875 shows whole.
    const int boxWidth =
        std::max(45, page->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    for (int box = 0; box < geometryBoxCount; ++box) {
        auto *label = new QLabel(QString::fromLatin1(kCustomCaptions[box]), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Custom[box] = makeBox(QStringLiteral("Custom(%1)").arg(box), page);
        // This is the limit for an empty box; setCustomText sets it anew with each text it shows.
        Custom[box]->setMaxLength(kCustomLength);
        Custom[box]->setFixedWidth(boxWidth);
        grid->addWidget(label, box, 0);
        grid->addWidget(Custom[box], box, 1);
    }
    grid->setRowStretch(geometryBoxCount, 1);
    row->addLayout(grid);
    return page;
}

QWidget *frmReportOptions::buildButtonBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Picture1"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 6, 0, 6);
    row->addStretch();
    cmdLabels = makeButton(QStringLiteral("Labels"), bar);
    cmdBrowse = makeButton(QStringLiteral("Browse"), bar);
    SaveCmd = makeButton(QStringLiteral("Save"), bar);
    XitCmd = makeButton(QStringLiteral("Exit"), bar);
    for (QPushButton *button : {cmdLabels, cmdBrowse, SaveCmd, XitCmd})
        row->addWidget(button);
    return bar;
}

void frmReportOptions::connectEvents()
{
    connect(cmdLabels, &QPushButton::clicked, this, &frmReportOptions::cmdLabels_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmReportOptions::cmdBrowse_Click);
    connect(SaveCmd, &QPushButton::clicked, this, &frmReportOptions::SaveCmd_Click);
    connect(XitCmd, &QPushButton::clicked, this, &frmReportOptions::XitCmd_Click);
    // Any path box's change, typed or set by code, rebuilds the list.
    for (QLineEdit *box : Database)
        connect(box, &QLineEdit::textChanged, this, &frmReportOptions::LoadLabelList);
    // A change of kind toggles two buttons, the old one off and the new one on; going from 0 to 1,
    // only the event for 1 leads to RptOpt_Click. The signal comes for changes made by code too,
    // so showControls also passes through here.
    connect(m_outputGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RptOpt_Click(id);
    });
    // Selection, not the current row: the list takes a current row when it
    // gets the focus, and that must not copy or clear a style.
    connect(lstLabels, &QListWidget::itemSelectionChanged, this, [this] {
        // An empty selection is ignored, so losing the selected style leaves the geometry boxes as
        // they are.
        const QList<QListWidgetItem *> selected = lstLabels->selectedItems();
        if (!selected.isEmpty())
            lstLabels_Click(lstLabels->row(selected.first()));
    });
    for (QCheckBox *box : Chk)
        connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            // A three-state box steps from grey to ticked, then to clear, then to grey again.
            // Dropping the third state as soon as the box leaves grey makes it go between ticked
            // and clear from the first click on.
            if (state != Qt::PartiallyChecked)
                box->setTristate(false);
        });
}

void frmReportOptions::setKeyboardOrder()
{
    // Within a group the spaces box comes first, although the characters box stands above it on
    // the page; this is also the way Enter and the arrows go from a spaces box.
    QList<QWidget *> order;
    for (int g = 0; g < groupCount; ++g)
        order << NumSpc[g] << CharChange[g] << Chk[g];
    for (QRadioButton *button : optJoin)
        order << button;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmReportOptions::Form_Load()
{
    core::PositionForm(*this, -1, -1, -1, -1, true, true);
    // A path that is not empty changes the first box and so fills the style list at once; the
    // first show event fills it again.
    showControls(controlsFromOptions(m_options));
}

void frmReportOptions::Form_Activate()
{
    LoadLabelList();
}

// Takes a snapshot of all the widgets without changing any, so it can be called in the middle of
// an event as well as on Save.
ReportOptionsControls frmReportOptions::controls() const
{
    ReportOptionsControls c;
    for (int g = 0; g < groupCount; ++g) {
        c.NumSpc[g] = NumSpc[g]->text();
        c.CharChange[g] = CharChange[g]->text();
        c.Chk[g] = checkValue(Chk[g]);
    }
    c.joinKind = checkedIdOf(m_joinGroup);
    if (const auto paper = checkedIdOf(m_paperGroup))
        c.paperSize = static_cast<std::int16_t>(*paper);
    else
        c.paperSize.reset();
    for (int i = 0; i < databaseBoxCount; ++i)
        c.Database[i] = Database[i]->text();
    for (int box = 0; box < geometryBoxCount; ++box)
        c.Custom[box] = Custom[box]->text();
    c.outputKind = checkedIdOf(m_outputGroup);
    c.courierTicked = chkDisplayOption->checkState() == Qt::Checked;
    c.courierEnabled = chkDisplayOption->isEnabled();
    // No separate flag records the greying; the first button of the range speaks for all, because
    // setLabelKindsGreyed switches the whole range together.
    c.labelKindsGreyed = !RptOpt[firstLabelGreyedKind]->isEnabled();
    return c;
}

// The order matters at the end: checking an output kind can run RptOpt_Click, which changes the
// Courier box, so the stored Courier state is written after it.
void frmReportOptions::showControls(const ReportOptionsControls &c)
{
    for (int g = 0; g < groupCount; ++g) {
        NumSpc[g]->setText(c.NumSpc[g]);
        setCheckValue(Chk[g], c.Chk[g]);
        CharChange[g]->setText(c.CharChange[g]);
    }
    // An empty value leaves the group as it is, since an exclusive group cannot be cleared by
    // unchecking. A value that is present must belong to a button, because it is used as an index
    // straight away.
    if (c.joinKind)
        optJoin[*c.joinKind]->setChecked(true);
    if (c.paperSize)
        optPaperSize[*c.paperSize]->setChecked(true);
    for (int i = 0; i < databaseBoxCount; ++i)
        Database[i]->setText(c.Database[i]);
    for (int box = 0; box < geometryBoxCount; ++box)
        setCustomText(box, c.Custom[box]);
    if (c.outputKind)
        RptOpt[*c.outputKind]->setChecked(true);
    // Settled here whichever way the selection's event left it.
    chkDisplayOption->setChecked(c.courierTicked);
    chkDisplayOption->setEnabled(c.courierEnabled);
    lblDisplayOption->setEnabled(c.courierEnabled);
    setLabelKindsGreyed(c.labelKindsGreyed);
}

void frmReportOptions::setCustomText(int box, const QString &text)
{
    // The limit is for typing: a stored 0.1875 is shown whole, so that Save
    // does not cut it to 0.187.
    Custom[box]->setMaxLength(std::max<int>(kCustomLength, text.size()));
    // The limit has to be raised first, as setText cuts to the limit in force. For 0.1875 it
    // becomes 6; the next text of five characters or fewer puts it back to 5.
    Custom[box]->setText(text);
}

void frmReportOptions::setLabelKindsGreyed(bool greyed)
{
    // Walks the kinds by number and not by their place on the page. Only the enabled state
    // changes; a checked button stays checked.
    for (int kind = firstLabelGreyedKind; kind < outputKindCount; ++kind)
        RptOpt[kind]->setEnabled(!greyed);
}

// Reads the first path box only, whichever path box changed. Refilling drops the selection but
// leaves the geometry boxes alone. It runs for each character typed into a path, so labelStyleList
// has to cope with half-written paths.
void frmReportOptions::LoadLabelList()
{
    lstLabels->clear();
    lstLabels->addItems(labelStyleList(Database[0]->text()));
}

void frmReportOptions::cmdBrowse_Click()
{
    CM1.setInitDir(model::AppPath);
    CM1.setDefaultExt(QStringLiteral("MDB"));
    CM1.setFileName(QStringLiteral("*.MDB"));
    CM1.setFilter(QStringLiteral("Access Database|*.MDB"));
    // Cancelling leaves both the path and the list untouched.
    if (!CM1.ShowOpenUnlessCancelled())
        return;
    Database[0]->setText(CM1.FileName());
    // textChanged is not sent when the same path is picked again, so the list is refreshed here in
    // any case.
    LoadLabelList();
}

void frmReportOptions::cmdLabels_Click()
{
    // The default function returns only when the styles dialog is closed, so the refresh that
    // follows sees the styles added or deleted there.
    showLabelStyles(this);
    // Back from the styles dialog: this one is active again.
    Form_Activate();
}

void frmReportOptions::lstLabels_Click(int row)
{
    // The first row stands for no style: it empties the boxes and makes the greyed output kinds
    // available again, while the paper size stays as chosen.
    if (row == 0) {
        for (int box = 0; box < geometryBoxCount; ++box)
            setCustomText(box, QString());
        setLabelKindsGreyed(false);
        return;
    }
    // Tells apart two outcomes: an exception means the read failed and nothing changes, an empty
    // value means the style was not found.
    std::optional<LabelStyleValues> style;
    try {
        style = readLabelStyle(Database[0]->text(), lstLabels->item(row)->text());
    } catch (const rt::RuntimeError &error) {
        // The file went or was locked after the list was filled: say so and
        // keep every box as it was.
        gui::MsgBox(QStringLiteral("The label style could not be read.\n\n%1").arg(error.text()),
                    gui::vbExclamation);
        return;
    }
    if (!style) {
        // Selecting the first row sends the selection signal, which calls this method again with
        // row 0; that inner call empties the boxes and lifts the greying, so nothing is left to do
        // here.
        lstLabels->setCurrentRow(0);
        return;
    }
    for (int box = 0; box < geometryBoxCount; ++box)
        setCustomText(box, style->Custom[box]);
    // A paper number without a matching button leaves the present paper choice alone.
    if (const auto paper = paperCodeOfNumber(style->paperCode))
        optPaperSize[*paper]->setChecked(true);
    setLabelKindsGreyed(true);
}

void frmReportOptions::RptOpt_Click(int index)
{
    // The snapshot lets outputKindChosen work on plain values. Only the Courier state is copied
    // back, so whatever else it changes in the snapshot has no effect on the dialog.
    ReportOptionsControls c = controls();
    outputKindChosen(c, index);
    chkDisplayOption->setChecked(c.courierTicked);
    chkDisplayOption->setEnabled(c.courierEnabled);
    lblDisplayOption->setEnabled(c.courierEnabled);
}

void frmReportOptions::SaveCmd_Click()
{
    // An empty result means that the options were saved. With a refusal the dialog stays open and
    // the entries stay in the boxes for correction.
    if (const auto refusal = saveControls(controls(), m_options)) {
        showRefusal(*refusal);
        return;
    }
    accept();
}

void frmReportOptions::showRefusal(const SaveRefusal &refusal)
{
    gui::MsgBox(refusal.message, gui::vbExclamation);
    // The switch sets this for each of its three kinds; a new kind of box needs a case here,
    // because the pointer is used right after without a check.
    QLineEdit *box = nullptr;
    switch (refusal.box.kind) {
    case NumberBoxKind::NumSpc:
        box = NumSpc[refusal.box.index];
        break;
    case NumberBoxKind::CharChange:
        box = CharChange[refusal.box.index];
        break;
    case NumberBoxKind::Custom:
        box = Custom[refusal.box.index];
        break;
    }
    // The page is brought forward before the box takes the focus, so the user sees which entry is
    // meant: the geometry boxes are on the label page, the other two kinds on the grouping page.
    SSTab1->setCurrentIndex(refusal.box.kind == NumberBoxKind::Custom ? TabLabels : TabGrouping);
    box->setFocus();
    box->selectAll();
}

void frmReportOptions::XitCmd_Click()
{
    // Leaves without calling saveControls, so the entries are dropped.
    reject();
}

void frmReportOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        // A dialog can be shown more than once, for example after being minimised; the flag limits
        // the filling to the first time, since a refill would drop the selected style.
        m_activated = true;
        Form_Activate();
    }
}

void frmReportOptions::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button: Esc does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returns true when the key is used up and must not reach the box, false when the box should
// handle it itself.
bool frmReportOptions::spacingBoxKey(QLineEdit *box, QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        focusNextPrevChild(true);
        return true;
    }
    if (key == Qt::Key_Up) {
        focusNextPrevChild(false);
        return true;
    }
    // A key without a character code is left to the box.
    const std::optional<std::int16_t> ascii = core::keyAsciiOf(*event);
    if (!ascii)
        return false;
    // NumericKeyPress works on this copy, and a result of 0 means that the character is refused.
    // Any other result lets the original key event through as it was.
    std::int16_t code = *ascii;
    core::NumericKeyPress(box, code);
    return code == 0;
}

bool frmReportOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblDisplayOption && event->type() == QEvent::MouseButtonRelease) {
        if (chkDisplayOption->isEnabled())
            chkDisplayOption->click();
        // The release is swallowed even while the Courier box is disabled, when it ticks nothing.
        return true;
    }
    for (QLineEdit *box : NumSpc) {
        if (watched != box)
            continue;
        // Gaining the focus is only observed: the event goes on to the box afterwards. A key press
        // ends here with the answer of spacingBoxKey.
        if (event->type() == QEvent::FocusIn)
            core::SelectAllText(box);
        else if (event->type() == QEvent::KeyPress)
            return spacingBoxKey(box, static_cast<QKeyEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// Returns nothing, so the caller is not told whether the user saved or left. The controls are
// filled before exec, so the dialog never appears with its default selections.
void ShowReportOptions(model::ReportOptionsRecord &options, QWidget *owner)
{
    frmReportOptions dialog(options, owner);
    dialog.Form_Load();
    dialog.exec();
}

} // namespace settings
