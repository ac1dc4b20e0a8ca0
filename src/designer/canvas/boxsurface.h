#pragma once
// What the appearance rules ask of a field box: its size, font, colours,
// text measures and drawing, in the box's character cells. The window's boxes
// answer through FieldBoxSurface; tests answer with metrics of their own, so
// the rules can be checked without depending on the fonts installed.
#include <QColor>
#include <QString>
#include <optional>

namespace designer {

class FieldBox;
class FieldBoxArray;

class BoxSurface {
public:
    virtual ~BoxSurface() = default;

    virtual float Width() const = 0;
    virtual void setWidth(float width) = 0;
    virtual float Height() const = 0;
    virtual void setHeight(float height) = 0;

    virtual QString FontName() const = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual float FontSize() const = 0;
    virtual void setFontSize(float points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual void setBackColor(const QColor &colour) = 0;
    virtual void setForeColor(const QColor &colour) = 0;

    virtual float TextWidth(const QString &text) const = 0;
    virtual float TextHeight(const QString &text) const = 0;

    // Clears to the fill colour; the drawing position goes to the top left.
    virtual void Cls() = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;
    virtual void Print(const QString &text) = 0;
};

class FieldBoxSurface : public BoxSurface {
public:
    explicit FieldBoxSurface(FieldBox &box) : m_box(box) {}

    float Width() const override;
    void setWidth(float width) override;
    float Height() const override;
    void setHeight(float height) override;
    QString FontName() const override;
    void setFontName(const QString &name) override;
    float FontSize() const override;
    void setFontSize(float points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;
    void setBackColor(const QColor &colour) override;
    void setForeColor(const QColor &colour) override;
    float TextWidth(const QString &text) const override;
    float TextHeight(const QString &text) const override;
    void Cls() override;
    void setCurrentX(float x) override;
    void setCurrentY(float y) override;
    void Print(const QString &text) override;

private:
    FieldBox &m_box;
};

// The window's boxes by number, as surfaces; null for a number not loaded.
// The surface handed out stays valid until the next call.
class PicSurfaces {
public:
    explicit PicSurfaces(const FieldBoxArray &boxes) : m_boxes(boxes) {}
    BoxSurface *operator()(int index);

private:
    const FieldBoxArray &m_boxes;
    std::optional<FieldBoxSurface> m_last;
};

} // namespace designer
