#include "model/globals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(InitGlobals, ProgramFolderEndsInOneSlash)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"/opt/marlowick", "/opt/marlowick/"},
        {"/opt/marlowick/", "/opt/marlowick/"},
        {"/", "/"},
        {"  /opt/Mixed Case  ", "/opt/Mixed Case/"},
    };
    for (const auto &[folder, expected] : cases) {
        core::InitGlobals(folder);
        EXPECT_EQ(core::AppPath, expected) << folder.toStdString();
    }
    EXPECT_EQ(core::CRLF, QStringLiteral("\r\n"));
    EXPECT_EQ(core::DisplayFileNumber, 1);
}

TEST(InitGlobals, DefaultsToTheExecutablesFolder)
{
    core::InitGlobals();
    EXPECT_EQ(core::AppPath, QCoreApplication::applicationDirPath() + "/");
}

} // namespace
