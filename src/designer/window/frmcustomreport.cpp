#include "designer/window/frmcustomreport.h"

#include "designer/canvas/boxmouse.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/windowcells.h"
#include "designer/datafields/frmdatafields.h"
#include "designer/textfields/frmtextfields.h"
#include "designer/window/progresspanel.h"
#include "designer/window/toolbar.h"
#include "designer/window/toolbaricons.h"

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace designer {

namespace {

// Client area as designed.
constexpr int clientWidthTwips = 9660;
constexpr int clientHeightTwips = 6135;
constexpr int toolbarHeightTwips = 660;

// Swatch numbers from the left: the top row, then the row under it.
constexpr int swatchRows[2][8] = {{0, 1, 2, 3, 8, 9, 10, 11}, {4, 5, 6, 7, 12, 13, 14, 15}};

// The width follows the number of buttons at 40 pixels each plus 2, so a bar with two buttons is
// 82 pixels wide. The parent widget owns the bar.
Toolbar *toolbarAt(QWidget *parent, const QString &name, int leftTwips, int buttons)
{
    auto *bar = new Toolbar(parent);
    bar->setObjectName(name);
    // Room for each 32-pixel image and its button's edge.
    bar->setGeometry(gui::twipsToPixels(leftTwips), 0, buttons * 40 + 2,
                     gui::twipsToPixels(toolbarHeightTwips));
    return bar;
}

void addButton(Toolbar *bar, const QString &key, const QString &toolTip, Toolbar::Style style)
{
    bar->addButton(key, toolTip, toolbarIcon(key), style);
}

} // namespace

// The object is made on the first call and shared by all callers, so a change made through the
// reference is seen everywhere.
CustomReportServices &customReportServices()
{
    static CustomReportServices services;
    return services;
}

frmCustomReport::frmCustomReport(CustomReportState &state, QWidget *parent)
    : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmCustomReport"));
    buildControls();
    Form_Load();
}

frmCustomReport::~frmCustomReport()
{
    // The boxes go with the canvas once this body is done, and send their last
    // events on the way; the mouse filter must not take them to a window that
    // is half taken down.
    delete m_boxMouse;
    // The selected box goes with the others; the variables stay for the next
    // opening, which starts with boxes of its own.
    m_state.SelectedBox = 0;
}

// Valid only once buildScrollArea has run, as m_boxSizes is empty before that; the reference lasts
// no longer than the window.
const model::FieldBoxSizes &frmCustomReport::boxSizes() const
{
    return *m_boxSizes;
}

float frmCustomReport::canvasScaleWidth() const
{
    return Picture2->ScaleWidth();
}

int frmCustomReport::hScrollValue() const
{
    return HScroll1->value();
}

int frmCustomReport::hScrollMax() const
{
    return HScroll1->maximum();
}

int frmCustomReport::vScrollValue() const
{
    return VScroll1->value();
}

void frmCustomReport::buildControls()
{
    setWindowTitle(QStringLiteral("Marlowick - Unnamed"));
    QFont sansBold(QStringLiteral("MS Sans Serif"));
    sansBold.setPointSizeF(8.25);
    sansBold.setBold(true);
    setFont(sansBold);

    // The items arrive disabled. Exit and the two Insert items are enabled in this method, and
    // other File items in wireLayoutCommands, so a new item stays grey until something enables it.
    const DesignerMenus menus = buildDesignerMenus(*menuBar());
    Main = menus.Main;
    File = menus.File;
    Edt = menus.Edt;
    Ins = menus.Ins;
    File[FileExit]->setEnabled(true);
    // The index is captured by value, so each action reports its own number to File_Click.
    // Separators are connected too, which does no harm because they cannot be triggered.
    for (int i = 0; i < int(File.size()); ++i)
        connect(File[i], &QAction::triggered, this, [this, i] { File_Click(i); });
    Ins[0]->setEnabled(true);
    connect(Ins[0], &QAction::triggered, this, [this] { ShowDataFields(*this, layout()); });
    Ins[1]->setEnabled(true);
    connect(Ins[1], &QAction::triggered, this,
            [this] { ShowTextFields(*this, layout().ReportFields); });

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(gui::twipsToPixels(clientWidthTwips),
                         gui::twipsToPixels(clientHeightTwips));
    client->setAutoFillBackground(true);
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(grey);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    buildPalette();
    buildToolbars();
    wireStyleControls();
    wireOptionsCommand();
    // Connects Toolbar4 and enables entries of File, so both must be filled by now.
    wireLayoutCommands();
    wireReportRun();
    buildScrollArea();

    // Created after the canvas as a child of the same widget, so it is stacked above it and covers
    // its middle when shown. It stays hidden until a run shows it; Toolbar4_ButtonClick takes a
    // visible panel as the sign of a run in progress.
    Picture1 = new ProgressPanel(client);
    Picture1->setGeometry(twipsRect(2880, 1800, 4455, 1935));
    Picture1->hide();
    Gauge1 = Picture1->Gauge1;
    Lbl = Picture1->Lbl;
    CanRptCmd = Picture1->CanRptCmd;
    connect(CanRptCmd, &QPushButton::clicked, this, &frmCustomReport::CanRptCmd_Click);

    // A fixed single border: the user cannot resize the window.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    // Every key passes the window first, whichever control has the focus.
    qApp->installEventFilter(this);
}

