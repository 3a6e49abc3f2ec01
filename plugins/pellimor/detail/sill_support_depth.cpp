/*
 * Keeps one shared depth in a function-local static, which holds the default until set.
 */
#include "plugins/pellimor/detail/sill_support_depth.h"

namespace pellimor {
namespace {

int& Depth() {
    static int depth = kDefaultSillSupportDepth;
    return depth;
}

} // namespace

int SillSupportDepth() { return Depth(); }
void SetSillSupportDepth(int depth) { Depth() = depth; }

} // namespace pellimor
