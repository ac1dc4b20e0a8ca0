/*
 * Builds the modal options dialog for one record, fills its check boxes from the record's flags
 * and writes them back when Done is clicked. The constructor creates the controls before it calls
 * Form_Load, which needs them to set the checks and to disable sort levels held by other fields.
 * Until Done, changes live only in the check boxes, so closing the dialog another way leaves the
 * record as it was. The check-box number ties together the placement table, the control array and
 * the flag array.
 */
#include "designer/fieldoptions/frmfieldoptions.h"

#include "core/formplacement.h"
#include "designer/canvas/windowcells.h"
#include "designer/fieldoptions/fieldoptionflags.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace designer {

namespace {

constexpr int clientWidthTwips = 3600;
constexpr int clientHeightTwips = 3600;
constexpr int frameLeft = 120;
constexpr int frameWidth = 3360;
constexpr int boxLeft = 120;
constexpr int boxWidth = 3120;
constexpr int boxHeight = 255;
constexpr int boxStep = 300;

// chk indexes both Chk and the flag array, frame indexes F, and row counts from 0 inside that
// frame.
struct BoxPlace {
    int chk;
    const char *caption;
    int frame;
    int row;
};

// Screen order inside each frame; the array number says which flag a box holds.
constexpr BoxPlace boxPlaces[8] = {
    {SubTotalPrimaryBox, "Sub-Total Primary Sort", 0, 0},
    {SubTotalSecondaryBox, "Sub-Total for Secondary Sort", 0, 1},
    {GrandTotalBox, "Grand Total", 0, 2},
    {PrimarySortBox, "Primary Sort", 1, 0},
    {SecondarySortBox, "Secondary Sort", 1, 1},
    {ThirdSortBox, "Third Level Sort", 1, 2},
    {SuppressDuplicatesBox, "Suppress Duplicates", 2, 0},
    {HideFieldBox, "Hide Field/Text", 2, 1},
};

// Rows in each frame. They set the frame heights, so they must agree with the rows used in
// boxPlaces.
constexpr int frameRows[3] = {3, 3, 2};

} // namespace

frmFieldOptions::frmFieldOptions(model::collFields &fields, int CurrentFieldNo, QWidget *parent)
    : QDialog(parent), m_fields(fields), m_fieldNo(CurrentFieldNo)
{
    setObjectName(QStringLiteral("frmFieldOptions"));
    setWindowTitle(QStringLiteral("Sorting/Totalling Options"));
    setModal(true);
    buildControls();
    Form_Load();
}

void frmFieldOptions::buildControls()
{
    setFixedSize(gui::twipsToPixels(clientWidthTwips), gui::twipsToPixels(clientHeightTwips));
    int top = 60;
    for (int i = 0; i < 3; ++i) {
        // Three rows give 3 * 300 + 180 = 1080 twips and two rows give 780. With gaps of 60 the
        // frames start at 60, 1200 and 2340, which leaves top at 3180 for the button below them.
        const int height = frameRows[i] * boxStep + 180;
        F[i] = new QFrame(this);
        F[i]->setObjectName(QStringLiteral("F(%1)").arg(i));
        F[i]->setFrameStyle(QFrame::Box | QFrame::Sunken);
        F[i]->setGeometry(twipsRect(frameLeft, top, frameWidth, height));
        top += height + 60;
    }
    for (const BoxPlace &place : boxPlaces) {
        auto *box = new QCheckBox(QString::fromLatin1(place.caption), F[place.frame]);
        box->setObjectName(QStringLiteral("Chk(%1)").arg(place.chk));
        // The position is relative to the frame, which is the box's parent: row 2 starts at 120 +
        // 2 * 300 = 720.
        box->setGeometry(twipsRect(boxLeft, 120 + place.row * boxStep, boxWidth, boxHeight));
        Chk[place.chk] = box;
    }
    DoneCmd = new QPushButton(QStringLiteral("&Done"), this);
    DoneCmd->setObjectName(QStringLiteral("DoneCmd"));
    DoneCmd->setGeometry(twipsRect(clientWidthTwips - 120 - 1095, top, 1095, 300));
    DoneCmd->setDefault(true);
    connect(DoneCmd, &QPushButton::clicked, this, &frmFieldOptions::DoneCmd_Click);

    // Keyboard order: the totals and sort levels, then "&Done", then suppression.
    QWidget *order[] = {Chk[0], Chk[1], Chk[2], Chk[3], Chk[4], Chk[5], DoneCmd, Chk[6], Chk[7]};
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void frmFieldOptions::Form_Load()
{
    core::PositionForm(*this);
    const FieldOptionFlags flags = readFieldOptions(currentField());
    for (int i = 0; i < 8; ++i)
        Chk[i]->setChecked(flags[i]);
    const SortLevelsHeld held = sortLevelsHeldByOthers(m_fields, m_fieldNo);
    // A disabled box keeps showing this field's own flag and writes it back
    // unchanged.
    if (held.primary)
        Chk[PrimarySortBox]->setEnabled(false);
    if (held.secondary)
        Chk[SecondarySortBox]->setEnabled(false);
    if (held.third)
        Chk[ThirdSortBox]->setEnabled(false);
}

void frmFieldOptions::DoneCmd_Click()
{
    FieldOptionFlags flags{};
    for (int i = 0; i < 8; ++i)
        flags[i] = Chk[i]->isChecked();
    // All eight flags are stored, changed or not, and before accept() ends the modal loop, so the
    // caller finds the record up to date.
    writeFieldOptions(currentField(), flags);
    accept();
}

void ShowFieldOptions(QWidget *owner, model::collFields &fields, int CurrentFieldNo)
{
    // The designer sets the position from the box that was pressed; one that
    // names no record would otherwise end the program from inside a mouse
    // handler.
    if (CurrentFieldNo < 1 || CurrentFieldNo > fields.Count())
        return;
    frmFieldOptions dialog(fields, CurrentFieldNo, owner);
    dialog.exec();
}

} // namespace designer
