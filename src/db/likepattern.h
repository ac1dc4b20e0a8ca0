#pragma once
// Patterns of the original LIKE: * any run of characters, ? one character,
// # one digit, [abc] [a-z] one of a list, [!abc] one not in it; [*] [?] [#]
// and [[] stand for the character itself. Matching ignores letter case. %
// and _ are ordinary characters.
//
// A match walks the text once, carrying the set of pattern places reached as
// bits, so its time grows with the text's length times the pattern's length
// in 64-bit words, whatever the stars: a pattern of up to 63 elements is
// matched in one pass of single-word steps. A pattern caches what it learns
// of characters while matching, so one pattern is for one thread at a time.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {

class LikePattern {
public:
    // Nothing for a pattern with an unclosed [ or a range written backwards
    // ([z-a]), which the original engine refused as an invalid pattern.
    static std::optional<LikePattern> compile(QStringView pattern);

    bool matches(QStringView text) const;

private:
    struct Range {
        char16_t low, high; // case-folded
    };
    struct Element {
        enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
        char16_t c = 0; // case-folded, for Literal
        bool negated = false;
        QList<Range> ranges;
    };

    // One bit a place in the pattern, in 64-bit words.
    using Bits = std::vector<std::uint64_t>;

    static std::optional<Element> compileSet(QStringView body);
    static bool matchesOne(const Element &e, char16_t c);
    void buildPlaces();
    const Bits &placesTaking(char16_t c) const;

    QList<Element> m_elements;
    // The places of the elements, as the matcher walks them: a star's place
    // stays reached through any character, any other place is passed by one
    // character it takes.
    std::size_t m_words = 1;
    Bits m_stars;
    Bits m_anyChar;                         // ? and, for a digit, #
    Bits m_digits;                          // #
    QHash<char16_t, Bits> m_literals;       // a literal's places, by its character
    QList<qsizetype> m_setPlaces;           // [...] elements, tested one by one
    mutable QHash<char16_t, Bits> m_taking; // what each character seen takes
    mutable Bits m_scratch;
};

} // namespace db
