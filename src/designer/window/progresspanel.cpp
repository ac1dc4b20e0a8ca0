/*
 * Builds the fixed child widgets of the progress panel and paints the scale under its bar.
 * Positions are in twips and become pixels once, in the constructors, so nothing moves if the
 * panel is resized later. The panel only lays things out: whoever runs the report sets the bar's
 * value and connects the button.
 */
#include "designer/window/progresspanel.h"

#include "designer/canvas/windowcells.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace designer {

namespace {

QPoint twipsPoint(int x, int y)
{
    return QPoint(gui::twipsToPixels(x), gui::twipsToPixels(y));
}

} // namespace

ProgressFrame::ProgressFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The scale spans 360 to 3840, the bar's left and right edges (360 + 3480), so a change to
    // Gauge1's geometry needs the same change here.
    Line[0] = QLine(twipsPoint(360, 720), twipsPoint(3840, 720));
    Line[1] = QLine(twipsPoint(360, 720), twipsPoint(360, 840));
    Line[2] = QLine(twipsPoint(3840, 720), twipsPoint(3840, 840));
    Line[3] = QLine(twipsPoint(2160, 720), twipsPoint(2160, 840));
}

void ProgressFrame::paintEvent(QPaintEvent *event)
{
    // The base class paints the border; without this call only the scale would show.
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    for (const QLine &line : Line)
        p.drawLine(line);
}

ProgressPanel::ProgressPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A child widget fills itself with its palette's Window colour only when this is set.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    F = new ProgressFrame(this);
    F->setObjectName(QStringLiteral("F"));
    F->setGeometry(twipsRect(120, 0, 4215, 1815));

    Gauge1 = new QProgressBar(F);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(twipsRect(360, 360, 3480, 315));
    Gauge1->setTextVisible(false);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);

    const char *captions[] = {"0%", "50%", "100%"};
    const int lefts[] = {240, 2040, 3600};
    for (int i = 0; i < 3; ++i) {
        Lbl[i] = new QLabel(QString::fromLatin1(captions[i]), F);
        Lbl[i]->setObjectName(QStringLiteral("Lbl(%1)").arg(i));
        Lbl[i]->move(twipsPoint(lefts[i], 855));
        // No layout manages these labels, so each must be sized to its text here.
        Lbl[i]->adjustSize();
    }

    CanRptCmd = new QPushButton(QStringLiteral("Cancel Report"), F);
    CanRptCmd->setObjectName(QStringLiteral("CanRptCmd"));
    CanRptCmd->setGeometry(twipsRect(1320, 1200, 1600, 300));
    QFont plain(QStringLiteral("MS Sans Serif"));
    plain.setPointSizeF(8.25);
    CanRptCmd->setFont(plain);
    CanRptCmd->setAutoDefault(false);
}

} // namespace designer
