#pragma once
// Internal to Format: number sections read once into the placeholders and
// literals a number is laid into, so that a mask used for every record of a
// report is read only when it is first met.
#include "runtime/formatmask.h"

#include <vector>

namespace rt::fmt {

enum class Item { Literal, Whole, Point, Fraction, Exponent, ExponentDigit };

struct Piece {
    Item item;
    QChar c;           // the literal, the placeholder ('0' or '#'), or the exponent letter
    bool plus = false; // exponent: always write the sign
};

struct NumberMask {
    QList<Piece> pieces;
    int wholeCount = 0, fractionCount = 0, exponentCount = 0;
    int firstWholeZero = -1; // index among the whole placeholders
    int exponentZeros = 0;
    bool grouping = false, scientific = false;
    int scale = 0; // number of thousands divisions
    int percent = 0;
};

// One section of a number mask (positive;negative;zero;null) as read.
struct NumberSection {
    bool empty = true;
    SectionKind kind = SectionKind::Literal;
    NumberMask mask; // for a number section
    QString literal; // for any other: its characters as written
};
using NumberSections = std::vector<NumberSection>;

NumberSections readNumberSections(const QList<Section> &sections);

// A number through sections read before; the sign and the choice of section
// (positive;negative;zero) are handled here.
QString formatNumber(double d, const NumberSections &sections);

} // namespace rt::fmt
