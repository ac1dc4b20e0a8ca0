#pragma once
// The printer as a report run draws on it: fonts, colour, the print position
// and the page, all in twips. The run's host hands one to the run; the
// program's own is the printer of the machine or a PDF file.
#include <QString>

namespace report {

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Makes sure the pages have somewhere to go; answers the PDF file they
    // will be written to, or an empty text for a system printer.
    virtual QString prepareTarget() = 0;
    // 1 portrait, 2 landscape.
    virtual void setOrientation(int orientation) = 0;
    // A Windows paper code.
    virtual void setPaperSize(int code) = 0;

    virtual void setFontTransparent(bool transparent) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setFontUnderline(bool underline) = 0;
    // A runtime colour: red + green * 256 + blue * 65536.
    virtual void setForeColor(long color) = 0;

    virtual double CurrentX() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentY(double twips) = 0;
    // The height of the part of the page that can be printed on.
    virtual double pageHeight() const = 0;
    virtual double TextWidth(const QString &text) const = 0;
    virtual double TextHeight(const QString &text) const = 0;

    // Prints at the current position, then moves to the start of the next line.
    virtual void Print(const QString &text = QString()) = 0;
    // A rectangle filled with the colour.
    virtual void FilledBox(double x1, double y1, double x2, double y2, long color) = 0;
    virtual void NewPage() = 0;
    // Ends the document; false when nothing had been printed, so nothing went out.
    virtual bool EndDoc() = 0;

    // Whether the printer can print with the font, the name compared trimmed
    // and without regard to case.
    virtual bool hasFont(const QString &name) const = 0;
};

// What the run tells the user once a report has gone to a PDF file.
QString printedToMessage(const QString &pdfPath);

} // namespace report
