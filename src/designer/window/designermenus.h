#pragma once
// The designer's menu bar: File, Edit and Insert with their items,
// separators and shortcut keys, as arrays numbered as the menu handlers
// receive them. Items start disabled; the window enables those it handles.
#include <QString>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace designer {

constexpr int FileProcessReport = 6;
constexpr int FileExit = 9;

struct DesignerMenus {
    std::array<QMenu *, 3> Main{};
    std::array<QAction *, 10> File{}; // 5 and 8 are separators
    std::array<QAction *, 3> Edt{};
    std::array<QAction *, 2> Ins{};
};

DesignerMenus buildDesignerMenus(QMenuBar &bar);

} // namespace designer
