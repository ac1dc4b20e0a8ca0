#pragma once
// A toolbar of the designer window: buttons found by key or by 1-based
// number, plain, check buttons (each toggles on its own) or group buttons
// (pressing one releases the others). The toolbar keeps the pressed states
// itself; the click handler reads them after the click.
#include <QString>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QIcon;
class QToolButton;

namespace designer {

class Toolbar : public QWidget {
    Q_OBJECT
public:
    enum class Style { Check, Group };

    explicit Toolbar(QWidget *parent = nullptr);

    QToolButton *addButton(const QString &key, const QString &toolTip, const QIcon &icon,
                           Style style);

    int count() const { return int(m_buttons.size()); }
    // Null for a key or number the toolbar does not have.
    QToolButton *button(const QString &key) const;
    QToolButton *button(int number) const;
    bool pressed(const QString &key) const;
    // Pressing a group button releases the others of its group.
    void setPressed(const QString &key, bool pressed);
    // Every button released, the group's too, which a click cannot do.
    void releaseAll();

signals:
    void ButtonClick(const QString &key);

private:
    std::vector<QToolButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
};

} // namespace designer
