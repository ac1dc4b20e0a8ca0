#pragma once
// The font and colour tables of a Rich Text, as the text of their groups
// defines them and as the character words refer to them by number.
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace gui::richtext {

class FontTable {
public:
    // \fonttbl: what follows defines entries. Entries of an earlier table stay.
    void begin();
    // \fN in the table: the entry the names that follow belong to.
    void startEntry(int number);
    // The text of the table's group; ";" ends an entry.
    void text(const QString &chars);
    // The group of an entry closed: an entry whose ";" is missing still counts.
    void closeEntry();
    void setDefault(int number); // \deff

    // The family of entry number, -1 for the default; empty when unknown.
    QString family(int number) const;

private:
    void add();

    QHash<int, QString> m_fonts;
    int m_default = 0;
    int m_entry = -1;
    QString m_name; // the entry being read, up to its ";"
};

class ColourTable {
public:
    // \colortbl: what follows replaces the table.
    void begin();
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    // The text of the table's group; each ";" ends an entry, which is
    // automatic when no component came for it.
    void text(const QString &chars);

    // Entry number; invalid for automatic, entry 0 and entries not defined.
    QColor colour(int entry) const;

private:
    void resetComponents();

    QList<QColor> m_colours; // invalid: automatic
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_given = false;
};

} // namespace gui::richtext
