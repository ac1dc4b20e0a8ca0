#pragma once
// A report run over a layout of the test's own on the fixture's database,
// with a host that has no window and the clock stopped at one moment.
#include "report/run/reportengine.h"
#include "reportfixture.h"
#include "reportrunhost.h"
#include "runtime/dates.h"

#include <memory>

namespace reporttest {

class RunFixture : public ReportFixture {
public:
    model::Layout layout;
    model::collFields &fields = layout.ReportFields;
    model::collQuery &query = layout.CurrentQuery;
    model::ReportOptionsRecord &options = layout.ReportOptions;
    TestRunHost host;
    std::unique_ptr<report::ReportEngine> engine;

    void SetUp() override
    {
        ReportFixture::SetUp();
        rt::Clock::fix(QDateTime(QDate(1999, 3, 5), QTime(14, 30, 0)));
        options.DatabasePath[1] = dir.filePath(QStringLiteral("report.mdb"));
        engine = std::make_unique<report::ReportEngine>(host, layout);
        host.engine = engine.get();
    }

    void TearDown() override { rt::Clock::fix(QDateTime()); }
};

} // namespace reporttest
