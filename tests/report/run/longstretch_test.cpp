// Stretches of many lines inside one record: the run lets the window's
// events through within them, so that Cancel stops it there.
#include "report/reportenginefixture.h"
#include "report/run/reportengine.h"

#include <functional>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

struct StretchCase {
    const char *name;
    const char *flag;
    std::function<void(ReportEngineTest &)> arrange;
    int cancelAtYield;
    QByteArray line; // the line the stretch is made of
};

class LongStretchTest : public ReportEngineTest,
                        public ::testing::WithParamInterface<StretchCase> {};

TEST_P(LongStretchTest, CancelStopsTheRunInsideTheStretch)
{
    const StretchCase &c = GetParam();
    c.arrange(*this);
    host.cancelAtYield = c.cancelAtYield;
    engine->ProcessReport(QString::fromLatin1(c.flag));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    const QByteArray written = output();
    // The stretch runs on far past this unless the cancel stops it.
    EXPECT_LT(written.count(c.line), 5000);
    EXPECT_GT(written.count(c.line), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, LongStretchTest,
    ::testing::Values(
        // The first record's second line lies far below its first; the
        // cancel comes at the run's first yield after its own.
        StretchCase{"FieldFarDownThePage", "T",
                    [](ReportEngineTest &t) {
                        t.fields.Add(field(2, QStringLiteral("Item"), 100000, 0, 6));
                    },
                    2, "\r\n\r\n"},
        // Blank lines after East's group, before the third record: the
        // cancel comes after the run's own yield and the second record's.
        StretchCase{"BlankLinesAfterAGroup", "R",
                    [](ReportEngineTest &t) { t.options.SpacesAfterPrimary = 30000; }, 3,
                    "\r\n\\par\r\n"}),
    [](const ::testing::TestParamInfo<StretchCase> &info) { return std::string(info.param.name); });

} // namespace
