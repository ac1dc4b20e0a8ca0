// The program's printer as a print surface: the printer object of the GUI
// layer, printing to the machine's printer or to a PDF file.
#include "designer/printing/programprinter.h"

#include "gui/printer.h"
#include "gui/printerfonts.h"
#include "gui/printerpage.h"
#include "gui/printtarget.h"
#include "model/globals.h"
namespace designer {

namespace {

// The surface holds no state of its own: its calls are passed on to gui::printer() or
// gui::printerPage(), and the preview window prints through the latter as well. Fonts, colours and
// position set here therefore live in the page, not in this object.
class PrinterPageSurface : public report::PrintSurface {
public:
    QString prepareTarget() override
    {
        // The preview's Print button names the same file. It treats an empty result as no PDF to
        // report.
        return gui::preparePrintTarget(model::AppPath + QStringLiteral("REPORT.PDF"));
    }
    // Orientation and paper size go to the printer object, while fonts, position and output go to
    // its page.
    void setOrientation(int orientation) override { gui::printer().setOrientation(orientation); }
    void setPaperSize(int code) override { gui::printer().setPaperSize(code); }

    void setFontTransparent(bool transparent) override { page().setFontTransparent(transparent); }
    void setFontName(const QString &name) override { page().setFontName(name); }
    void setFontSize(double points) override { page().setFontSize(points); }
    void setFontBold(bool bold) override { page().setFontBold(bold); }
    void setFontItalic(bool italic) override { page().setFontItalic(italic); }
    void setFontUnderline(bool underline) override { page().setFontUnderline(underline); }
    void setForeColor(long color) override { page().setForeColor(color); }

    double CurrentX() const override { return page().CurrentX(); }
    void setCurrentX(double twips) override { page().setCurrentX(twips); }
    double CurrentY() const override { return page().CurrentY(); }
    void setCurrentY(double twips) override { page().setCurrentY(twips); }
    double pageHeight() const override { return page().ScaleHeight(); }
    double TextWidth(const QString &text) const override { return page().TextWidth(text); }
    double TextHeight(const QString &text) const override { return page().TextHeight(text); }

    void Print(const QString &text) override { page().Print(text); }
    void FilledBox(double x1, double y1, double x2, double y2, long color) override
    {
        page().Line(x1, y1, x2, y2, color, gui::LineForm::FilledBox);
    }
    void NewPage() override { page().NewPage(); }
    bool EndDoc() override
    {
        // Asked before the document is ended, because afterwards it is no longer open. The result
        // is false when nothing had started a document.
        const bool printed = page().documentOpen();
        page().EndDoc();
        return printed;
    }

    bool hasFont(const QString &name) const override { return gui::printerHasFont(name); }

private:
    // Hands out a non-const page, so that the const measuring methods can use it too.
    static gui::PrinterPage &page() { return gui::printerPage(); }
};

} // namespace

report::PrintSurface &programPrinter()
{
    // Built at the first call and kept until the program ends, so callers must not delete it.
    static PrinterPageSurface surface;
    return surface;
}

} // namespace designer
