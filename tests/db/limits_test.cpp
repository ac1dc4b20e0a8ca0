/*
 * Passes values through checkedValue together with a column definition, and checks either the
 * error number or the converted value it returns. The first test tries values at and beyond the
 * limits of the column types, and the second looks at the conversion itself.
 */
#include "db/limits.h"
#include "dbfixture.h"

using namespace db;
using dbtest::errorNumberOf;

TEST(ColumnLimits, ValuesOutsideTheirColumnRaiseTheEnginesErrors)
{
    struct Case {
        int type, size;
        rt::Value value;
        int error; // 0: accepted
    };
    // Pairs sit on both sides of a limit, such as 255 and 256 for a Byte. 32767.4 is accepted
    // because it rounds to 32767, the Integer maximum, while 2147483648 is one above the Long
    // maximum. The Memo has size 0 and still takes 70000 characters, so its size is no limit.
    const Case cases[] = {
        {dbText, 5, rt::Value::string("12345"), 0},
        {dbText, 5, rt::Value::string("123456"), rt::ErrFieldTooSmall},
        {dbMemo, 0, rt::Value::string(QString(70000, 'x')), 0},
        {dbByte, 1, rt::Value::integer(255), 0},
        {dbByte, 1, rt::Value::integer(256), rt::ErrOverflow},
        {dbByte, 1, rt::Value::integer(-1), rt::ErrOverflow},
        {dbInteger, 2, rt::Value::number(32767.4), 0},
        {dbInteger, 2, rt::Value::longValue(32768), rt::ErrOverflow},
        {dbLong, 4, rt::Value::number(2147483648.0), rt::ErrOverflow},
        {dbLong, 4, rt::Value::string("12abc"), rt::ErrDataTypeConversion},
        {dbDouble, 8, rt::Value::string("1.5"), 0},
        {dbCurrency, 8, rt::Value::string("lots"), rt::ErrDataTypeConversion},
        {dbDate, 8, rt::Value::string("soon"), rt::ErrDataTypeConversion},
        {dbDate, 8, rt::Value::string("12/31/1999"), 0},
        {dbBoolean, 1, rt::Value::string("maybe"), rt::ErrDataTypeConversion},
        {dbText, 2, rt::Value::null(), 0},
    };
    for (const Case &c : cases) {
        FieldDef f;
        f.name = "C";
        f.type = c.type;
        f.size = c.size;
        EXPECT_EQ(errorNumberOf([&] { checkedValue(f, c.value); }), c.error)
            << "type " << c.type << " value "
            << (c.value.isNull() ? "Null" : c.value.toString().left(20).toStdString());
    }
}

TEST(ColumnLimits, AcceptedValuesTakeTheColumnsType)
{
    FieldDef integer{"I", dbInteger, 2};
    // A half rounds to the even neighbour, so 2.5 becomes 2 and not 3.
    EXPECT_TRUE(checkedValue(integer, rt::Value::number(2.5)) == rt::Value::integer(2));
    FieldDef text{"T", dbText, 10};
    EXPECT_TRUE(checkedValue(text, rt::Value::boolean(true)) == rt::Value::string("True"));
    FieldDef date{"D", dbDate, 8};
    // Dates are day numbers counted from 30 December 1899, which makes the last day of 1999 number
    // 36525.
    EXPECT_TRUE(checkedValue(date, rt::Value::string("1999-12-31")) == rt::Value::date(36525));
    // A value that was never set is accepted and comes back as Null, not as empty text.
    EXPECT_TRUE(checkedValue(text, rt::Value()).isNull());
}
