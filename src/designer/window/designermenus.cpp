/*
 * Builds the three menus from fixed tables and returns pointers to them and their actions. Each
 * action's place in its array is its place in the table and also the number in its object name.
 * The menu bar owns the menus and the menus own the actions, so the returned struct must not be
 * used after the bar is gone.
 */
#include "designer/window/designermenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace designer {
namespace {

struct Item {
    const char *caption; // nullptr: a separator
    const char *shortcut;
};

// The order is part of the contract: FileProcessReport and FileExit are positions in this table,
// so moving a row means changing them too.
constexpr Item fileItems[10] = {
    {"Open Layout", "Ctrl+O"},    {"Save Layout", "Ctrl+S"},   {"Save As...", nullptr},
    {"New layout", "Ctrl+N"},     {"Delete Layout", "Ctrl+D"}, {nullptr, nullptr},
    {"Process Report", "Ctrl+R"}, {"Printer Setup", "Ctrl+P"}, {nullptr, nullptr},
    {"Exit", "Ctrl+X"},
};
constexpr const char *editItems[3] = {"Report Options", "Record Query", "Font"};
constexpr const char *insertItems[2] = {"Data Fields", "Text Fields"};

QAction *addItem(QMenu &menu, const char *caption, const char *shortcut, const QString &name)
{
    // A separator is an action as well, so it takes up an index and the entries after it keep
    // their numbers.
    QAction *action = caption ? menu.addAction(QString::fromLatin1(caption)) : menu.addSeparator();
    action->setObjectName(name);
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    action->setEnabled(false);
    return action;
}

} // namespace

DesignerMenus buildDesignerMenus(QMenuBar &bar)
{
    DesignerMenus m;
    const char *titles[3] = {"File", "Edit", "Insert"};
    for (int i = 0; i < 3; ++i) {
        m.Main[i] = bar.addMenu(QString::fromLatin1(titles[i]));
        m.Main[i]->setObjectName(QStringLiteral("Main(%1)").arg(i));
    }
    for (int i = 0; i < 10; ++i)
        m.File[i] = addItem(*m.Main[0], fileItems[i].caption, fileItems[i].shortcut,
                            QStringLiteral("File(%1)").arg(i));
    for (int i = 0; i < 3; ++i)
        m.Edt[i] = addItem(*m.Main[1], editItems[i], nullptr, QStringLiteral("Edt(%1)").arg(i));
    for (int i = 0; i < 2; ++i)
        m.Ins[i] = addItem(*m.Main[2], insertItems[i], nullptr, QStringLiteral("Ins(%1)").arg(i));
    return m;
}

} // namespace designer
