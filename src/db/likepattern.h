#pragma once
// Patterns of the original LIKE: * any run of characters, ? one character,
// # one digit, [abc] [a-z] one of a list, [!abc] one not in it; [*] [?] [#]
// and [[] stand for the character itself. Matching ignores letter case. %
// and _ are ordinary characters.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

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

    static std::optional<Element> compileSet(QStringView body);
    bool matchesOne(const Element &e, char16_t c) const;

    QList<Element> m_elements;
};

} // namespace db
