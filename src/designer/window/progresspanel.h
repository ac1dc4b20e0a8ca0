#pragma once
// The progress panel (Picture1) that a report run shows while it reads
// records: a frame F holding the bar Gauge1, a scale of lines with the
// captions "0%", "50%" and "100%", and the "Cancel Report" button.
#include <QFrame>
#include <QLine>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

namespace designer {

// The frame that draws the scale under the bar.
class ProgressFrame : public QFrame {
    Q_OBJECT
public:
    explicit ProgressFrame(QWidget *parent = nullptr);
    // Line(0) the scale, Line(1) to Line(3) its ticks at 0%, 100% and 50%; pixels.
    std::array<QLine, 4> Line;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget *parent = nullptr);

    ProgressFrame *F;
    QProgressBar *Gauge1;
    std::array<QLabel *, 3> Lbl;
    QPushButton *CanRptCmd;
};

} // namespace designer
