/*
 * Drives the key filters in two ways: by calling them directly with a key code they may change in
 * place, and by installing them on a real line edit and sending it key events. In both, a code set
 * to 0 means the key is dropped. Beeps are counted by an object created before the keys are sent,
 * so a refused key can be told from one dropped in silence.
 */
#include "core/keyfilters.h"

#include "gui/beep.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    std::int16_t key;
    std::int16_t result;
    bool beeps;
};

TEST(NumericKeyPress, DigitsAndBackspacePassOthersDrop)
{
    // The characters next to the digits in ASCII, '/' (47) and ':' (58), check both ends of the
    // accepted range. Enter and space are dropped without a beep, unlike other refused characters.
    const std::vector<KeyCase> cases = {
        {'7', '7', false}, {'0', '0', false}, {'9', '9', false}, {8, 8, false},
        {13, 0, false},    {32, 0, false},    {'a', 0, true},    {'-', 0, true},
        {'.', 0, true},    {'/', 0, true},    {':', 0, true},
    };
    for (const auto &c : cases) {
        gui::BeepCounter beeps;
        std::int16_t key = c.key;
        core::NumericKeyPress(nullptr, key);
        EXPECT_EQ(key, c.result) << c.key;
        EXPECT_EQ(beeps.count(), c.beeps ? 1 : 0) << c.key;
    }
}

TEST(NoEnterKey, DropsOnlyEnter)
{
    const std::vector<KeyCase> cases = {
        {13, 0, false}, {9, 9, false}, {'a', 'a', false}, {'5', '5', false}, {8, 8, false}};
    for (const auto &c : cases) {
        std::int16_t key = c.key;
        core::NoEnterKey(nullptr, key);
        EXPECT_EQ(key, c.result) << c.key;
    }
}

TEST(SelectAllText, TrimsBlanksAndSelectsAllOfATextBox)
{
    QLineEdit box;
    box.setText("  12 ");
    core::SelectAllText(&box);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), QStringLiteral("12"));

    // A widget that is no text box keeps its text, blanks included, and a null pointer is
    // accepted.
    QCheckBox check("  label ");
    core::SelectAllText(&check);
    EXPECT_EQ(check.text(), QStringLiteral("  label "));
    core::SelectAllText(nullptr);
}

TEST(KeyPressFilter, FiltersTypedCharactersOfAnEntryBox)
{
    QLineEdit box;
    core::installKeyFilter(&box, core::NumericKeyPress);
    gui::BeepCounter beeps;
    // Of the six keys, 'a' and '-' beep and the space is dropped silently, which leaves "123" and
    // two beeps.
    QTest::keyClicks(&box, "1a2 -3");
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    EXPECT_EQ(beeps.count(), 2);

    // Backspace passes; keys that type no character are not filtered.
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Backspace has made "12"; Home then puts the cursor in front, so Delete removes the 1 and
    // leaves "2".
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("2"));
    EXPECT_EQ(beeps.count(), 2);
}

TEST(KeyAsciiOf, OnlyKeysThatTypeACharacterHaveACode)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<std::int16_t> code;
    };
    const QString grin = QString::fromUcs4(U"\U0001F600");
    // A character too large for the 16-bit code is reported as 0x7fff, so a filter still sees it.
    // Tab, Escape and Ctrl+C carry text but have no code.
    const std::vector<Case> cases = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_Space, Qt::NoModifier, " ", 32},
        {Qt::Key_Eacute, Qt::NoModifier, "\u00e9", 0xe9},
        {Qt::Key_unknown, Qt::NoModifier, grin, 0x7fff},
        {Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", std::nullopt},
        {Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
        {Qt::Key_C, Qt::ControlModifier, "\x03", std::nullopt},
        {Qt::Key_F2, Qt::NoModifier, "", std::nullopt},
    };
    for (const auto &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(core::keyAsciiOf(event), c.code) << c.key;
    }
}

TEST(KeyPressFilter, ACharacterBeyond16BitsIsFilteredToo)
{
    QLineEdit box;
    core::installKeyFilter(&box, core::NumericKeyPress);
    gui::BeepCounter beeps;
    // The character takes two UTF-16 units in one event, yet the filter must run once and beep
    // once.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUcs4(U"\U0001F600"));
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(beeps.count(), 1);
}

TEST(KeyPressFilter, EnterNeverReachesTheBox)
{
    QLineEdit box;
    int returns = 0;
    // Counting the signal shows that the key itself was stopped, since Enter would leave the text
    // unchanged anyway.
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++returns; });
    core::installKeyFilter(&box, core::NoEnterKey);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(&box, "ok");
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(box.text(), QStringLiteral("ok"));
}

} // namespace
