/*
 * Records each question as it stands, then takes the next queued reply and drives the same press
 * methods as the real dialog's buttons.
 */
#include "setup/scriptedwizard.h"

namespace setup {

ShowResult ScriptedWizard::showModal()
{
    // Taken before the reply is applied, so the record shows the defaults and not the answer.
    WizardQuestion asked;
    asked.buttonType = ButtonType();
    asked.buttonResponse = ButtonResponse();
    asked.explaination = Explaination();
    asked.textLabel = TextLabel();
    asked.textResponse = controls().responseText;
    asked.table1 = Table1();
    asked.table2 = Table2();
    asked.list1 = controls().list1;
    asked.list2 = controls().list2;
    m_questions.push_back(asked);

    if (m_replies.empty())
        m_exhausted = true;
    // The reply is copied, as pop_front destroys the queued one.
    const WizardReply reply = m_replies.empty() ? WizardReply::close() : m_replies.front();
    if (!m_replies.empty())
        m_replies.pop_front();

    switch (reply.kind) {
    case WizardReply::Kind::Yes:
        pressYes();
        break;
    case WizardReply::Kind::No:
        pressNo();
        break;
    case WizardReply::Kind::Back:
        pressBack();
        break;
    case WizardReply::Kind::Next:
        if (reply.typed)
            mutableControls().responseText = reply.text;
        // Both choices are replaced on every Next, so a reply without choices empties them.
        mutableControls().list1Text = reply.choice1;
        mutableControls().list2Text = reply.choice2;
        pressNext();
        break;
    case WizardReply::Kind::Close:
        return ShowResult::Closed;
    }
    return ShowResult::Answered;
}

} // namespace setup
