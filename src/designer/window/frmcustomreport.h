#pragma once
// The designer window: menus, toolbars and palette along the top, the canvas
// with its field boxes and scroll bars, the progress panel of a report run
// and the common dialog. Its variables live in a CustomReportState that
// outlives the widgets, so closing the window and opening it again keeps them.
#include "designer/canvas/boxmouse.h"
#include "designer/canvas/canvasview.h"
#include "designer/window/customreportstate.h"
#include "designer/window/designermenus.h"
#include "gui/commondialog.h"
#include "model/calcfieldtwips.h"
#include "model/layout.h"
#include "setup/cataloguecheck.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace report {
class ReportEngine;
}

namespace designer {

class CustomReportRun;
class Canvas;
class FieldBox;
class FieldBoxArray;
class PicBoxSizes;
class ProgressPanel;
class Toolbar;

enum UnloadMode : int {
    vbFormControlMenu = 0, // the user closed the window from its frame
    vbFormCode = 1,        // the program unloaded it
};

// What the window reaches beyond itself; tests replace these.
struct CustomReportServices {
    // The catalogue check; empty: the set-up's own.
    std::function<void(const setup::CatalogueCheckContext &)> catalogueCheck;
    // The wizard's question dialog; null: the program's one.
    setup::WizardDialog *wizard = nullptr;
    // Shows the label styles dialog; empty: the program's own.
    std::function<void()> showLabelStyles;
    // The folder the first activation takes as the program folder; empty:
    // the executable's.
    QString programFolder;
    // The start-up form's database for "Exit"; empty: the default sample.
    QString startFormDatabase;
    // Shows the report options dialog; empty: the program's own.
    std::function<void()> showReportOptions;
};
CustomReportServices &customReportServices();

// The dialogs over the canvas see the window as a CanvasView; its box mouse
// drives it as a BoxMouseTarget.
class frmCustomReport : public QMainWindow, public CanvasView, public BoxMouseTarget {
    Q_OBJECT
public:
    // Loads the window (Form_Load) over the given variables.
    explicit frmCustomReport(CustomReportState &state = customReportState(),
                             QWidget *parent = nullptr);
    ~frmCustomReport() override;

    CustomReportState &state() { return m_state; }
    // The layout the window shows and edits: the program-wide one.
    model::Layout &layout() const;
    FieldBoxArray &Pic() const override { return *m_pic; }
    // The boxes' sizes in cells, for CalcFieldTwips.
    const model::FieldBoxSizes &boxSizes() const override;

    // The canvas as the dialogs see it.
    QWidget &viewOwner() override { return *this; }
    float canvasScaleWidth() const override;
    int hScrollValue() const override;
    int hScrollMax() const override;
    int vScrollValue() const override;

    QWidget *client; // the client area: 9660 x 6135 twips
    std::array<QMenu *, 3> Main{};
    std::array<QAction *, 10> File{};
    std::array<QAction *, 3> Edt{};
    std::array<QAction *, 2> Ins{};
    std::array<QFrame *, 16> ColorPic{};
    Toolbar *Toolbar1;
    std::array<Toolbar *, 3> Toolbar3{};
    Toolbar *Toolbar2;
    Toolbar *Toolbar4;
    Canvas *Picture2;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    ProgressPanel *Picture1;
    QProgressBar *Gauge1;
    std::array<QLabel *, 3> Lbl{};
    QPushButton *CanRptCmd;
    gui::CommonDialog CM1;

    // The catalogue check of the report database, over this window's ReportDb.
    void CheckDatabaseforReportData();
    // A report is being produced: only its Cancel acts until it ends.
    bool reportRunning() const;
    // Exit or a close came during the run; the window goes once it ends.
    bool closingAfterRun() const { return m_afterRun != AfterRun::Stay; }

public slots:
    void Form_Load();
    void Form_Activate();
    void Form_KeyPress(std::int16_t &KeyAscii);
    void Form_MouseMove();
    void Picture2_MouseMove();
    void Form_QueryUnload(int &Cancel, int UnloadMode);
    void File_Click(int Index);
    void CanRptCmd_Click();
    // File > "Process Report": one report on the output of the code.
    void ProcessReport(const QString &Flag);
    report::ReportEngine &reportEngine();
    void NewReportLayout();
    void SizeCanvasToPage();
    // The File menu's layout commands and the orientation buttons. A save
    // answers whether the file was written.
    void OpenReportLayout(const QString &FileName);
    bool SaveReportLayout(const QString &FileName);
    void Toolbar4_ButtonClick(const QString &key);
    // The palette, the alignment and style toolbars and the Edit menu's "Font".
    void ColorPic_Click(int Index);
    void Toolbar2_ButtonClick(const QString &key);
    void Toolbar3_ButtonClick(int Index, const QString &key);
    void EdtFont_Click();
    // Edit > "Report Options" (index 0).
    void Edt_Click(int Index);
    void ApplyFontToSelectedBox();
    // The field boxes: pressing, moving over and releasing a box, drops of a
    // dragged box, the Delete key, and the scroll bars moving the boxes.
    void Pic_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                       float Y) override;
    void Pic_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                       float Y) override;
    void Pic_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                     float Y) override;
    void Picture2_DragDrop(designer::FieldBox &Source, float X, float Y) override;
    void Pic_DragDrop(std::int16_t Index, designer::FieldBox &Source, float X, float Y) override;
    QPointF dragGrab() const override { return {m_state.GrabX, m_state.GrabY}; }
    void Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void HScroll1_Change();
    void VScroll1_Change();
    // Pushes box k clear of every box it shares area with.
    void ResolveBoxOverlap(std::int16_t &k);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildPalette();
    void buildToolbars();
    void buildScrollArea();
    void placeScrollBars();
    void pressOrientationFromPrinter();
    // The orientation buttons as the layout's PageOrientation is.
    void showPageOrientation();
    bool isFirstKeyReceiver(QObject *watched) const;
    void unloadByProgram();
    void wireStyleControls();
    void wireOptionsCommand();
    void wireFieldBoxes();
    void mirrorToolbars(const model::clssFields &field);
    void dropBox(FieldBox &source, float x, float y);
    void wireLayoutCommands();
    void wireReportRun();
    void requestReportCancel();
    enum class AfterRun { Stay, Close, Exit };
    void closeAfterRun(AfterRun how);
    void closeAskedDuringRun();
    bool refusedDuringRun(QObject *watched, const QEvent &event) const;
    void exitToStartForm();
    void layoutFileCommand(int Index);
    void saveLayoutUnderNewName();
    void deleteReportLayout();

    CustomReportState &m_state;
    std::unique_ptr<FieldBoxArray> m_pic;
    std::unique_ptr<PicBoxSizes> m_boxSizes;
    bool m_unloadingByProgram = false;
    AfterRun m_afterRun = AfterRun::Stay;
    BoxMouse *m_boxMouse = nullptr; // a child of the window
    // The report engine and its host; shared so this header needs no complete type.
    std::shared_ptr<CustomReportRun> m_run;
};

} // namespace designer
