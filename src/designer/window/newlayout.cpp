// Clearing the layout and fitting the canvas to the page.
#include "designer/window/frmcustomreport.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/canvaspage.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/windowcells.h"
#include "designer/window/toolbar.h"
#include "model/globals.h"
#include "model/newlayoutoptions.h"
#include "runtime/error.h"

#include <QScrollBar>

namespace designer {

void frmCustomReport::NewReportLayout()
{
    const std::int32_t n = layout().ReportFields.Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int16_t index = layout().ReportFields.Item(i).Index;
        if (index != 0 && Pic().exists(index))
            Pic().Unload(index);
    }
    layout().CurrentQuery.ClearAll();
    layout().ReportFields.ClearAll();
    model::resetLayoutOptions(layout().ReportOptions, model::AppPath);
    HScroll1->setValue(0);
    HScroll1->setMaximum(0);
    VScroll1->setValue(0);
    VScroll1->setMaximum(0);
    SizeCanvasToPage();
    showPageOrientation();
    m_state.LayoutFileName.clear();
    setWindowTitle(QStringLiteral("Report - UnTitled"));
}

void frmCustomReport::showPageOrientation()
{
    switch (layout().ReportOptions.PageOrientation) {
    case 0:
        Toolbar4->setPressed(QStringLiteral("Landscape"), true);
        break;
    case 1:
        Toolbar4->setPressed(QStringLiteral("Portrait"), true);
        break;
    default:
        // Neither page: neither button.
        Toolbar4->releaseAll();
        break;
    }
}

void frmCustomReport::SizeCanvasToPage()
{
    const CanvasSize size = canvasForPage(layout().ReportOptions);
    // The full canvas first, always; a page the table does not know leaves it so.
    Picture2->setScaleWidth(75.5f);
    Picture2->setWidth(76);
    Picture2->setHeight(19.75f);
    Picture2->setScaleHeight(20);
    Picture2->Move(Picture2->Left(), Picture2->Top(), size.outerWidth, size.outerHeight);
    Picture2->setScaleWidth(size.scaleWidth);
    Picture2->setScaleHeight(size.scaleHeight);
    // A maximum below the value moves the value down with it.
    if (size.hScrollMax)
        HScroll1->setMaximum(*size.hScrollMax);
    if (size.vScrollMax)
        VScroll1->setMaximum(*size.vScrollMax);
    placeScrollBars();
}

void frmCustomReport::placeScrollBars()
{
    // Along the canvas's right and bottom edges, a tenth of a cell away; the
    // bars keep their designed left and top, which are the canvas's.
    const float canvasRight = Picture2->Left() + Picture2->Width();
    const float canvasBottom = Picture2->Top() + Picture2->Height();
    const QRect h = cellsRect(Picture2->Left(), canvasBottom + 0.1, Picture2->Width(), 0);
    HScroll1->setGeometry(h.left(), h.top(), h.width(), HScroll1->height());
    const QRect v = cellsRect(canvasRight + 0.1, Picture2->Top(), 0, Picture2->Height());
    VScroll1->setGeometry(v.left(), v.top(), VScroll1->width(), v.height());
}

} // namespace designer
