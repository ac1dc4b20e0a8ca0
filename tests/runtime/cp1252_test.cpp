#include "runtime/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteReadsAndWritesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = rt::fromCp1252(all);
    // One character per byte, the zero byte included; a text of another length ends the test here.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(rt::toCp1252(text), all);
}

TEST(Cp1252, MapsTheHighBlockToItsCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    // Bytes 81, 8D, 8F, 90 and 9D have no printable character in this code page and map to the
    // control character of the same number, which lets them be written back.
    const Case cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
        {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030},
        {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
        {0x9E, 0x017E}, {0x9F, 0x0178}, {0x00, 0x0000}, {0x7F, 0x007F}, {0xA0, 0x00A0},
        {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case &c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(rt::fromCp1252(byte), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(rt::toCp1252(QString(QChar(c.ch))), byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideBecomeOneQuestionMarkEach)
{
    // Byte 80 would read back as the euro sign, so U+0080 must not be written as that byte.
    EXPECT_EQ(rt::toCp1252(QString::fromUtf16(u"a\u0080b")),
              "a?b"); // C1 control whose byte is the euro
    EXPECT_EQ(rt::toCp1252(QString::fromUtf16(u"\u4e2d\u0100")), "??");
    EXPECT_EQ(rt::toCp1252(QString::fromUtf16(u"x\U0001F600y")),
              "x?y");                                            // one character, two code units
    EXPECT_EQ(rt::toCp1252(QString(QChar(0xD800)) + "z"), "?z"); // a lone surrogate
    // The literal is split so that the 5 does not become part of the hex escape before it.
    EXPECT_EQ(rt::toCp1252(QString::fromUtf16(u"Caf\u00e9 \u20ac5")), "Caf\xe9 \x80"
                                                                      "5");
    EXPECT_EQ(rt::toCp1252(QString()), QByteArray());
}

// Exactly the texts that write without a "?" in place of a character.
TEST(Cp1252, FitsWhenEveryCharacterHasItsByte)
{
    const struct {
        const char *text;
        bool fits;
    } cases[] = {
        {"", true},
        {"Stock Code", true},
        {"Caf\u00e9 \u20ac5 \u017d? \u2122", true},
        {"\x01\x7f", true},
        {"\u0141\u00f3d\u017a", false}, // Polish: L with stroke, z with acute
        {"\u0080", false},              // a control character the code page puts elsewhere
        {"\U0001F600", false},          // beyond the Basic Multilingual Plane
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(rt::fitsCp1252(text), c.fits) << c.text;
        EXPECT_EQ(rt::fitsCp1252(text), rt::fromCp1252(rt::toCp1252(text)) == text) << c.text;
    }
    EXPECT_TRUE(rt::fitsCp1252(QString(QChar(0x8D))));
}

} // namespace
