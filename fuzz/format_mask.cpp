// Format with any mask on a number, a text and a date made from the input;
// then a number in the General Number form reads back to the same text.
#include "fuzzcheck.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

#include <cmath>
#include <cstring>

namespace {

void formatted(const rt::Value &value, const QString &mask)
{
    try {
        rt::Format(value, mask);
    } catch (const rt::RuntimeError &) {
        // a date out of range, a text that is no number: errors, not faults
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    double number = 0;
    if (size >= sizeof number) {
        std::memcpy(&number, data, sizeof number);
        data += sizeof number;
        size -= sizeof number;
    }
    const auto [first, second] = fuzz::splitAtLineFeed(fuzz::bytesOf(data, size));
    const QString mask = QString::fromUtf8(first);
    const QString text = QString::fromUtf8(second);
    formatted(rt::Value::number(number), mask);
    formatted(rt::Value::string(text), mask);
    formatted(rt::Value::date(number), mask);
    formatted(rt::Value::null(), mask);

    if (!std::isfinite(number))
        return 0;
    const QString general = rt::Format(number, QStringLiteral("General Number"));
    double back = 0;
    try {
        back = rt::Val(general);
    } catch (const rt::RuntimeError &) {
        // Fifteen digits of a number within a hair of the largest Double round
        // past it, as the runtime's did.
        fuzz::check(std::fabs(number) > 1.79769313486231e308, "a formatted number reads back");
        return 0;
    }
    fuzz::check(rt::Format(back, QStringLiteral("General Number")) == general,
                "General Number reads back to the same text");
    return 0;
}
