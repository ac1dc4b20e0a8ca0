#pragma once
// The tab stops a row of a Rich Text report is laid out on. A row of fields
// set from the left has the document's default stops, every 720 twips. A
// right-aligned or centred field is set against a stop of its own at its
// box's right edge or centre, as the printer sets it. A word processor drops
// the default stops before a paragraph's own, so such a row lists every stop
// it uses up to its last: the default ones, less those an aligned field's
// tabs would otherwise stop at before they reach its own.
#include "model/collfields.h"

#include <QString>
#include <vector>

namespace report {

struct TabStop {
    enum class Kind { Left, Right, Centre };
    int twips = 0;
    Kind kind = Kind::Left;
    friend bool operator==(const TabStop &, const TabStop &) = default;
};

// Whether the field is set against a stop of its own: right-aligned or
// centred, with a box that ends right of the margin.
bool hasOwnStop(const model::clssFields &field);
// Where that stop is: the box's right edge, or its middle.
TabStop ownStop(const model::clssFields &field);

class RowTabStops {
public:
    // The default stops.
    RowTabStops() = default;
    // The stops of the row (the fields with the same Top) that holds the
    // field at 1-based FieldNo.
    static RowTabStops ofRow(const model::collFields &fields, int FieldNo);

    bool isDefault() const { return m_stops.empty(); }
    const std::vector<TabStop> &stops() const { return m_stops; }
    // Whether a field of the row is set against its own stop here.
    bool aligns(const model::clssFields &field) const;
    // Where a field's tabs lead: its own stop, or else the stop it lands on.
    double target(const model::clssFields &field) const;
    // The first stop strictly right of `twips`: the row's own, then the
    // default ones beyond its last.
    double next(double twips) const;
    // The words that give a paragraph these stops ("\tx720\tqr\tx2880").
    QString words() const;

    friend bool operator==(const RowTabStops &, const RowTabStops &) = default;

private:
    std::vector<TabStop> m_stops; // ascending
};

// The stops of every row of a run, and those the document has in effect: a
// paragraph's stops last until "\pard", so a row sets its own where it
// starts and the row after it clears them.
class RichTextRowStops {
public:
    // Works the rows' stops out once the fields' extents are final; until
    // then every row keeps the default stops and nothing is written for them.
    void prepare(const model::collFields &fields);
    const RowTabStops &of(int FieldNo) const;
    // What goes before the group of a field that starts a row: "\pard" and
    // the row's stops when they are not in effect, "\pard" alone when a row
    // with stops of its own came before a row without, else nothing.
    QString rowStart(int FieldNo);
    // The line of the row last started ends: whether that row has stops of
    // its own. Its end then takes no blank before "\par": the blank would
    // belong to the last aligned text and move it off its stop.
    bool rowEnds();

private:
    std::vector<RowTabStops> m_rows;
    std::vector<int> m_rowOf; // by FieldNo, an index into m_rows
    int m_inEffect = -1;      // the row whose stops are set; -1 for the default
    int m_open = -1;          // the row whose line has not ended yet
};

// A row's end after a row with stops of its own, in place of " \par".
inline const QString RichTextOwnStopsRowStep = QStringLiteral("\\par");

} // namespace report
