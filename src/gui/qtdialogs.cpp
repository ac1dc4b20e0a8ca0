/*
 * Carries file names and fonts between the stored dialog properties and Qt's dialogs. A file
 * answer is either a real name, which is left alone, or a pattern, which becomes the dialog's
 * folder and filter. For fonts, the preset is built first, and the answer is later compared with
 * what the dialog showed, so that only a real change is stored.
 */
#include "gui/qtdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>

namespace gui {

namespace {

bool isPattern(const QString &fileName)
{
    return fileName.contains(u'*') || fileName.contains(u'?');
}

bool sameFont(const QFont &a, const QFont &b)
{
    // Only the traits that takeFontAnswer stores are compared, so a change of anything else, such
    // as strike-out, counts as no change.
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.bold() == b.bold() &&
           a.italic() == b.italic() && a.underline() == b.underline();
}

} // namespace

void presetFileDialog(QFileDialog &dialog, const CommonDialogProperties &p)
{
    if (!p.FileName.isEmpty())
        dialog.selectFile(p.FileName);
}

bool narrowToPattern(QFileDialog &dialog, const QString &chosen)
{
    const QFileInfo info(chosen);
    const QString pattern = info.fileName();
    if (!isPattern(pattern))
        return false;
    dialog.setDirectory(info.absolutePath());
    // The filter that already names the pattern stays as the user knows it.
    QStringList filters = dialog.nameFilters();
    // The brackets demand the whole pattern: "*.txt" finds "Text (*.TXT)" but not "Text (*.TXT
    // *.LOG)", and then gets a filter of its own.
    const QString bracketed = u'(' + pattern + u')';
    auto named = std::find_if(filters.begin(), filters.end(), [&](const QString &filter) {
        return filter.contains(bracketed, Qt::CaseInsensitive);
    });
    if (named == filters.end()) {
        filters << pattern;
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(pattern);
    } else {
        dialog.selectNameFilter(*named);
    }
    dialog.selectFile(pattern);
    return true;
}

QFont fontDialogPreset(const CommonDialogProperties &p)
{
    QFont font(p.FontName);
    if (!p.FontName.isEmpty() && !QFontDatabase::hasFamily(p.FontName))
        font.setFamily(QFontInfo(font).family());
    // A size of zero or less keeps the default size of QFont.
    if (p.FontSize > 0)
        font.setPointSizeF(p.FontSize);
    font.setBold(p.FontBold);
    font.setItalic(p.FontItalic);
    font.setUnderline(p.FontUnderline);
    return font;
}

void takeFontAnswer(CommonDialogProperties &p, const QFont &shown, const QFont &chosen)
{
    if (sameFont(shown, chosen))
        return;
    if (chosen.family() != shown.family())
        p.FontName = chosen.family();
    p.FontSize = float(chosen.pointSizeF());
    p.FontBold = chosen.bold();
    p.FontItalic = chosen.italic();
    p.FontUnderline = chosen.underline();
}

} // namespace gui
