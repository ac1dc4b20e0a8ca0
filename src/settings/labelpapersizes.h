#pragma once
// The paper sizes a label style can name: the dialog's own wording of each
// Windows paper code. Only the code is stored, so the names may differ from
// the options dialog's captions.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace settings {

struct PaperSize {
    const char *name;
    std::int16_t code;
};

// The 18 sizes in list order.
const PaperSize *paperSizes();
constexpr int paperSizeCount = 18;

QStringList paperSizeNames();
// The name of a listed code; none for 0 or any code not in the list.
std::optional<QString> paperNameForCode(double code);
// The code of the name that equals the text exactly (case, blanks and
// punctuation included); 0 for any other text.
std::int16_t paperCodeForName(const QString &name);

} // namespace settings
