/*
 * Screens what is typed into an entry box before the box sees it. KeyPressFilter turns a key press
 * into a character code through keyAsciiOf, hands it to its filter function by reference, and eats
 * the event when the code comes back as 0. Changing the code to another non-zero value has no
 * effect, because the event itself is passed on as it was.
 */
#include "core/keyfilters.h"

#include "gui/beep.h"
#include "runtime/strings.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace core {

namespace {
constexpr std::int16_t keyEnter = 13;
constexpr std::int16_t keyBackspace = 8;
constexpr std::int16_t keySpace = 32;
} // namespace

void NoEnterKey(QWidget *, std::int16_t &KeyAscii)
{
    if (KeyAscii == keyEnter)
        KeyAscii = 0;
}

void NumericKeyPress(QWidget *, std::int16_t &KeyAscii)
{
    if (KeyAscii == keyEnter || KeyAscii == keySpace) {
        // These two are silent; a decimal point (46) or minus sign (45) falls to the next branch
        // and beeps, so only unsigned whole numbers can be typed.
        KeyAscii = 0;
    } else if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != keyBackspace) {
        gui::Beep();
        KeyAscii = 0;
    }
}

void SelectAllText(QWidget *ctl)
{
    auto *box = qobject_cast<QLineEdit *>(ctl);
    if (!box)
        return;
    box->setText(rt::Trim(box->text()));
    // Must follow setText, which drops any selection: "  12 " becomes "12" with both characters
    // selected.
    box->setSelection(0, box->text().size());
}

std::optional<std::int16_t> keyAsciiOf(const QKeyEvent &event)
{
    // Enter and Backspace are told by key, since their text is a control character that the
    // printable test below would reject.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keyEnter;
    case Qt::Key_Backspace:
        return keyBackspace;
    default:
        break;
    }
    // Read as a whole code point: a character beyond the 16-bit range arrives
    // as two surrogates, neither of which counts as printable on its own.
    const auto typed = event.text().toUcs4();
    if (typed.isEmpty() || !QChar::isPrint(char32_t(typed.front())))
        return std::nullopt;
    // Capped to fit 16 bits: U+10000 would otherwise wrap to 0 and count as swallowed.
    return static_cast<std::int16_t>(qMin<char32_t>(typed.front(), 0x7fff));
}

KeyPressFilter::KeyPressFilter(KeyFilter filter, QObject *parent)
    : QObject(parent), m_filter(std::move(filter))
{
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto code = keyAsciiOf(*static_cast<QKeyEvent *>(event));
    if (!code)
        return false;
    std::int16_t KeyAscii = *code;
    m_filter(qobject_cast<QWidget *>(watched), KeyAscii);
    return KeyAscii == 0; // a swallowed key never reaches the box
}

void installKeyFilter(QWidget *box, KeyFilter filter)
{
    box->installEventFilter(new KeyPressFilter(std::move(filter), box));
}

} // namespace core
