/*
 * Checks that the tokenizer cuts a statement into pieces of the right kind without losing a
 * character. One test compares a full token list, one covers delimiters left open, and one feeds
 * in random texts. The joined helper puts the tokens together again for comparison with the input,
 * and the random texts also go through translateSql.
 */
#include "db/dialect.h"
#include "db/sqltokenizer.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Tokens yield their text only together with the statement they were cut from, so sql must be the
// same string that was tokenized. Spaces are tokens too and must be in the list for the result to
// equal the input.
QString joined(const QString &sql, const QList<db::SqlToken> &tokens)
{
    QString out;
    for (const db::SqlToken &t : tokens)
        out += t.text(sql);
    return out;
}

TEST(SqlTokenizer, SplitsIntoKindsAndKeepsEveryCharacter)
{
    // Picked for the hard cuts: a doubled quote stays inside its token, Mid$ keeps its $, the
    // slashes in the date are not divisions, <> and >= are single symbols, and .5e3 is one number.
    const QString sql = u"SELECT Mid$([T].[F], 3) & \"a\"\"b\" FROM t WHERE d=#1/2/2000# AND "
                        "x<>'it''s' AND y >= .5e3"_qs;
    const QList<db::SqlToken> tokens = db::tokenizeSql(sql);
    EXPECT_EQ(joined(sql, tokens), sql);

    QStringList significant;
    // Each token becomes "kind:text", so a single list comparison checks both, and a failure
    // prints both.
    for (const db::SqlToken &t : tokens) {
        if (t.kind != db::SqlToken::Space)
            significant << u"%1:%2"_qs.arg(int(t.kind)).arg(t.text(sql));
    }
    using K = db::SqlToken;
    const auto item = [](K::Kind k, const char *text) {
        return u"%1:%2"_qs.arg(int(k)).arg(QString::fromUtf8(text));
    };
    EXPECT_EQ(significant, (QStringList{item(K::Word, "SELECT"),
                                        item(K::Word, "Mid$"),
                                        item(K::Symbol, "("),
                                        item(K::Bracketed, "[T]"),
                                        item(K::Symbol, "."),
                                        item(K::Bracketed, "[F]"),
                                        item(K::Symbol, ","),
                                        item(K::Number, "3"),
                                        item(K::Symbol, ")"),
                                        item(K::Symbol, "&"),
                                        item(K::Quoted, "\"a\"\"b\""),
                                        item(K::Word, "FROM"),
                                        item(K::Word, "t"),
                                        item(K::Word, "WHERE"),
                                        item(K::Word, "d"),
                                        item(K::Symbol, "="),
                                        item(K::Date, "#1/2/2000#"),
                                        item(K::Word, "AND"),
                                        item(K::Word, "x"),
                                        item(K::Symbol, "<>"),
                                        item(K::Text, "'it''s'"),
                                        item(K::Word, "AND"),
                                        item(K::Word, "y"),
                                        item(K::Symbol, ">="),
                                        item(K::Number, ".5e3")}));
}

TEST(SqlTokenizer, UnclosedDelimitersRunToTheEnd)
{
    // The three tokens are x, the space and the open piece. Its inner text drops the opening
    // delimiter and has no closing one to drop.
    for (const QString &sql : {u"x 'abc"_qs, u"x [abc"_qs, u"x \"abc"_qs}) {
        const QList<db::SqlToken> tokens = db::tokenizeSql(sql);
        ASSERT_EQ(tokens.size(), 3);
        EXPECT_FALSE(tokens.last().closed);
        EXPECT_EQ(tokens.last().inner(sql), u"abc"_qs);
    }
    // A # with no partner on its line is an ordinary symbol.
    const QString hash = u"# x\n#"_qs;
    EXPECT_EQ(db::tokenizeSql(hash).first().kind, db::SqlToken::Symbol);
}

// Random statements made of the characters that steer the tokenizer: every
// one must come back whole from the tokenizer and translate without a crash.
TEST(SqlTokenizer, RandomTextsRoundTripAndTranslate)
{
    const QString alphabet = u"'\"[]#&*$.,()-/ \nAaTrueDELETEFROMTableMid$Left(1:/"_qs;
    // The fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 2000; ++round) {
        QString sql;
        // bounded(40) yields 0 to 39, so an empty statement is possible as well.
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            sql += alphabet[random.bounded(int(alphabet.size()))];
        ASSERT_EQ(joined(sql, db::tokenizeSql(sql)), sql);
        // The result is not examined; the call only has to return.
        db::translateSql(sql);
    }
}

} // namespace
