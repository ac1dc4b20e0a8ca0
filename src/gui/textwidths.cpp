#include "gui/textwidths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace gui {
namespace {

// Advances are read at this many pixels an em, the em of most TrueType
// fonts: the metrics' steps of 1/64 pixel are then far below a twip at any
// size a report prints in, and hinting has nothing left to round.
constexpr int EmPixels = 2048;
constexpr double TwipsPerPoint = 20;
constexpr float Unknown = std::numeric_limits<float>::quiet_NaN();

// One font's advances and kerning pairs, in pixels at EmPixels an em; the
// size of a text only scales them.
class FontTable {
public:
    FontTable(const QString &family, bool bold, bool italic)
        : m_family(family), m_bold(bold), m_italic(italic)
    {
        m_latin.fill(Unknown);
    }

    double width(QStringView text)
    {
        if (hasSurrogates(text))
            return metrics().horizontalAdvance(text.toString());
        if (const std::optional<double> known = sum(text))
            return *known;
        learn(text);
        return sum(text).value_or(0);
    }

private:
    static bool hasSurrogates(QStringView text)
    {
        for (QChar c : text)
            if (c.isSurrogate())
                return true;
        return false;
    }

    // The font is made only to learn what the table lacks: the table holds
    // numbers alone, which outlive the application's fonts.
    QFontMetricsF metrics() const
    {
        QFont font(m_family);
        font.setPixelSize(EmPixels);
        font.setBold(m_bold);
        font.setItalic(m_italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        return QFontMetricsF(font);
    }

    float advance(char16_t c) const { return c < 256 ? m_latin[c] : m_others.value(c, Unknown); }

    float kerning(char16_t a, char16_t b) const
    {
        if (a < 256 && b < 256)
            return m_latinPairs.empty() ? Unknown : m_latinPairs[std::size_t(a) << 8 | b];
        return m_otherPairs.value(quint32(a) << 16 | b, Unknown);
    }

    std::optional<double> sum(QStringView text) const
    {
        double total = 0;
        char16_t previous = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            const float a = advance(c);
            const float k = i > 0 ? kerning(previous, c) : 0.0f;
            if (std::isnan(a) || std::isnan(k))
                return std::nullopt;
            total += double(a) + double(k);
            previous = c;
        }
        return total;
    }

    // Reads every advance and pair of the text that the table lacks. A pair's
    // kerning is what shaping the two together takes off (or adds to) their
    // two advances, so it holds whatever the font's tables say of them.
    void learn(QStringView text)
    {
        const QFontMetricsF m = metrics();
        const auto single = [&](char16_t c) {
            if (std::isnan(advance(c))) {
                const float a = float(m.horizontalAdvance(QChar(c)));
                if (c < 256)
                    m_latin[c] = a;
                else
                    m_others.insert(c, a);
            }
            return advance(c);
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            const float a = single(c);
            if (i == 0)
                continue;
            const char16_t p = text[i - 1].unicode();
            if (!std::isnan(kerning(p, c)))
                continue;
            const QChar pair[2] = {QChar(p), QChar(c)};
            const float k = float(m.horizontalAdvance(QString(pair, 2))) - single(p) - a;
            if (p < 256 && c < 256) {
                if (m_latinPairs.empty())
                    m_latinPairs.assign(256 * 256, Unknown);
                m_latinPairs[std::size_t(p) << 8 | c] = k;
            } else {
                m_otherPairs.insert(quint32(p) << 16 | c, k);
            }
        }
    }

    QString m_family;
    bool m_bold;
    bool m_italic;
    std::array<float, 256> m_latin;
    QHash<char16_t, float> m_others;
    std::vector<float> m_latinPairs; // 256 x 256, made when a first pair is needed
    QHash<quint32, float> m_otherPairs;
};

FontTable &tableFor(const TextFont &font)
{
    // Every field of a run asks for its font in turn: the last answer is
    // kept, so a run of one font never looks its table up.
    static QString lastFamily;
    static bool lastBold = false, lastItalic = false;
    static FontTable *last = nullptr;
    if (last && font.bold == lastBold && font.italic == lastItalic && font.family == lastFamily)
        return *last;

    static std::map<std::tuple<QString, bool, bool>, std::unique_ptr<FontTable>> tables;
    const QString family = font.family.trimmed();
    std::unique_ptr<FontTable> &table = tables[{family, font.bold, font.italic}];
    if (!table)
        table = std::make_unique<FontTable>(family, font.bold, font.italic);
    lastFamily = font.family;
    lastBold = font.bold;
    lastItalic = font.italic;
    last = table.get();
    return *table;
}

} // namespace

double textWidthTwips(const TextFont &font, QStringView text)
{
    if (!(font.points > 0) || text.isEmpty())
        return 0;
    return tableFor(font).width(text) * font.points * TwipsPerPoint / EmPixels;
}

} // namespace gui
