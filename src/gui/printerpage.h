#pragma once
// The drawing side of the printer object: fonts, colour, print position and
// the document being printed, all in twips. One QPainter stays on the printer
// from the first drawing call to EndDoc, so the document's pages are one job.
#include <QFont>
#include <QString>
#include <memory>

class QPainter;

namespace gui {

class Printer;

// How Line draws between its two corners.
enum class LineForm {
    Line,      // a straight line
    Box,       // the outline of the rectangle
    FilledBox, // the rectangle filled with the line colour
};

class PrinterPage {
public:
    explicit PrinterPage(Printer &printer);
    ~PrinterPage();
    PrinterPage(const PrinterPage &) = delete;
    PrinterPage &operator=(const PrinterPage &) = delete;

    // Sends the document to a PDF file instead of the printer; an empty name
    // goes back to the installed printer (or, without one, to no target, so
    // printing raises error 482). Takes effect at the next document. The PDF
    // is written beside that file and replaces it only once EndDoc finds it
    // whole.
    void setOutputFileName(const QString &fileName);
    QString outputFileName() const;

    bool FontTransparent() const { return m_transparent; }
    void setFontTransparent(bool transparent) { m_transparent = transparent; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString &name);
    double FontSize() const { return m_fontSize; }
    // Error 380 for a size that is not above 0 or is beyond 2160 points.
    void setFontSize(double points);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool bold) { m_bold = bold; }
    bool FontItalic() const { return m_italic; }
    void setFontItalic(bool italic) { m_italic = italic; }
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool underline) { m_underline = underline; }
    // A runtime colour: red + green * 256 + blue * 65536.
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long color) { m_foreColor = color; }

    double CurrentX() const { return m_x; }
    void setCurrentX(double twips) { m_x = twips; }
    double CurrentY() const { return m_y; }
    void setCurrentY(double twips) { m_y = twips; }

    // The printable part of the page, whose top left corner is (0, 0).
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Extent of a text in the current font; a text of several lines is as
    // wide as its widest line and as high as all its lines. Widths are the
    // face's design widths (gui/textwidths.h), as the text is drawn.
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;

    // Prints each line of the text at the current position, then moves to
    // the left edge of the next line. A line that would run past the bottom
    // of a page that already holds something goes to a new page first.
    void Print(const QString &text = QString());
    // Draws from (x1, y1) to (x2, y2) in the colour and leaves the current
    // position at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, long color,
              LineForm form = LineForm::Line);
    // Ends the page and starts the next at the top left corner; starts the
    // document (with a blank first page) when nothing was printed yet.
    void NewPage();
    // Ends the document and releases it to the printer or file. A document
    // with nothing on it writes nothing: no blank sheet, no file. A PDF that
    // did not reach its file whole (a full disk) raises 61 and leaves the
    // earlier file of that name as it was.
    void EndDoc();

    // The fonts the printer can print with (see printerfonts.h).
    int FontCount() const;
    QString Fonts(int index) const;

    // The number of the page being drawn; 1 before and after a document.
    int Page() const { return m_page; }
    bool documentOpen() const;

    // The font as Print and the measurements use it, sized in twips.
    QFont font() const;

private:
    void beginDocument();
    void beginPainting();
    void releasePdf(bool painted);
    void applyTwips();
    void drawLine(const QString &line);
    double lineWidth(const QString &line) const;
    double lineHeight() const;

    Printer &m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdfTarget;   // the PDF file of the open document
    QString m_pdfWorkFile; // where that document is written meanwhile
    QString m_fontName;
    double m_fontSize;
    bool m_transparent = true;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    long m_foreColor = 0;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    bool m_pageUsed = false;
};

// The drawing side of the program's one printer.
PrinterPage &printerPage();

} // namespace gui
