#pragma once
// Short names for the scripted answers, so that a test's script reads as the
// run of questions it answers.
#include "setup/scriptedwizard.h"

namespace setuptest::replies {

using setup::WizardReply;
inline const WizardReply Yes = WizardReply::yes();
inline const WizardReply No = WizardReply::no();
inline const WizardReply Back = WizardReply::back();
inline const WizardReply Next = WizardReply::next();
inline const WizardReply Close = WizardReply::close();
inline WizardReply type(const QString &text)
{
    return WizardReply::type(text);
}
inline WizardReply choose(const QString &entry)
{
    return WizardReply::choose(entry);
}

} // namespace setuptest::replies
