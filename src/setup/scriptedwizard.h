#pragma once
// A wizard dialog answered by script, for tests: every question is recorded
// with the properties it was shown with, and answered from a queue. When the
// queue runs dry each further question is closed with the close box, which
// always lets a run come to its end, and exhausted() tells the test so.
#include "setup/wizardmodel.h"

#include <deque>
#include <vector>

namespace setup {

struct WizardReply {
    enum class Kind { Yes, No, Back, Next, Close };
    Kind kind = Kind::Next;
    bool typed = false; // Next: replace the answer box's text
    QString text;
    QString choice1; // Next: the entries chosen in the two lists
    QString choice2;

    static WizardReply yes() { return make(Kind::Yes); }
    static WizardReply no() { return make(Kind::No); }
    static WizardReply back() { return make(Kind::Back); }
    static WizardReply close() { return make(Kind::Close); }
    // Next with the answer box as the question left it (its default).
    static WizardReply next() { return make(Kind::Next); }
    static WizardReply type(const QString &text)
    {
        WizardReply r = make(Kind::Next);
        r.typed = true;
        r.text = text;
        return r;
    }
    static WizardReply choose(const QString &first, const QString &second = QString())
    {
        WizardReply r = make(Kind::Next);
        r.choice1 = first;
        r.choice2 = second;
        return r;
    }

private:
    static WizardReply make(Kind kind)
    {
        WizardReply r;
        r.kind = kind;
        return r;
    }
};

// One question as it was put.
struct WizardQuestion {
    std::int16_t buttonType = 0;
    std::int16_t buttonResponse = 0; // the preset, or what the last question left
    QString explaination;
    QString textLabel;
    QString textResponse; // the default answer
    QString table1;
    QString table2;
    QStringList list1;
    QStringList list2;
};

class ScriptedWizard : public WizardModel {
public:
    void queue(const WizardReply &reply) { m_replies.push_back(reply); }
    void queue(std::initializer_list<WizardReply> replies)
    {
        m_replies.insert(m_replies.end(), replies);
    }

    const std::vector<WizardQuestion> &questions() const { return m_questions; }
    void clearQuestions() { m_questions.clear(); }
    std::size_t pending() const { return m_replies.size(); }
    bool exhausted() const { return m_exhausted; }
    int hides() const { return m_hides; }

    void hideDialog() override { ++m_hides; }
    ShowResult showModal() override;

private:
    std::vector<WizardQuestion> m_questions;
    std::deque<WizardReply> m_replies;
    bool m_exhausted = false;
    int m_hides = 0;
};

} // namespace setup
