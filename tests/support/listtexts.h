#pragma once
// The texts of a list box, top to bottom, for comparing in one assertion.
#include <QListWidget>
#include <QStringList>

namespace testsupport {

inline QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace testsupport
