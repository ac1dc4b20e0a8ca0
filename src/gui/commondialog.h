#pragma once
// The common dialog control: open, save, font and printer set-up dialogs that
// read and write one set of properties, which stay for the next use. The
// dialogs themselves sit behind a replaceable back end, so tests answer them
// by script; a cancel raises error 32755 when CancelError is set.
#include <QString>
#include <QStringList>
#include <memory>

namespace gui {

// Flags of the font and printer dialogs.
enum CommonDialogFlags : int {
    cdlCFScreenFonts = 1,
    cdlCFPrinterFonts = 2,
    cdlCFBoth = 3,
    cdlOFNOverwritePrompt = 2, // file dialogs: ask before replacing a file
    cdlPDPrintSetup = 64,
};

enum class DialogKind { Open, Save, Font, Printer };

// Everything a dialog is set up from and answers into.
struct CommonDialogProperties {
    QString Filter; // "description|pattern|description|pattern..."
    QString DialogTitle;
    QString FileName; // in: the proposal (a pattern such as "*.REP" proposes no file)
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    QString FontName;
    float FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
};

// Shows one dialog; answers true for OK, false for a cancel. It may change
// the properties only when it answers true.
class CommonDialogBackend {
public:
    virtual ~CommonDialogBackend() = default;
    virtual bool show(DialogKind kind, CommonDialogProperties &properties) = 0;
};

// The back end every CommonDialog uses; Qt's dialogs by default.
CommonDialogBackend &commonDialogBackend();
// Replaces it (tests); returns the previous one. Passing nullptr restores Qt's.
std::unique_ptr<CommonDialogBackend>
setCommonDialogBackend(std::unique_ptr<CommonDialogBackend> replacement);

// The file dialog filters Qt takes for a "description|pattern" filter text:
// one per pair, the pattern added in brackets when the description has none.
QStringList qtNameFilters(const QString &filter);

class CommonDialog {
public:
    QString Filter() const { return m_p.Filter; }
    void setFilter(const QString &value) { m_p.Filter = value; }
    QString DialogTitle() const { return m_p.DialogTitle; }
    void setDialogTitle(const QString &value) { m_p.DialogTitle = value; }
    QString FileName() const { return m_p.FileName; }
    void setFileName(const QString &value) { m_p.FileName = value; }
    QString DefaultExt() const { return m_p.DefaultExt; }
    void setDefaultExt(const QString &value) { m_p.DefaultExt = value; }
    QString InitDir() const { return m_p.InitDir; }
    void setInitDir(const QString &value) { m_p.InitDir = value; }
    int Flags() const { return m_p.Flags; }
    void setFlags(int value) { m_p.Flags = value; }
    QString FontName() const { return m_p.FontName; }
    void setFontName(const QString &value) { m_p.FontName = value; }
    float FontSize() const { return m_p.FontSize; }
    void setFontSize(float value) { m_p.FontSize = value; }
    bool FontBold() const { return m_p.FontBold; }
    void setFontBold(bool value) { m_p.FontBold = value; }
    bool FontItalic() const { return m_p.FontItalic; }
    void setFontItalic(bool value) { m_p.FontItalic = value; }
    bool FontUnderline() const { return m_p.FontUnderline; }
    void setFontUnderline(bool value) { m_p.FontUnderline = value; }
    // Set at design time for every dialog of this program.
    bool CancelError() const { return m_cancelError; }
    void setCancelError(bool value) { m_cancelError = value; }

    const CommonDialogProperties &properties() const { return m_p; }

    // Each raises rt::RuntimeError 32755 when the user cancels and
    // CancelError is set; a cancel changes no property.
    void ShowOpen();
    void ShowSave();
    void ShowFont();
    void ShowPrinter();

    // The same dialogs for callers that simply stop on a cancel: false when
    // the user cancelled, true otherwise (a cancel without CancelError set
    // counts as shown). Any other error still propagates.
    bool ShowOpenUnlessCancelled();
    bool ShowSaveUnlessCancelled();
    bool ShowFontUnlessCancelled();
    bool ShowPrinterUnlessCancelled();

private:
    void showDialog(DialogKind kind);
    bool showUnlessCancelled(DialogKind kind);

    CommonDialogProperties m_p;
    bool m_cancelError = true;
};

// Whether an error is the common dialog's cancel.
bool isDialogCancel(const std::exception &error);

} // namespace gui
