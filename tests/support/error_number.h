#pragma once
// The runtime error number a call raises, 0 when it raises none: lets a table
// of cases compare error numbers directly.
#include "runtime/error.h"

#include <functional>

namespace testsupport {

inline int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace testsupport
