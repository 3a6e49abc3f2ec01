/*
 * Holds the one table of window hooks, both null at first.
 */
#include "plugins/durvane/wall/member_windows.h"

namespace durvane {

MemberWindows& ModuleMemberWindows() {
    static MemberWindows windows;
    return windows;
}

} // namespace durvane
