#pragma once
// Key filters for entry boxes: each gets the box and the code of the typed
// character, and sets the code to 0 to swallow the key.
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace core {

using KeyFilter = std::function<void(QWidget *ctl, std::int16_t &KeyAscii)>;

// Swallows Enter (13).
void NoEnterKey(QWidget *ctl, std::int16_t &KeyAscii);
// Lets digits and Backspace through; swallows Enter and space silently and
// anything else with a beep.
void NumericKeyPress(QWidget *ctl, std::int16_t &KeyAscii);
// A QLineEdit gets its text without surrounding blanks, all of it selected;
// any other widget is left alone.
void SelectAllText(QWidget *ctl);

// The character code a key press types: 13 for Enter and Return, 8 for
// Backspace, the character for printable text; none for keys that type no
// character (arrows, Tab, Escape, shortcuts), which the filters never see.
std::optional<std::int16_t> keyAsciiOf(const QKeyEvent &event);

// Applies a key filter to the key presses of the widget it is installed on.
class KeyPressFilter : public QObject {
    Q_OBJECT
public:
    KeyPressFilter(KeyFilter filter, QObject *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter m_filter;
};

// Installs a filter that the box owns.
void installKeyFilter(QWidget *box, KeyFilter filter);

} // namespace core
