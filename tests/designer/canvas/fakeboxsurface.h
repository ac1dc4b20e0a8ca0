#pragma once
// A field box with metrics of its own choosing, so the look rules can be
// checked to the fraction of a column whatever fonts the machine has: every
// character is `charWidth` columns per point of size and a line is
// `lineHeight` lines per point. It logs what is done to it, in order.
#include "designer/canvas/boxsurface.h"

#include <QStringList>

namespace designertest {

class FakeBoxSurface : public designer::BoxSurface {
public:
    double charWidth = 0.1;   // columns per character per point
    double lineHeight = 0.08; // lines per point

    float width = 0, height = 0;
    QString fontName = QStringLiteral("Template Face");
    float fontSize = 10;
    bool bold = false, italic = false, underline = false;
    QColor back = Qt::white, fore = Qt::black;
    float currentX = 0, currentY = 0;

    QStringList log; // "cls", "print <text> at <x>", "size <points>"...

    float Width() const override { return width; }
    void setWidth(float w) override { width = w; }
    float Height() const override { return height; }
    void setHeight(float h) override { height = h; }
    QString FontName() const override { return fontName; }
    void setFontName(const QString &name) override { fontName = name; }
    float FontSize() const override { return fontSize; }
    void setFontSize(float points) override
    {
        fontSize = points;
        log << QStringLiteral("size %1").arg(points);
    }
    void setFontBold(bool on) override { bold = on; }
    void setFontItalic(bool on) override { italic = on; }
    void setFontUnderline(bool on) override { underline = on; }
    void setBackColor(const QColor &colour) override { back = colour; }
    void setForeColor(const QColor &colour) override { fore = colour; }
    float TextWidth(const QString &text) const override
    {
        return float(double(text.size()) * charWidth * fontSize);
    }
    float TextHeight(const QString &) const override { return float(lineHeight * fontSize); }
    void Cls() override
    {
        currentX = currentY = 0;
        log << QStringLiteral("cls");
    }
    void setCurrentX(float x) override { currentX = x; }
    void setCurrentY(float y) override { currentY = y; }
    void Print(const QString &text) override
    {
        log << QStringLiteral("print [%1] at %2,%3").arg(text).arg(currentX).arg(currentY);
    }

    // The log's drawing entries alone.
    QStringList drawing() const
    {
        QStringList d;
        for (const QString &entry : log)
            if (!entry.startsWith(u"size"))
                d << entry;
        return d;
    }
};

} // namespace designertest
