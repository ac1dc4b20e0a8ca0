#include "gui/wholepdf.h"

#include "gui/printer.h"
#include "gui/printerpage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A document the printer wrote is whole; the same file cut anywhere, or
// missing bytes in its middle as after a write that failed and a later one
// that went through, is not.
TEST(WholePdf, OnlyTheFileAsThePrinterEndedItIsWhole)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        gui::Printer device;
        gui::PrinterPage page(device);
        page.setOutputFileName(pdf);
        for (int i = 0; i < 40; ++i)
            page.Print(QStringLiteral("a line of the printed report"));
        page.EndDoc();
    }
    ASSERT_TRUE(gui::isWholePdf(pdf));
    const QByteArray whole = bytesOf(pdf);
    const qsizetype size = whole.size();
    const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"the header only", whole.left(20)},
        {"cut in the middle", whole.left(size / 2)},
        {"cut before the last line end", whole.left(size - 1)},
        {"a block missing in the middle", whole.left(size / 3) + whole.mid(size / 3 + 512)},
        {"a trailer pointing past the end", whole.left(size / 3) + whole.right(40)},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeBytes(damaged, bytes);
        EXPECT_FALSE(gui::isWholePdf(damaged));
    }
    EXPECT_FALSE(gui::isWholePdf(dir.filePath(QStringLiteral("missing.pdf"))));
}

} // namespace
