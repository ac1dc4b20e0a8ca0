// Rich Text reports written by the engine alone, with a host that has no
// window: the whole document, label sheets included.
#include "report/reportengine.h"
#include "reportfixture.h"
#include "reportrunhost.h"
#include "runtime/dates.h"
#include "support/placedfield.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportEngine;

namespace {

core::clssFields labelField(int code, const QString &text, float top, int length, int box)
{
    core::clssFields f = testsupport::placedField(code, text, top, 0, length);
    f.FontName = QStringLiteral("Arial");
    f.FontSize = 10;
    f.FontBackColor = 15;
    f.FontAllignment = QStringLiteral("L");
    f.Index = std::int16_t(box);
    return f;
}

class RichTextRunTest : public ReportFixture {
public:
    core::collFields fields;
    core::collQuery query;
    core::ReportOptionsRecord options;
    TestRunHost host;
    std::unique_ptr<ReportEngine> engine;
    QString outPath;

    void SetUp() override
    {
        ReportFixture::SetUp();
        rt::Clock::fix(QDateTime(QDate(1999, 3, 5), QTime(14, 30, 0)));
        addItem({1, QStringLiteral("People"), QStringLiteral("Name")});
        addItem({2, QStringLiteral("People"), QStringLiteral("City")});
        run(QStringLiteral("CREATE TABLE People (Name TEXT(20), City TEXT(20))"));
        for (int i = 1; i <= 8; ++i)
            run(QStringLiteral("INSERT INTO People VALUES ('Name %1', 'City %1')").arg(i));
        core::clssFields name = labelField(1, QStringLiteral("Name"), 0, 10, 1);
        name.PrimarySort = true;
        fields.Add(name);
        fields.Add(labelField(2, QStringLiteral("City"), 1, 10, 2));
        options.DatabasePath[1] = dir.filePath(QStringLiteral("report.mdb"));
        options.PageOrientation = 1;
        options.IsLabelReport = true;
        options.LabelGeometry = {2.5f, 1.0f, 3, 2, 0.125f, 0.25f, 0.5f, 0.25f};
        outPath = dir.filePath(QStringLiteral("labels.rtf"));
        host.savePath = outPath;
        engine = std::make_unique<ReportEngine>(host, fields, query, options);
    }

    void TearDown() override { rt::Clock::fix(QDateTime()); }

    QStringList lines() const
    {
        QFile file(outPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList all = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        all.removeAll(QString());
        return all;
    }
};

// Eight labels three across and two down: a sheet of six, then a second
// sheet holding the last two; each label's lines go in its own cell.
TEST_F(RichTextRunTest, LabelsFillTheCellsOfEachSheet)
{
    engine->ProcessReport(QStringLiteral("R"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    const QString header = QStringLiteral(
        "\\trowd \\trgaph180\\trrh-1440\\trleft-180\\trkeep \\cellx4140\\cellx7920\\cellx11520 "
        "\\pard \\li198\\ri198\\widctlpar\\intbl ");
    const QString cellStart = QStringLiteral("{\\tx0");
    // A cell's end follows its last group on the same line: the groups are
    // written without line ends.
    const QString cellEnd = QStringLiteral("}\\cell ");
    QStringList expected;
    const auto label = [&](int n) {
        expected << cellStart << QStringLiteral("{\\f1\\fs20\\cf1\\cb16 Name %1} \\par").arg(n)
                 << QStringLiteral("{\\f1\\fs20\\cf1\\cb16 City %1}").arg(n) + cellEnd;
    };
    expected << header;
    for (int n = 1; n <= 8; ++n) {
        if (n == 4)
            expected << u"\\row "_qs + header;
        else if (n == 7)
            expected << QStringLiteral("\\row") << QStringLiteral(" {\\page}") << header;
        label(n);
    }
    expected << QStringLiteral("\\row") << QStringLiteral("\\par}");

    QStringList body = lines();
    ASSERT_GT(body.size(), 7);
    EXPECT_TRUE(body[0].startsWith(QStringLiteral("{\\rtf1")));
    // The prologue is its own test's; the body starts after its last line.
    while (!body.isEmpty() && !body.front().startsWith(QStringLiteral("{\\*\\pnseclvl3")))
        body.removeFirst();
    ASSERT_FALSE(body.isEmpty());
    body.removeFirst();
    EXPECT_EQ(body.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

} // namespace
