#pragma once
// One field box of a report layout: a data field, a special field or a text.
// The members stand in the order the layout code relies on (the order of
// collFields::Add); a record is a plain value that the collection owns.
#include <QString>
#include <cstdint>

namespace model {

struct clssFields {
    QString Key;
    std::int16_t Code = 0; // see isDataFieldCode and the special codes below
    QString Text;
    std::int16_t Length = 0; // in canvas columns
    std::int16_t Index = 0;  // number of the field's box on the canvas, from 1
    float Left = 0;          // page column, in cells
    float Top = 0;           // page line, in cells
    QString FontName;
    double FontSize = 0;
    std::int32_t FontForeColor = 0; // palette index 0 to 15
    std::int32_t FontBackColor = 0; // palette index 0 to 15
    bool FontUnderline = false;
    bool FontBold = false;
    bool FontItalic = false;
    std::int16_t TwipStart = 0;
    std::int16_t TwipEnd = 0;
    std::int16_t TwipTop = 0;
    std::int16_t TwipBottom = 0;
    QString FontAllignment; // "L", "C" or "R"
    bool PrimarySort = false;
    bool SecondarySort = false;
    bool TriarySort = false;
    bool SubTotalFlag1 = false;
    bool SubTotalFlag2 = false;
    double CurrentTotal = 0;
    double SubTotal1 = 0;
    double SubTotal2 = 0;
    bool GrandTotalFlag = false;
    double GrandTotal = 0;
    QString LastValue;
    QString ThisValue;
    QString Mask;
    bool SuppressDuplicate = false;
    bool SuppressDetails = false;

    friend bool operator==(const clssFields &, const clssFields &) = default;
};

// Field codes outside the catalogue's range.
enum SpecialFieldCode : std::int16_t {
    PageHeadingTextCode = -1,
    NormalTextCode = 0,
    PageNumberCode = 9000,
    DateLongCode = 9001,  // "mmm dd, yyyy"
    DateShortCode = 9002, // "mm/dd/yyyy"
    DateIsoCode = 9003,   // "yyyy/mm/dd"
    TimeLongCode = 9004,  // "hh:mm:ss"
    TimeShortCode = 9005, // "hh:mm"
    RecordCountCode = 9006,
};

// Whether a field code names a database column (a catalogue ID).
constexpr bool isDataFieldCode(int code)
{
    return code > 0 && code < 900;
}

} // namespace model
