/*
 * Answers common dialogs from a queue instead of a user, and swaps the scripted back-end in and
 * out by scope.
 */
#include "gui/scriptedcommondialog.h"

namespace gui {

void ScriptedCommonDialogs::queueFile(const QString &fileName)
{
    queueOk([fileName](CommonDialogProperties &p) { p.FileName = fileName; });
}

bool ScriptedCommonDialogs::show(DialogKind kind, CommonDialogProperties &properties)
{
    m_calls.push_back({kind, properties});
    if (m_answers.empty())
        return false;
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    // A null Answer is a queued cancel; calling it would throw std::bad_function_call.
    if (!answer)
        return false;
    answer(properties);
    return true;
}

ScopedCommonDialogs::ScopedCommonDialogs()
{
    auto script = std::make_unique<ScriptedCommonDialogs>();
    // Taken before the move, which leaves script null.
    m_script = script.get();
    m_previous = setCommonDialogBackend(std::move(script));
}

ScopedCommonDialogs::~ScopedCommonDialogs()
{
    setCommonDialogBackend(std::move(m_previous));
}

} // namespace gui
