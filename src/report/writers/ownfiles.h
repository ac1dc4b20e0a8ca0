#pragma once
// The files of the report itself, which no output of a run may take the
// place of: every database of the report options and the open layout.
#include "model/reportoptions.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace report {

// The report's own files: the databases of the options, then the layout
// file when it has one.
QStringList ownFiles(const model::ReportOptionsRecord &options, const QString &layoutFileName);
// Whether the chosen output file is one of them, however its name reaches it.
bool isOwnFile(const QString &fileName, const QStringList &ownFiles);

// What a text, Rich Text or merge output tells the user instead of writing
// over one of the report's own files; nothing for any other file.
std::optional<QString> ownFileRefusal(const QString &fileName,
                                      const model::ReportOptionsRecord &options,
                                      const QString &layoutFileName);

} // namespace report
