#pragma once
// The sales report most engine tests run: two regions, a heading line and
// one detail line grouped by region with sub-totals and a grand total.
#include "runfixture.h"
#include "support/placedfield.h"

#include <QFile>

namespace reporttest {

inline model::clssFields field(int code, const QString &text, float top, float left, int length,
                               const QString &align = QStringLiteral("L"))
{
    model::clssFields f = testsupport::placedField(code, text, top, left, length);
    f.FontAllignment = align;
    return f;
}

// Sales of two regions: East has two items, West one. The layout prints a
// heading line (text, date, page number) on line 0 and one detail line on
// line 2 grouped by region, with the amount's region sub-total and grand
// total. The fields are added out of order: the run sorts them.
class ReportEngineTest : public RunFixture {
public:
    using ReportFixture::run;
    QString outPath;

    void SetUp() override
    {
        RunFixture::SetUp();
        addItem({1, QStringLiteral("Sales"), QStringLiteral("Region")});
        addItem({2, QStringLiteral("Sales"), QStringLiteral("Item")});
        IndexRow amount{3, QStringLiteral("Sales"), QStringLiteral("Amount")};
        amount.numeric = true;
        addItem(amount);
        runAll({"CREATE TABLE Sales (Region TEXT(10), Item TEXT(20), Amount DOUBLE)",
                "INSERT INTO Sales VALUES ('West', 'Plums', 4)",
                "INSERT INTO Sales VALUES ('East', 'Pears', 7)",
                "INSERT INTO Sales VALUES ('East', 'Apples', 5)"});

        model::clssFields amountField =
            field(3, QStringLiteral("Amount"), 2, 18, 6, QStringLiteral("R"));
        amountField.Mask = QStringLiteral("##0");
        amountField.SubTotalFlag1 = true;
        amountField.GrandTotalFlag = true;
        fields.Add(amountField);
        model::clssFields region = field(1, QStringLiteral("Region"), 2, 0, 6);
        region.PrimarySort = true;
        region.SuppressDuplicate = true;
        fields.Add(region);
        model::clssFields item = field(2, QStringLiteral("Item"), 2, 8, 8);
        item.TriarySort = true;
        fields.Add(item);
        fields.Add(field(9000, QStringLiteral("Page"), 0, 34, 3, QStringLiteral("R")));
        fields.Add(field(-1, QStringLiteral(" Sales Report "), 0, 0, 12));
        fields.Add(field(9002, QStringLiteral("Date"), 0, 20, 10));

        options.CharsToChangePrimary = 10;
        options.SpacesAfterPrimary = 2; // blank lines are a printed output's; a text file gets none
        outPath = dir.filePath(QStringLiteral("out.txt"));
        host.savePath = outPath;
    }

    QByteArray output() const
    {
        QFile file(outPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << outPath.toStdString();
        const QByteArray bytes = file.readAll();
        return bytes;
    }
};

} // namespace reporttest
