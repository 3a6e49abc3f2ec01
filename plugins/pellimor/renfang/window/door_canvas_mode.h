// The canvas mode a door detail is edited and previewed in: the lintel's for a lintel detail,
// else the sill's (also for a detail of no kind, another kind of detail, or none).
#pragma once

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"

namespace pellimor {

inline int DoorCanvasMode(const DaYang* detail) {
    const auto* door = dynamic_cast<const RenFangDaYang*>(detail);
    return door != nullptr && door->kind == RenFangDaYang::kLintelKind ? kDoorLintelDetail : kDoorSillDetail;
}

} // namespace pellimor
