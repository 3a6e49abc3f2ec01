// Which of the two door members a computation lays bars for; a member of another display
// name gets neither's covers and bars.
#pragma once

namespace pellimor {

enum class DoorKind { kOther, kSill, kLintel };

} // namespace pellimor
