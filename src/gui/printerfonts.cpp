#include "gui/printerfonts.h"

#include "runtime/error.h"

#include <QFontDatabase>
#include <QStringList>

namespace gui {
namespace {

constexpr int ErrInvalidPropertyArrayIndex = 381;

// The printer prints through the same font engine as the screen, so its
// fonts are the families the font database knows.
QStringList families()
{
    return QFontDatabase::families();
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
        rt::raise(ErrInvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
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
