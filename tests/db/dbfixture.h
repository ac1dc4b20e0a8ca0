#pragma once
// Fixture databases for the database layer's tests: a temporary folder and
// files built from SQL text, written without the layer under test.
#include "runtime/error.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

// Runs a statement and expects it to raise the error number given.
template <typename F> int errorNumberOf(F &&f)
{
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace dbtest
