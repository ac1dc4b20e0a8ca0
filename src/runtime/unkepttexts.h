#pragma once
// The values a Windows-1252 file could not keep whole: a character the code
// page lacks is written as "?". A writer notes every value it writes, and
// says once, when the file is complete, which one lost characters first and
// how many more did.
#include <QString>
#include <QStringView>

namespace rt {

class UnkeptTexts {
public:
    // Counts the value when the code page lacks one of its characters; the
    // first such value is kept, to be named.
    void note(QStringView value);

    bool isEmpty() const { return m_count == 0; }
    qsizetype count() const { return m_count; }
    const QString &first() const { return m_first; }

private:
    QString m_first;
    qsizetype m_count = 0;
};

// What a writer tells the user once the file at fileName is complete: the
// first value as it was and as it was written, and how many more lost
// characters. Empty when every value was written whole.
QString unkeptTextsMessage(const QString &fileName, const UnkeptTexts &texts);

} // namespace rt
