#include "report/richtextescape.h"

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
        {QStringLiteral("\u20ac5"), QStringLiteral("\\'805")},   // euro sign, byte 0x80
        {QStringLiteral("\u00a0"), QStringLiteral("\\'a0")},     // no-break space
        {QStringLiteral("\u03a9x"), QStringLiteral("?x")},       // not in the code page
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a?b")}, // one "?" for a surrogate pair
        {QString(), QString()},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(report::richTextEscaped(c.text), c.expected) << c.text.toStdString();
}

} // namespace
