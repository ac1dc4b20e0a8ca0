#include "runtime/error.h"
#include "runtime/value.h"

#include <gtest/gtest.h>

TEST(Value, IntegerConversionRoundsHalvesToEven)
{
    EXPECT_EQ(rt::Value::number(2.5).toInteger(), 2);
    EXPECT_EQ(rt::Value::number(3.5).toInteger(), 4);
    EXPECT_THROW(rt::Value::number(32767.5).toInteger(), rt::RuntimeError);
}
