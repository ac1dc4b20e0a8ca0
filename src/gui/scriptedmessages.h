#pragma once
// Message boxes answered by script, for tests: every call is recorded with
// its exact text, style and title, and answered from a queue.
#include "gui/messages.h"

#include <QString>
#include <deque>
#include <vector>

namespace gui {

struct MessageCall {
    enum class Kind { MsgBox, InputBox };
    Kind kind = Kind::MsgBox;
    QString text; // the message, or the input box's prompt
    int style = vbOKOnly;
    QString title; // as passed: empty when the caller gave none
    QString defaultText;
};

class ScriptedMessages : public Messages {
public:
    // Answers are taken in order; an empty queue answers vbOK, or the input
    // box's default text.
    void queueAnswer(int answer) { m_answers.push_back(answer); }
    // An empty text answers as a cancelled input box does.
    void queueInput(const QString &text) { m_inputs.push_back(text); }

    const std::vector<MessageCall> &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // The message box texts alone, in call order.
    std::vector<QString> texts() const;

    int msgBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;

private:
    std::vector<MessageCall> m_calls;
    std::deque<int> m_answers;
    std::deque<QString> m_inputs;
};

// Installs a ScriptedMessages for its lifetime and puts the previous one back.
class ScopedMessages {
public:
    ScopedMessages();
    ~ScopedMessages();
    ScopedMessages(const ScopedMessages &) = delete;
    ScopedMessages &operator=(const ScopedMessages &) = delete;

    ScriptedMessages &script() { return *m_script; }
    ScriptedMessages *operator->() { return m_script; }

private:
    ScriptedMessages *m_script; // owned by the messages slot while installed
    std::unique_ptr<Messages> m_previous;
};

} // namespace gui
