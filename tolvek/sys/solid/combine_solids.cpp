// sys::CombineSolids.
#include "tolvek/sys/solid/combine_solids.h"

#include "tolvek/sys/solid/csg_context.h"

namespace sys {

// Leaves the Boolean to CsgContext when both solids have faces, and settles the other cases with
// at most one copy, because the context's constructor throws on an empty bounding box.
void CombineSolids(const Solid2& a, const Solid2& b, int operation, Solid2& result) {
    if (operation < kCsgUnion || operation > kCsgDifference)
        throw "err";
    const bool hasA = !a.Faces().empty();
    const bool hasB = !b.Faces().empty();
    if (hasA && hasB) {
        CsgContext context(a, b);
        context.Run(operation, result);
        return;
    }
    // At most one operand has faces from here on.
    const Solid2* only = hasA ? &a : hasB ? &b : nullptr;
    if (only == nullptr)
        return;
    const bool copies = operation == kCsgUnion || (operation == kCsgDifference && hasA);
    if (copies && only != &result)
        result = *only;
}

} // namespace sys
