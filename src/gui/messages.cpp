/*
 * Shows message and input boxes as modal Qt dialogs, turning a style number into buttons, icon and
 * default button, and the clicked button back into an answer code. Callers reach the dialogs
 * through a single owned instance, which setMessages can swap at run time.
 */
#include "gui/messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace gui {
namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of each button style, left to right as the user sees them.
std::vector<ButtonChoice> buttonsOf(int style)
{
    using B = QMessageBox;
    // The low three bits hold the button style: vbYesNo + vbQuestion is 36, and 36 & 7 gives 4.
    // Values 6 and 7 end in a lone OK.
    switch (style & 7) {
    case vbOKCancel:
        return {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
    case vbYesNo:
        return {{B::Yes, vbYes}, {B::No, vbNo}};
    case vbRetryCancel:
        return {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
    default:
        return {{B::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    // The icon is one number in bits 4 to 6, not a set of flags: 48 is vbExclamation, though it
    // equals vbCritical + vbQuestion.
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString titleOrDefault(const QString &title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

class QtMessages : public Messages {
public:
    int msgBox(const QString &text, int style, const QString &title) override
    {
        QMessageBox box(iconOf(style), titleOrDefault(title), text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Otherwise Qt could take a text containing tags for rich text and hide them.
        box.setTextFormat(Qt::PlainText);
        const auto choices = buttonsOf(style);
        std::vector<QPushButton *> buttons;
        for (const auto &choice : choices)
            buttons.push_back(box.addButton(choice.button));
        const std::size_t defaultIndex = (style & 0x300) >> 8; // 256: second, 512: third
        // An index past the last button, such as 1 with a lone OK, falls back to the first.
        box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
        box.exec();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return choices[i].answer;
        // Closed without a button: the answer a Cancel button would give, else the first.
        for (const auto &choice : choices)
            if (choice.answer == vbCancel)
                return vbCancel;
        return choices.front().answer;
    }

    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override
    {
        bool ok = false;
        const QString text =
            QInputDialog::getText(QApplication::activeWindow(), titleOrDefault(title), prompt,
                                  QLineEdit::Normal, defaultText, &ok);
        // isEmpty() cannot tell a cancelled box from an empty entry confirmed with OK.
        return ok ? text : QString();
    }
};

std::unique_ptr<Messages> &current()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static std::unique_ptr<Messages> instance = std::make_unique<QtMessages>();
    return instance;
}

} // namespace

Messages &messages()
{
    return *current();
}

// The caller owns the returned instance; references taken earlier from messages() dangle once it
// is destroyed.
std::unique_ptr<Messages> setMessages(std::unique_ptr<Messages> replacement)
{
    if (!replacement)
        replacement = std::make_unique<QtMessages>();
    return std::exchange(current(), std::move(replacement));
}

QString applicationTitle()
{
    return QStringLiteral("Marlowick");
}

} // namespace gui
