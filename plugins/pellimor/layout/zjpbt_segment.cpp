/*
 * Compares two pieces by their layout values and filters a stored code into a hook length.
 */
#include "plugins/pellimor/layout/zjpbt_segment.h"

namespace pellimor {

bool Zjpbt_Segment::SameLayout(const Zjpbt_Segment& o) const {
    return bar.grade == o.bar.grade && bar.diameter == o.bar.diameter && bottom == o.bottom && top == o.top &&
           columnBottom == o.columnBottom && columnTop == o.columnTop && bottomHook == o.bottomHook &&
           topHook == o.topHook && jointKind == o.jointKind && lapLength == o.lapLength && dowel == o.dowel;
}

// Both limits count: 50 and 5000 pass unchanged, 49 and 5001 give 0.
int BottomHookFromCode(int code) { return (code >= 50 && code <= 5000) ? code : 0; }

} // namespace pellimor
