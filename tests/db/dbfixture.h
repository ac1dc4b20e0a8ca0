#pragma once
// Fixture databases for the database layer's tests: a temporary folder and
// files built from SQL text, written without the layer under test.
#include "runtime/error.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/error_number.h"
#include <sqlite3.h>

namespace dbtest {

class DbFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    // A database file made from a script, as a hand-written sample would be.
    QString makeDatabase(const QString &name, const QString &script)
    {
        const QString file = path(name);
        sqlite3 *handle = nullptr;
        EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(handle, script.toUtf8().constData(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(handle);
        return file;
    }
};

// The error number a call raises, 0 when it raises none.
inline int errorNumberOf(const std::function<void()> &f)
{
    return testsupport::errorOf(f);
}

} // namespace dbtest
