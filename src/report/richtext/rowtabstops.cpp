#include "report/richtext/rowtabstops.h"

#include "report/richtext/tabstops.h"

#include <algorithm>

namespace report {

namespace {

bool startsRow(const model::collFields &fields, int FieldNo)
{
    return FieldNo == 1 || fields.Item(FieldNo).Top != fields.Item(FieldNo - 1).Top;
}

} // namespace

TabStop ownStop(const model::clssFields &field)
{
    if (field.FontAllignment == u"C")
        return {(field.TwipStart + field.TwipEnd) / 2, TabStop::Kind::Centre};
    return {field.TwipEnd, TabStop::Kind::Right};
}

bool hasOwnStop(const model::clssFields &field)
{
    return (field.FontAllignment == u"R" || field.FontAllignment == u"C") &&
           ownStop(field).twips > 0;
}

bool RowTabStops::aligns(const model::clssFields &field) const
{
    return !isDefault() && hasOwnStop(field);
}

double RowTabStops::target(const model::clssFields &field) const
{
    return aligns(field) ? ownStop(field).twips : landingStop(field.TwipStart);
}

RowTabStops RowTabStops::ofRow(const model::collFields &fields, int FieldNo)
{
    const float top = fields.Item(FieldNo).Top;
    int first = FieldNo;
    int last = FieldNo;
    while (first > 1 && fields.Item(first - 1).Top == top)
        --first;
    while (last < fields.Count() && fields.Item(last + 1).Top == top)
        ++last;

    // Each aligned field's own stop, and the default stops from where the
    // field lands up to its own, which its tabs must pass over.
    std::vector<TabStop> own;
    std::vector<std::pair<double, double>> passed;
    for (int i = first; i <= last; ++i) {
        const model::clssFields &f = fields.Item(i);
        if (!hasOwnStop(f))
            continue;
        own.push_back(ownStop(f));
        passed.emplace_back(landingStop(f.TwipStart), own.back().twips);
    }
    RowTabStops row;
    if (own.empty())
        return row;
    std::stable_sort(own.begin(), own.end(),
                     [](const TabStop &a, const TabStop &b) { return a.twips < b.twips; });
    own.erase(std::unique(own.begin(), own.end(),
                          [](const TabStop &a, const TabStop &b) { return a.twips == b.twips; }),
              own.end());

    const auto isPassed = [&](int stop) {
        return std::any_of(passed.begin(), passed.end(),
                           [stop](const auto &span) {
                               return span.first <= stop && stop <= span.second;
                           }) ||
               std::any_of(own.begin(), own.end(),
                           [stop](const TabStop &s) { return s.twips == stop; });
    };
    for (int stop = 720; stop <= own.back().twips; stop += 720)
        if (!isPassed(stop))
            row.m_stops.push_back({stop, TabStop::Kind::Left});
    row.m_stops.insert(row.m_stops.end(), own.begin(), own.end());
    std::stable_sort(row.m_stops.begin(), row.m_stops.end(),
                     [](const TabStop &a, const TabStop &b) { return a.twips < b.twips; });
    return row;
}

double RowTabStops::next(double twips) const
{
    for (const TabStop &s : m_stops)
        if (s.twips > twips)
            return s.twips;
    return nextTabStop(twips);
}

QString RowTabStops::words() const
{
    QString out;
    for (const TabStop &s : m_stops) {
        if (s.kind == TabStop::Kind::Right)
            out += QStringLiteral("\\tqr");
        else if (s.kind == TabStop::Kind::Centre)
            out += QStringLiteral("\\tqc");
        out += QStringLiteral("\\tx") + QString::number(s.twips);
    }
    return out;
}

void RichTextRowStops::prepare(const model::collFields &fields)
{
    m_rows.clear();
    m_rowOf.assign(std::size_t(fields.Count()) + 1, -1);
    m_inEffect = -1;
    m_open = -1;
    for (int i = 1; i <= fields.Count(); ++i) {
        if (startsRow(fields, i))
            m_rows.push_back(RowTabStops::ofRow(fields, i));
        m_rowOf[std::size_t(i)] = int(m_rows.size()) - 1;
    }
}

const RowTabStops &RichTextRowStops::of(int FieldNo) const
{
    static const RowTabStops defaults;
    if (FieldNo < 0 || std::size_t(FieldNo) >= m_rowOf.size() || m_rowOf[std::size_t(FieldNo)] < 0)
        return defaults;
    return m_rows[std::size_t(m_rowOf[std::size_t(FieldNo)])];
}

QString RichTextRowStops::rowStart(int FieldNo)
{
    if (FieldNo < 0 || std::size_t(FieldNo) >= m_rowOf.size())
        return {};
    const int row = m_rowOf[std::size_t(FieldNo)];
    m_open = row;
    if (row < 0 || row == m_inEffect)
        return {};
    if (m_rows[std::size_t(row)].isDefault()) {
        if (m_inEffect < 0)
            return {};
        m_inEffect = -1;
        return QStringLiteral("\\pard");
    }
    m_inEffect = row;
    return QStringLiteral("\\pard") + m_rows[std::size_t(row)].words();
}

bool RichTextRowStops::rowEnds()
{
    const int row = m_open;
    m_open = -1;
    return row >= 0 && !m_rows[std::size_t(row)].isDefault();
}

} // namespace report
