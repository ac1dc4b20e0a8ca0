/*
 * Checks that model::InitGlobals stores the program folder in AppPath with one closing slash,
 * taking the executable's folder when none is given.
 */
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
    // Blanks around the folder are dropped, the one inside it stays, and the root folder does not
    // become two slashes.
    for (const auto &[folder, expected] : cases) {
        model::InitGlobals(folder);
        EXPECT_EQ(model::AppPath, expected) << folder.toStdString();
    }
    EXPECT_EQ(model::CRLF, QStringLiteral("\r\n"));
    EXPECT_EQ(model::DisplayFileNumber, 1);
}

TEST(InitGlobals, DefaultsToTheExecutablesFolder)
{
    model::InitGlobals();
    EXPECT_EQ(model::AppPath, QCoreApplication::applicationDirPath() + "/");
}

} // namespace
