// The drawing classes of the three detail libraries: column details (柱大样), civil-air-
// defence details (人防大样) and shaped-node details (线条造型大样).
#pragma once

#include <cstdint>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"

namespace pellimor {

// Stub: the column detail's other fields and its record come with the column detail
// library; until then it is a detail drawing with its elevation range, which is not stored.
class ZhuDaYang final : public DaYang {
public:
    // The floors' range the detail applies to, mm.
    std::int32_t startElevation = 0;
    std::int32_t endElevation = 0;
};

// The civil-air-defence detail (RenFangDaYang) is the door members' own.

// The shaped-node detail (ZaoXingDaYang) is the node module's own.

} // namespace pellimor
