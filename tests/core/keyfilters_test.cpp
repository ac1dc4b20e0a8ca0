#include "core/keyfilters.h"

#include "gui/beep.h"

#include <QCheckBox>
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
    QTest::keyClicks(&box, "1a2 -3");
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    EXPECT_EQ(beeps.count(), 2);

    // Backspace passes; keys that type no character are not filtered.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("2"));
    EXPECT_EQ(beeps.count(), 2);
}

TEST(KeyPressFilter, EnterNeverReachesTheBox)
{
    QLineEdit box;
    int returns = 0;
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++returns; });
    core::installKeyFilter(&box, core::NoEnterKey);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(&box, "ok");
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(box.text(), QStringLiteral("ok"));
}

} // namespace
