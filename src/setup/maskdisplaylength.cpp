#include "setup/maskdisplaylength.h"

#include "runtime/value.h"

namespace setup {

namespace {

struct Token {
    const char *text;
    int amount;
};

// Each token counts once however often it occurs; "ddddd" also holds "dddd".
constexpr Token Tokens[] = {
    {"mmmm", 5}, {"dddd", 5}, {"ddddd", 5}, {"AM/PM", -3}, {"am/pm", -3},
    {"A/P", -2}, {"a/p", -2}, {"AMPM", -2}, {"ttttt", 3},
};

} // namespace

std::int16_t MaskDisplayLength(const QString &mask)
{
    double width = rt::toInteger16(mask.size());
    for (const Token &token : Tokens)
        if (mask.contains(QLatin1String(token.text), Qt::CaseSensitive))
            width = rt::toInteger16(width + token.amount);
    for (QChar c : mask)
        if (c == u'\\')
            width = rt::toInteger16(width - 1);
    return std::int16_t(width);
}

} // namespace setup
