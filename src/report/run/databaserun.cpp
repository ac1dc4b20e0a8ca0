// The run's preparation of the database output (code "M").
#include "db/fieldtypes.h"
#include "report/run/reportengine.h"
#include "report/writers/databaseoutput.h"
#include "report/writers/databasewriter.h"
#include "report/writers/ownfiles.h"

namespace report {

// The file name is kept as typed: upper-casing a whole path would lead to
// another folder on a file system that tells case apart.
std::unique_ptr<ReportWriter> ReportEngine::makeDatabaseWriter()
{
    const auto chosen =
        m_host.saveFileName({u"Microsoft Access (*.MDB)"_qs, u"Save To Microsoft Access MDB..."_qs,
                             u"*.MDB"_qs, u"MDB"_qs});
    if (!chosen)
        return nullptr;
    m_fileName = *chosen;
    if (!hasDatabaseExtension(m_fileName)) {
        m_host.message(
            u"You must save the Access Database to a file with an extension of 'MDB'"_qs);
        return nullptr;
    }
    DatabaseOutputRequest request;
    request.fileName = m_fileName;
    // A run started with "M" under another output kind gets the newest version.
    request.version = databaseVersionForKind(options().OutputKind);
    if (request.version == 0)
        request.version = db::dbVersion30;
    request.tableName = outputTableName(m_host.applicationTitle());
    request.columns = outputColumns(fields());
    request.ownFiles = ownFiles(options(), LayoutFileName);
    if (!CreateMDB(m_host, request))
        return nullptr;
    return std::make_unique<DatabaseWriter>(
        *m_context, std::make_unique<DatabaseOutput>(request.fileName, request.workFile,
                                                     request.tableName, request.columns));
}

} // namespace report
