// Val on any text; the number it gives, in the spaced form, reads back to
// the same form.
#include "fuzzcheck.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    double d = 0;
    try {
        d = rt::Val(text);
    } catch (const rt::RuntimeError &e) {
        fuzz::check(e.number() == rt::ErrOverflow, "only overflow is raised");
        return 0;
    }
    const QString spaced = rt::Str(d);
    fuzz::check(rt::Str(rt::Val(spaced)) == spaced, "Str of Val of Str gives Str back");
    try {
        (void)rt::numberFromText(text);
    } catch (const rt::RuntimeError &e) {
        // "&H" and "&O" numbers beyond 32 bits overflow as in Val
        fuzz::check(e.number() == rt::ErrOverflow, "only overflow is raised as a whole");
    }
    return 0;
}
