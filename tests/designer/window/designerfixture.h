#pragma once
// A program folder of its own for one test, holding a sample database made
// from the sample script, with the designer's services pointed at it and the
// program-wide state put back to how the program starts.
#include "core/frmstockcodetable.h"
#include "designer/window/customreportstate.h"
#include "designer/window/frmcustomreport.h"
#include "gui/scriptedcommondialog.h"
#include "gui/scriptedmessages.h"
#include "model/globals.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace designertest {

class ProgramFolder {
public:
    ProgramFolder()
    {
        QFile script(QStringLiteral(MW_SAMPLE_SQL));
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        const QByteArray sql = script.readAll();
        sqlite3 *handle = nullptr;
        EXPECT_EQ(sqlite3_open(samplePath().toUtf8().constData(), &handle), SQLITE_OK);
        char *message = nullptr;
        EXPECT_EQ(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(handle);
    }
    // Ends in "/", as the program folder does.
    QString path() const { return m_dir.path() + u'/'; }
    QString samplePath() const { return m_dir.filePath(QStringLiteral("sample.mdb")); }

private:
    QTemporaryDir m_dir;
};

// What one catalogue check was handed.
struct CheckCall {
    QString databasePath;
    std::shared_ptr<db::Database> *reportDb = nullptr;
    setup::WizardDialog *wizard = nullptr;
};

class DesignerFixture : public ::testing::Test {
protected:
    DesignerFixture()
    {
        designer::customReportState() = designer::CustomReportState{};
        model::CurrentLayout.ReportOptions = model::ReportOptionsRecord{};
        model::CurrentLayout.ReportFields.ClearAll();
        model::CurrentLayout.CurrentQuery.ClearAll();
        designer::CustomReportServices &services = designer::customReportServices();
        services = designer::CustomReportServices{};
        services.programFolder = folder.path();
        services.startFormDatabase = folder.samplePath();
        services.catalogueCheck = [this](const setup::CatalogueCheckContext &context) {
            checks.push_back({model::CurrentLayout.ReportOptions.DatabasePath[1], context.reportDb,
                              context.wizard});
        };
    }
    ~DesignerFixture() override
    {
        designer::customReportServices() = designer::CustomReportServices{};
        designer::customReportState() = designer::CustomReportState{};
    }

    ProgramFolder folder;
    gui::ScopedMessages messages;
    gui::ScopedCommonDialogs dialogs;
    std::vector<CheckCall> checks;
};

// The start-up forms on screen: the designer hides the one that opened it.
inline std::vector<core::frmStockCodeTable *> visibleStartForms()
{
    std::vector<core::frmStockCodeTable *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<core::frmStockCodeTable *>(w); form && form->isVisible())
            forms.push_back(form);
    return forms;
}

} // namespace designertest
