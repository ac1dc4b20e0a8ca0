#pragma once
// How the wizard reads a typed number, which mask it offers a number column
// and how it asks for a mask: shared by the field and the formula questions.
#include <QString>
#include <cstdint>

namespace setup {

// The number at the start of an answer (0 when there is none), rounded
// halves to even; error 6 beyond 16 bits, so the question can be asked again.
std::int16_t leadingNumber(const QString &answer);

// The mask offered for a number column of the given type: two decimals for
// the floating-point types, none for the others.
QString numberMaskDefault(int type);

// The question text of a mask question about the item of that description.
QString maskExplanation(const QString &description);

} // namespace setup
