#include "runtime/unkepttexts.h"

#include <gtest/gtest.h>

#include "support/qstringprint.h"

namespace {

const QString Lodz = QString::fromUtf8("\u0141\u00f3d\u017a");

TEST(UnkeptTexts, NamesTheFirstValueThatLostCharactersAndCountsTheOthers)
{
    rt::UnkeptTexts texts;
    for (const QString &value :
         {QStringLiteral("Leeds"), QString::fromUtf8("Caf\u00e9"), QString()})
        texts.note(value);
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(rt::unkeptTextsMessage("/out/r.txt", texts), QString());

    texts.note(Lodz);
    EXPECT_EQ(rt::unkeptTextsMessage("/out/r.txt", texts),
              QString::fromUtf8("Some characters cannot be kept in /out/r.txt, which holds "
                                "Windows-1252 characters only: \"\u0141\u00f3d\u017a\" was "
                                "written as \"?\u00f3d?\"."));
    texts.note(QString::fromUtf8("Gda\u0144sk"));
    EXPECT_TRUE(rt::unkeptTextsMessage("/out/r.txt", texts)
                    .endsWith(QStringLiteral(", and 1 more value lost characters the same way.")));
    texts.note(Lodz);
    EXPECT_EQ(texts.count(), 3);
    EXPECT_EQ(texts.first(), Lodz);
    EXPECT_TRUE(rt::unkeptTextsMessage("/out/r.txt", texts)
                    .endsWith(QStringLiteral(", and 2 more values lost characters the same way.")));
}

} // namespace
