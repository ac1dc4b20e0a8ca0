/*
 * Checks that gui::MsgBox and gui::InputBox, while a gui::ScopedMessages object is alive, take
 * their results from its queues and are recorded in one list of calls, and that nested scopes keep
 * separate lists.
 */
#include "gui/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedMessages, RecordsCallsAndAnswersInOrderThenDefaults)
{
    gui::ScopedMessages msgs;
    msgs->queueAnswer(gui::vbNo);
    msgs->queueInput(QStringLiteral("typed"));

    EXPECT_EQ(gui::MsgBox("Delete it?", gui::vbYesNo + gui::vbQuestion, "Delete Label"), gui::vbNo);
    // The one queued answer is used up, so this falls back to vbOK.
    EXPECT_EQ(gui::MsgBox("Done"), gui::vbOK);
    EXPECT_EQ(gui::InputBox("Name:", "", "first"), QStringLiteral("typed"));
    EXPECT_EQ(gui::InputBox("Name:", "", "second"), QStringLiteral("second"));

    const auto &calls = msgs->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, gui::MessageCall::Kind::MsgBox);
    EXPECT_EQ(calls[0].text, QStringLiteral("Delete it?"));
    EXPECT_EQ(calls[0].style, gui::vbYesNo + gui::vbQuestion);
    EXPECT_EQ(calls[0].title, QStringLiteral("Delete Label"));
    EXPECT_EQ(calls[1].style, gui::vbOKOnly);
    EXPECT_TRUE(calls[1].title.isEmpty());
    EXPECT_EQ(calls[3].kind, gui::MessageCall::Kind::InputBox);
    EXPECT_EQ(calls[3].defaultText, QStringLiteral("second"));
    // texts() leaves out the two input prompts, though calls() holds them.
    EXPECT_EQ(msgs->texts(), (std::vector<QString>{"Delete it?", "Done"}));
}

TEST(ScriptedMessages, ScopesNestAndRestore)
{
    gui::ScopedMessages outer;
    {
        gui::ScopedMessages inner;
        gui::MsgBox("inner");
        EXPECT_EQ(inner->calls().size(), 1u);
    }
    gui::MsgBox("outer");
    // A count of 1 shows that the inner call was not recorded here as well.
    ASSERT_EQ(outer->calls().size(), 1u);
    EXPECT_EQ(outer->calls()[0].text, QStringLiteral("outer"));
}

} // namespace
