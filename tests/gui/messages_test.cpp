// The Qt message box, driven from a zero-delay timer while it runs modally.
#include "gui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Filled in while the box is open, because it can't be asked once msgBox has returned.
struct Seen {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
};

TEST(Messages, QtBoxShowsTextTitleIconButtonsAndAnswers)
{
    struct Case {
        int style;
        QString title;
        QString clickText;
        int answer;
        QString shownTitle;
        QMessageBox::Icon icon;
        QString defaultButton;
    };
    // An empty title is replaced by a fixed one. The first button is the default unless the style
    // says otherwise, as vbDefaultButton2 does in the third case, where No takes the place of Yes.
    const std::vector<Case> cases = {
        {gui::vbOKOnly, "", "OK", gui::vbOK, "Marlowick", QMessageBox::NoIcon, "OK"},
        {gui::vbYesNo + gui::vbQuestion, "ALTER DATABASE?", "No", gui::vbNo, "ALTER DATABASE?",
         QMessageBox::Question, "Yes"},
        {gui::vbYesNo + gui::vbExclamation + gui::vbDefaultButton2, "WARNING", "Yes", gui::vbYes,
         "WARNING", QMessageBox::Warning, "No"},
        {gui::vbRetryCancel + gui::vbCritical, "NETWORK", "Retry", gui::vbRetry, "NETWORK",
         QMessageBox::Critical, "Retry"},
        {gui::vbOKCancel + gui::vbInformation, "", "Cancel", gui::vbCancel, "Marlowick",
         QMessageBox::Information, "OK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        // The timer must be set before msgBox, which blocks until the box is closed; it fires in
        // the event loop that the box runs. The captured references stay valid because msgBox
        // returns within the same pass of the loop.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            // Button texts may hold an ampersand that marks the shortcut key, so it is taken out
            // before comparing.
            if (box->defaultButton())
                seen.defaultButton = box->defaultButton()->text().remove(u'&');
            // The click closes the box and so lets msgBox return its answer.
            for (auto *b : box->buttons())
                if (b->text().remove(u'&') == c.clickText)
                    b->click();
        });
        const int answer = gui::messages().msgBox("Line one\r\nLine two", c.style, c.title);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.text, QStringLiteral("Line one\r\nLine two"));
        EXPECT_EQ(seen.title, c.shownTitle);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

} // namespace
