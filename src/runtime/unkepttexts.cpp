#include "runtime/unkepttexts.h"

#include "runtime/cp1252.h"

namespace rt {

void UnkeptTexts::note(QStringView value)
{
    if (fitsCp1252(value))
        return;
    if (m_count++ == 0)
        m_first = value.toString();
}

QString unkeptTextsMessage(const QString &fileName, const UnkeptTexts &texts)
{
    if (texts.isEmpty())
        return {};
    QString message = QStringLiteral("Some characters cannot be kept in %1, which holds "
                                     "Windows-1252 characters only: \"%2\" was written as \"%3\"")
                          .arg(fileName, texts.first(), fromCp1252(toCp1252(texts.first())));
    const qsizetype more = texts.count() - 1;
    if (more == 1)
        message += QStringLiteral(", and 1 more value lost characters the same way");
    else if (more > 1)
        message += QStringLiteral(", and %1 more values lost characters the same way").arg(more);
    return message + u'.';
}

} // namespace rt
