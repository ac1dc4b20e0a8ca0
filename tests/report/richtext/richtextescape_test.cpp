#include "report/richtext/richtextescape.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    QString text;
    QString expected;
};

TEST(RichTextEscaped, GroupAndControlCharactersAndHighCharacters)
{
    const std::vector<EscapeCase> cases = {
        {QStringLiteral("Smith & Sons, 12/3"), QStringLiteral("Smith & Sons, 12/3")},
        {QStringLiteral("{x}"), QStringLiteral("\\{x\\}")},
        {QStringLiteral("C:\\par"), QStringLiteral("C:\\\\par")},
        {QStringLiteral("M\u00fcller"), QStringLiteral("M\\'fcller")},
        {QStringLiteral("\u20ac5"), QStringLiteral("\\'805")}, // euro sign, byte 0x80
        {QStringLiteral("\u00a0"), QStringLiteral("\\'a0")},   // no-break space
        // not in the code page: the Unicode escape, with "?" for older readers
        {QStringLiteral("Dvo\u0159\u00e1k"), QStringLiteral("Dvo\\u345?\\'e1k")},
        {QStringLiteral("\u0141\u00f3d\u017a"), QStringLiteral("\\u321?\\'f3d\\u378?")},
        {QStringLiteral("\u03a9x"), QStringLiteral("\\u937?x")},
        // a character beyond 16 bits as its two halves, each a signed number
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a\\u-10179?\\u-8704?b")},
        {QString(), QString()},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(report::richTextEscaped(c.text), c.expected) << c.text.toStdString();
}

} // namespace
