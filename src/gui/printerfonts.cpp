#include "gui/printerfonts.h"

#include "runtime/error.h"

#include <QFontDatabase>
#include <QStringList>

namespace gui {
namespace {

// Layouts name the faces of the platform they came from; this one prints
// them in faces of the same metrics, so a layout keeps its line breaks.
struct MetricFace {
    const char *name;
    const char *face;
};
constexpr MetricFace metricFaces[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

// The printer prints through the same font engine as the screen, so its
// fonts are the families the font database knows, and the names printed
// in a metric-compatible family that is installed.
QStringList families()
{
    QStringList names = QFontDatabase::families();
    for (const MetricFace &m : metricFaces) {
        const QString name = QString::fromLatin1(m.name);
        if (!names.contains(name, Qt::CaseInsensitive) &&
            names.contains(QString::fromLatin1(m.face), Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

} // namespace

int printerFontCount()
{
    return int(families().size());
}

QString printerFonts(int index)
{
    const QStringList names = families();
    if (index < 0 || index >= names.size())
        rt::raise(rt::ErrInvalidPropertyArrayIndex);
    return names.at(index);
}

bool printerHasFont(const QString &name)
{
    const QString wanted = name.trimmed().toUpper();
    for (const QString &family : families()) {
        if (family.trimmed().toUpper() == wanted)
            return true;
    }
    return false;
}

} // namespace gui