// The swatch number comes from swatchRows and not from the loop counters, so ColorPic is indexed
// by swatch number. The fifth swatch of the top row, for example, is number 8 at 120 + 240 * 4 =
// 1080 twips.
void frmCustomReport::buildPalette()
{
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 8; ++k) {
            const int i = swatchRows[row][k];
            auto *swatch = new QFrame(client);
            swatch->setObjectName(QStringLiteral("ColorPic(%1)").arg(i));
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            swatch->setAutoFillBackground(true);
            // The 240 twip step equals the swatch width, so neighbours touch; the rows at 60 and
            // 360 leave 60 twips between them.
            swatch->setGeometry(twipsRect(120 + 240 * k, row == 0 ? 60 : 360, 240, 240));
            ColorPic[i] = swatch;
        }
    }
}

// Buttons of the Group style release each other within a bar, so Toolbar1, Toolbar2 and Toolbar4
// each offer one choice. Toolbar4 starts with neither button pressed here, unlike the other two.
void frmCustomReport::buildToolbars()
{
    Toolbar1 = toolbarAt(client, QStringLiteral("Toolbar1"), 2160, 2);
    addButton(Toolbar1, QStringLiteral("Background"), QStringLiteral("Background"),
              Toolbar::Style::Group);
    addButton(Toolbar1, QStringLiteral("Foreground"), QStringLiteral("Foreground"),
              Toolbar::Style::Group);
    Toolbar1->setPressed(QStringLiteral("Background"), true);

    const char *styles[3] = {"Bold", "Italic", "Underline"};
    const int styleLefts[3] = {3720, 4320, 4920};
    // Each style gets a bar of its own with a single Check button, so bold, italic and underline
    // switch independently. mirrorToolbars relies on this order: 0 bold, 1 italic, 2 underline.
    for (int i = 0; i < 3; ++i) {
        Toolbar3[i] = toolbarAt(client, QStringLiteral("Toolbar3(%1)").arg(i), styleLefts[i], 1);
        const QString key = QString::fromLatin1(styles[i]);
        addButton(Toolbar3[i], key, key, Toolbar::Style::Check);
    }

    Toolbar2 = toolbarAt(client, QStringLiteral("Toolbar2"), 5880, 3);
    addButton(Toolbar2, QStringLiteral("Left"), QStringLiteral("Left Justify"),
              Toolbar::Style::Group);
    addButton(Toolbar2, QStringLiteral("Center"), QStringLiteral("Center"), Toolbar::Style::Group);
    addButton(Toolbar2, QStringLiteral("Right"), QStringLiteral("Right Justify"),
              Toolbar::Style::Group);
    Toolbar2->setPressed(QStringLiteral("Left"), true);

    Toolbar4 = toolbarAt(client, QStringLiteral("Toolbar4"), 8040, 2);
    addButton(Toolbar4, QStringLiteral("Landscape"), QStringLiteral("Landscape"),
              Toolbar::Style::Group);
    addButton(Toolbar4, QStringLiteral("Portrait"), QStringLiteral("Portrait"),
              Toolbar::Style::Group);
}

void frmCustomReport::buildScrollArea()
{
    Picture2 = new Canvas(client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // 120, 720, 9120, 4800 twips: 76 columns by 20 lines.
    Picture2->Move(1, 3, 76, 20);
    // The design scale is the window's: character cells of the inner area.
    Picture2->setScaleWidth(float(Picture2->contentsRect().width() / PixelsPerColumn));
    Picture2->setScaleHeight(float(Picture2->contentsRect().height() / PixelsPerLine));
    // The focus usually rests on the canvas or a scroll bar.
    Picture2->setFocusPolicy(Qt::StrongFocus);
    connect(Picture2, &Canvas::mouseMoved, this, &frmCustomReport::Picture2_MouseMove);

    m_pic = std::make_unique<FieldBoxArray>(Picture2);
    // A number freed is soon taken by a box the user never clicked.
    m_pic->setUnloaded([this](int index) {
        if (m_state.SelectedBox == index)
            m_state.SelectedBox = 0;
    });
    m_boxSizes = std::make_unique<PicBoxSizes>(*m_pic);

    HScroll1 = new QScrollBar(Qt::Horizontal, client);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(twipsRect(120, 5520, 9120, 285));
    VScroll1 = new QScrollBar(Qt::Vertical, client);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(twipsRect(9240, 720, 285, 4800));
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    wireFieldBoxes();
}

} // namespace designer
