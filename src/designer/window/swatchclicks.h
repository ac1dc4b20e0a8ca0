#pragma once
// Clicks on the palette swatches, which are plain frames: a left-button
// press and release over the same swatch is a click on its number.
#include <QFrame>
#include <QObject>
#include <array>
#include <functional>

namespace designer {

class SwatchClicks : public QObject {
    Q_OBJECT
public:
    SwatchClicks(const std::array<QFrame *, 16> &swatches, std::function<void(int)> clicked,
                 QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int numberOf(QObject *watched) const;

    std::array<QFrame *, 16> m_swatches;
    std::function<void(int)> m_clicked;
    int m_pressed = -1;
};

} // namespace designer
