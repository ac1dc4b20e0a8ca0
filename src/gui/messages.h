#pragma once
// Message and input boxes behind one replaceable interface: Qt's dialogs by
// default, a scripted one in tests that records every text and answers from
// its script. Buttons, icons and answers use the runtime's codes.
#include <QString>
#include <memory>

namespace gui {

// Buttons and icons, combined as in MsgBox(text, vbYesNo + vbQuestion, title).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

class Messages {
public:
    virtual ~Messages() = default;
    // An empty title shows the application title "Marlowick".
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    // Returns the typed text, or an empty text when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &defaultText) = 0;
};

// The one instance every form uses; Qt's by default.
Messages &messages();
// Replaces it (tests); returns the previous one. Passing nullptr restores Qt's.
std::unique_ptr<Messages> setMessages(std::unique_ptr<Messages> replacement);

inline int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = QString())
{
    return messages().msgBox(text, style, title);
}
inline QString InputBox(const QString &prompt, const QString &title = QString(),
                        const QString &defaultText = QString())
{
    return messages().inputBox(prompt, title, defaultText);
}

QString applicationTitle(); // "Marlowick"

} // namespace gui
