// Test entry point of the programs whose code needs no display: a
// QCoreApplication only, so linking them without Qt Widgets shows that the
// code under test needs none.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
