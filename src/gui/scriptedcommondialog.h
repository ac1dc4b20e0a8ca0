#pragma once
// Common dialogs answered by script, for tests: every show is recorded with
// the properties it was set up with, and answered from a queue.
#include "gui/commondialog.h"

#include <deque>
#include <functional>
#include <vector>

namespace gui {

struct DialogCall {
    DialogKind kind = DialogKind::Open;
    CommonDialogProperties properties; // as the dialog was shown
};

class ScriptedCommonDialogs : public CommonDialogBackend {
public:
    // One answer: the properties the user leaves (file name, font...), or
    // cancel. An empty queue cancels.
    using Answer = std::function<void(CommonDialogProperties &)>;
    void queueOk(Answer answer) { m_answers.push_back(std::move(answer)); }
    void queueFile(const QString &fileName);
    void queueCancel() { m_answers.push_back(nullptr); }

    const std::vector<DialogCall> &calls() const { return m_calls; }

    bool show(DialogKind kind, CommonDialogProperties &properties) override;

private:
    std::vector<DialogCall> m_calls;
    std::deque<Answer> m_answers;
};

// Installs a ScriptedCommonDialogs for its lifetime and puts the previous one back.
class ScopedCommonDialogs {
public:
    ScopedCommonDialogs();
    ~ScopedCommonDialogs();
    ScopedCommonDialogs(const ScopedCommonDialogs &) = delete;
    ScopedCommonDialogs &operator=(const ScopedCommonDialogs &) = delete;

    ScriptedCommonDialogs *operator->() { return m_script; }
    ScriptedCommonDialogs &script() { return *m_script; }

private:
    ScriptedCommonDialogs *m_script; // owned by the back-end slot while installed
    std::unique_ptr<CommonDialogBackend> m_previous;
};

} // namespace gui
