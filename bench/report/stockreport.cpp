#include "stockreport.h"

#include "designer/window/designerrunhost.h"
#include "model/globals.h"
#include "stockdatabase.h"

namespace bench {

namespace {

// Catalogue IDs of the sample's "Stock Code Table" items.
constexpr int StockCodeId = 8;
constexpr int DescriptionId = 10;
constexpr int QuantityId = 11;
constexpr int TotalCostId = 13;
constexpr int AccountId = 15;

// A field as the designer makes one on the canvas.
model::clssFields placed(model::collFields &fields, int code, const QString &text, float top,
                         float left, int length, const QString &align = QStringLiteral("L"))
{
    // Key and Index come from the current count, so each field has to be added before the next one
    // is made. The account field is made when two are present and gets Key " 3" and Index 3.
    model::clssFields f;
    f.Key = QStringLiteral(" %1").arg(fields.Count() + 1);
    f.Code = std::int16_t(code);
    f.Text = text;
    f.Length = std::int16_t(length);
    f.Index = std::int16_t(fields.Count() + 1);
    f.Top = top;
    f.Left = left;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 8;
    f.FontForeColor = 0;
    f.FontBackColor = 15;
    f.FontAllignment = align;
    return f;
}

} // namespace

StockReport::StockReport(const QString &databasePath)
{
    fields.Add(
        placed(fields, model::PageHeadingTextCode, QStringLiteral("Stock Valuation"), 0, 0, 15));
    fields.Add(placed(fields, model::PageNumberCode, QStringLiteral("Page"), 0, 74, 5,
                      QStringLiteral("R")));

    model::clssFields account =
        placed(fields, AccountId, QStringLiteral("Account Number"), 2, 0, 7);
    account.PrimarySort = true;
    account.SuppressDuplicate = true;
    fields.Add(account);
    model::clssFields code = placed(fields, StockCodeId, QStringLiteral("Stock Code"), 2, 8, 15);
    code.SecondarySort = true;
    fields.Add(code);
    fields.Add(placed(fields, DescriptionId, QStringLiteral("Stock Description"), 2, 24, 30));
    model::clssFields quantity = placed(fields, QuantityId, QStringLiteral("Quantity On Hand"), 2,
                                        54, 9, QStringLiteral("R"));
    quantity.Mask = QStringLiteral("###,##0");
    fields.Add(quantity);
    // Wide enough for the grand total of a million records.
    model::clssFields cost =
        placed(fields, TotalCostId, QStringLiteral("Total Cost"), 2, 64, 16, QStringLiteral("R"));
    cost.Mask = QStringLiteral("#,###,###,##0.00");
    cost.SubTotalFlag1 = true;
    cost.SubTotalFlag2 = true;
    cost.GrandTotalFlag = true;
    fields.Add(cost);

    options.CharsToChangePrimary = 7; // the whole account number
    options.CharsToChangeSecondary = std::int16_t(FamilyPrefixLength);
    options.SpacesAfterPrimary = 1;
    options.OutputKind = model::OutputAccess30;
    options.DatabasePath[1] = databasePath;
    options.DatabaseCount = 1;
    options.PageOrientation = 1;
}

double HeadlessHost::textWidth(const model::clssFields &field, const QString &text)
{
    return designer::fieldTextWidth(field, text);
}

void setUpReportGlobals(const QString &programFolder)
{
    model::InitGlobals(programFolder);
    model::GridScaleX = model::GridScaleY = 1;
    // Matches HeadlessHost::textWidth, which measures 120 per character, so a text of 7 characters
    // is 840 wide and fills exactly 7 columns.
    model::TwipsPerColumn = 120;
    model::TwipsPerRow = 240;
}

} // namespace bench
