/*
 * Collects the font and colour tables from the pieces of text and the numbers a reader passes in,
 * and answers lookups by entry number. Text may arrive in pieces, so an unfinished entry is kept
 * between calls until a semicolon ends it.
 */
#include "gui/richtext/richtexttables.h"

#include <algorithm>

namespace gui::richtext {

void FontTable::begin()
{
    m_entry = -1;
    m_name.clear();
}

void FontTable::startEntry(int number)
{
    closeEntry();
    m_entry = number;
}

void FontTable::text(const QString &chars)
{
    for (QChar c : chars) {
        if (c == u';')
            add();
        else
            m_name += c;
    }
}

void FontTable::closeEntry()
{
    if (!m_name.isEmpty())
        add();
}

void FontTable::setDefault(int number)
{
    m_default = number;
}

QString FontTable::family(int number) const
{
    return m_fonts.value(number >= 0 ? number : m_default);
}

void FontTable::add()
{
    // A name that came before any entry number has nowhere to go and is dropped.
    if (m_entry >= 0)
        m_fonts.insert(m_entry, m_name.trimmed());
    m_name.clear();
}

void ColourTable::begin()
{
    m_colours.clear();
    resetComponents();
}

void ColourTable::setRed(int value)
{
    m_red = value;
    m_given = true;
}

void ColourTable::setGreen(int value)
{
    m_green = value;
    m_given = true;
}

void ColourTable::setBlue(int value)
{
    m_blue = value;
    m_given = true;
}

void ColourTable::text(const QString &chars)
{
    for (QChar c : chars) {
        if (c != u';')
            continue;
        // \red0\green0\blue0; is black and a lone semicolon is automatic; m_given tells the two
        // apart, since the components are zero in both.
        m_colours.append(m_given ? QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                          std::clamp(m_blue, 0, 255))
                                 : QColor());
        resetComponents();
    }
}

QColor ColourTable::colour(int entry) const
{
    // Entry 0 stays automatic even when the table gives it a colour.
    return entry > 0 && entry < m_colours.size() ? m_colours.at(entry) : QColor();
}

void ColourTable::resetComponents()
{
    m_red = m_green = m_blue = 0;
    m_given = false;
}

} // namespace gui::richtext
