#include "designer/window/toolbar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace designer {

namespace {
constexpr int imageSize = 32; // the image lists' 32 x 32 pixel images
}

Toolbar::Toolbar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addStretch();
}

QToolButton *Toolbar::addButton(const QString &key, const QString &toolTip, const QIcon &icon,
                                Style style)
{
    auto *b = new QToolButton(this);
    b->setObjectName(key);
    b->setToolTip(toolTip);
    b->setIcon(icon);
    b->setIconSize(QSize(imageSize, imageSize));
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (style == Style::Group) {
        if (!m_group) {
            m_group = new QButtonGroup(this);
            m_group->setExclusive(true);
        }
        m_group->addButton(b);
    }
    auto *row = static_cast<QHBoxLayout *>(layout());
    // The last layout item is the constructor's stretch, which keeps the buttons to the left: with
    // two buttons the count is 3, so the third goes in at index 2.
    row->insertWidget(row->count() - 1, b);
    connect(b, &QToolButton::clicked, this, [this, key] { emit ButtonClick(key); });
    m_buttons.push_back(b);
    return b;
}

QToolButton *Toolbar::button(const QString &key) const
{
    for (QToolButton *b : m_buttons)
        if (b->objectName() == key)
            return b;
    return nullptr;
}

QToolButton *Toolbar::button(int number) const
{
    return number >= 1 && number <= count() ? m_buttons[std::size_t(number - 1)] : nullptr;
}

bool Toolbar::pressed(const QString &key) const
{
    const QToolButton *b = button(key);
    return b && b->isChecked();
}

void Toolbar::setPressed(const QString &key, bool pressed)
{
    // An unknown key is ignored. Passing false for the pressed button of the exclusive group
    // leaves it pressed, because Qt refuses to uncheck it.
    if (QToolButton *b = button(key))
        b->setChecked(pressed);
}

void Toolbar::releaseAll()
{
    // An exclusive group keeps one button pressed; it lets go only while it
    // is not exclusive.
    if (m_group)
        m_group->setExclusive(false);
    for (QToolButton *b : m_buttons)
        b->setChecked(false);
    if (m_group)
        m_group->setExclusive(true);
}

} // namespace designer
