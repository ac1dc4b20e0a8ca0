/*
 * Records message and input box calls, then answers them from separate queues, so a queued number
 * never reaches an input box.
 */
#include "gui/scriptedmessages.h"

namespace gui {

std::vector<QString> ScriptedMessages::texts() const
{
    std::vector<QString> result;
    for (const auto &call : m_calls)
        if (call.kind == MessageCall::Kind::MsgBox)
            result.push_back(call.text);
    return result;
}

int ScriptedMessages::msgBox(const QString &text, int style, const QString &title)
{
    m_calls.push_back({MessageCall::Kind::MsgBox, text, style, title, QString()});
    if (m_answers.empty())
        return vbOK;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedMessages::inputBox(const QString &prompt, const QString &title,
                                   const QString &defaultText)
{
    m_calls.push_back({MessageCall::Kind::InputBox, prompt, vbOKOnly, title, defaultText});
    if (m_inputs.empty())
        return defaultText;
    // A queued empty text is returned as is; only an empty queue falls back to defaultText.
    const QString text = m_inputs.front();
    m_inputs.pop_front();
    return text;
}

ScopedMessages::ScopedMessages()
{
    auto script = std::make_unique<ScriptedMessages>();
    m_script = script.get();
    m_previous = setMessages(std::move(script));
}

ScopedMessages::~ScopedMessages()
{
    // Nested scopes must end in reverse order, or the inner one reinstalls the outer's script
    // after the outer has gone.
    setMessages(std::move(m_previous));
}

} // namespace gui
