/*
 * Checks how column types and values pass between SQLite files and the database layer. Declared
 * type names are mapped to type and size and back again, and date serials to ISO text and back.
 * The fixture tests then write values through a dynaset and read them again, and read a
 * hand-written file whose columns may have a declared type, none at all, or content that doesn't
 * fit it.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "db/typemap.h"
#include "dbfixture.h"
#include "runtime/dates.h"

using namespace db;

TEST(DeclaredTypes, HandWrittenNamesMapToTheOriginalTypes)
{
    struct Case {
        const char *declared;
        int type, size;
    };
    // Size is a character count for text, 255 if none is given, and a byte count for the
    // fixed-size types; memo and binary columns have 0. Letter case and a space before the
    // parenthesis make no difference, and the digits of NUMERIC(10,2) don't become a size. An
    // empty declaration gives type 0.
    const Case cases[] = {
        {"TEXT(15)", dbText, 15},
        {"varchar(20)", dbText, 20},
        {"NVARCHAR (8)", dbText, 8},
        {"TEXT", dbText, 255},
        {"CHAR(1)", dbText, 1},
        {"INTEGER", dbLong, 4},
        {"INT", dbLong, 4},
        {"LONG", dbLong, 4},
        {"SMALLINT", dbInteger, 2},
        {"SHORT", dbInteger, 2},
        {"BYTE", dbByte, 1},
        {"TINYINT", dbByte, 1},
        {"YESNO", dbBoolean, 1},
        {"BIT", dbBoolean, 1},
        {"BOOLEAN", dbBoolean, 1},
        {"CURRENCY", dbCurrency, 8},
        {"MONEY", dbCurrency, 8},
        {"SINGLE", dbSingle, 4},
        {"DOUBLE", dbDouble, 8},
        {"REAL", dbDouble, 8},
        {"FLOAT", dbDouble, 8},
        {"NUMERIC(10,2)", dbDouble, 8},
        {"DATETIME", dbDate, 8},
        {"DATE", dbDate, 8},
        {"MEMO", dbMemo, 0},
        {"LONGTEXT", dbMemo, 0},
        {"LONGBINARY", dbLongBinary, 0},
        {"BLOB", dbLongBinary, 0},
        {"UNSIGNED BIG INT", dbLong, 4},
        {"CHARACTER VARYING(30)", dbText, 30},
        {"", 0, 0},
    };
    for (const Case &c : cases) {
        const ColumnType t = parseDeclaredType(c.declared);
        EXPECT_EQ(t.type, c.type) << c.declared;
        EXPECT_EQ(t.size, c.size) << c.declared;
    }
}

TEST(DeclaredTypes, EveryTypeSurvivesItsOwnDeclaration)
{
    for (int type : {dbBoolean, dbByte, dbInteger, dbLong, dbCurrency, dbSingle, dbDouble, dbDate,
                     dbText, dbLongBinary, dbMemo}) {
        FieldDef f;
        f.type = type;
        // 33 differs from the 255 of a bare TEXT, so a length lost on the way through the
        // declaration would show.
        f.size = type == dbText ? 33 : defaultFieldSize(type);
        const ColumnType back = parseDeclaredType(declaredTypeOf(f));
        EXPECT_EQ(back.type, type) << declaredTypeOf(f).toStdString();
        EXPECT_EQ(back.size, f.size) << declaredTypeOf(f).toStdString();
    }
}

TEST(IsoDates, SerialsAndTextsConvertBothWays)
{
    struct Case {
        double serial;
        const char *text;
    };
    // A serial counts days from 1899-12-30, with the time as a fraction of a day: .75 is 18:00.
    // For a negative serial the fraction still counts forward: -1.25 goes back one day to the
    // 29th, then on a quarter day to 06:00.
    const Case cases[] = {
        {0, "1899-12-30 00:00:00"},
        {36525.75, "1999-12-31 18:00:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {2, "1900-01-01 00:00:00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isoDateText(c.serial), QString(c.text));
        EXPECT_DOUBLE_EQ(serialFromIsoText(c.text).value(), c.serial) << c.text;
    }
    // A text without a time means midnight. A day that isn't in the calendar, or another date
    // order, gives no value.
    EXPECT_DOUBLE_EQ(serialFromIsoText("1999-12-31").value(), 36525);
    EXPECT_FALSE(serialFromIsoText("1999-02-30").has_value());
    EXPECT_FALSE(serialFromIsoText("12/31/1999").has_value());
}

class ValueRoundTrip : public dbtest::DbFixture {};

TEST_F(ValueRoundTrip, ValuesWrittenThroughADynasetReadBackWithTheirTypes)
{
    auto db = Database::create(path("types.mdb"), dbVersion30);
    TableDef def;
    def.name = "All Types";
    def.createField("Flag", dbBoolean);
    def.createField("Small", dbByte);
    def.createField("Whole", dbInteger);
    def.createField("Big", dbLong);
    def.createField("Money", dbCurrency);
    def.createField("Single", dbSingle);
    def.createField("Double", dbDouble);
    def.createField("When", dbDate);
    def.createField("Name", dbText, 10);
    def.createField("Notes", dbMemo);
    db->appendTableDef(def);

    using T = rt::Value::Type;
    struct Case {
        const char *column;
        rt::Value written;
        T type;
        rt::Value expected;
    };
    const double when = rt::dateSerialOf(2019, 3, 1) + rt::timeSerialOf(13, 45, 10);
    // The type read back follows the column, not the value written. A Byte column comes back as
    // Integer, and 200.5 becomes 200, not 201. Currency counts ten-thousandths: 12.34567 is
    // 123456.7 of them, stored as 123457. The number 42 turns into text in Name, while "00123"
    // keeps its zeros. Null stays Null.
    const Case cases[] = {
        {"Flag", rt::Value::boolean(true), T::Boolean, rt::Value::boolean(true)},
        {"Flag", rt::Value::string("False"), T::Boolean, rt::Value::boolean(false)},
        {"Small", rt::Value::number(200.5), T::Integer, rt::Value::integer(200)},
        {"Whole", rt::Value::string("-32768"), T::Integer, rt::Value::integer(-32768)},
        {"Big", rt::Value::number(2147483647.0), T::Long, rt::Value::longValue(2147483647)},
        {"Money", rt::Value::number(12.34567), T::Currency,
         rt::Value::currency(rt::Currency{123457})},
        {"Single", rt::Value::number(2.625), T::Single, rt::Value::single(2.625f)},
        {"Double", rt::Value::number(0.1), T::Double, rt::Value::number(0.1)},
        {"When", rt::Value::date(when), T::Date, rt::Value::date(when)},
        {"When", rt::Value::string("1999-12-31"), T::Date, rt::Value::date(36525)},
        {"Name", rt::Value::integer(42), T::String, rt::Value::string("42")},
        {"Notes", rt::Value::string("00123"), T::String, rt::Value::string("00123")},
        {"Name", rt::Value::null(), T::Null, rt::Value::null()},
    };
    auto rs = db->openRecordset("SELECT * FROM [All Types]", dbOpenDynaset);
    for (const Case &c : cases) {
        rs->AddNew();
        rs->setField(c.column, c.written);
        rs->Update();
        // Reading takes the current record, so the recordset first has to go to the one just
        // saved, whose bookmark LastModified holds.
        rs->setBookmark(rs->LastModified());
        const rt::Value back = rs->field(c.column);
        EXPECT_EQ(back.type(), c.type) << c.column;
        EXPECT_TRUE(back == c.expected)
            << c.column << " read back as " << back.toString().toStdString();
    }
    // A fresh snapshot reads the same types from the declared types alone.
    auto snap = db->openRecordset("SELECT Flag, Money, [When] FROM [All Types]", dbOpenSnapshot);
    EXPECT_EQ(snap->field("Flag").type(), T::Boolean);
    // Each record filled only one column, so Money and When can be Null here; fieldType asks the
    // column instead of the value.
    EXPECT_EQ(snap->fieldType(1), dbCurrency);
    EXPECT_EQ(snap->fieldType(2), dbDate);
}

TEST_F(ValueRoundTrip, HandWrittenFilesReadByDeclaredTypeOrStorage)
{
    // Column f has no declared type, and the second row puts a text in c that is no date.
    const QString file = makeDatabase("hand.db", R"(
        CREATE TABLE t (a INT, b VARCHAR(5), c DATETIME, d YESNO, e CURRENCY, f);
        INSERT INTO t VALUES (7, 'abc', '2020-02-29 08:30:00', 1, 19.99, 2.5);
        INSERT INTO t VALUES (NULL, NULL, 'not a date', 0, NULL, 'x');)");
    // The database handle is a temporary that ends with this statement, yet rs is read afterwards,
    // so a recordset has to work without its caller keeping the handle.
    auto rs = Database::open(file)->openRecordset("SELECT a, b, c, d, e, f, a * 2 AS g FROM t",
                                                  dbOpenSnapshot);
    using T = rt::Value::Type;
    EXPECT_EQ(rs->field("a").type(), T::Long);
    EXPECT_EQ(rs->fieldSize(1), 5);
    EXPECT_TRUE(rs->field("c") ==
                rt::Value::date(rt::dateSerialOf(2020, 2, 29) + rt::timeSerialOf(8, 30, 0)));
    EXPECT_TRUE(rs->field("d") == rt::Value::boolean(true));
    // 19.99 is 199900 ten-thousandths.
    EXPECT_TRUE(rs->field("e") == rt::Value::currency(rt::Currency{199900}));
    // With no declared type the stored value decides: 2.5 reads as Double here, and 'x' as String
    // in the next row. The computed g has none either, and 7 * 2 reads as Long.
    EXPECT_EQ(rs->field("f").type(), T::Double);
    EXPECT_EQ(rs->field("g").type(), T::Long);
    EXPECT_EQ(rs->fieldType(6), dbLong);
    rs->MoveNext();
    EXPECT_TRUE(rs->field("a").isNull());
    // The DATETIME declaration gives way when the text can't be read as a date: the value comes
    // back as a string.
    EXPECT_TRUE(rs->field("c") == rt::Value::string("not a date")) << "kept as it is, not lost";
    EXPECT_EQ(rs->field("f").type(), T::String);
}
