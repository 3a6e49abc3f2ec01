// The drawing classes of the three detail libraries: column details (柱大样, zhu_da_yang.h),
// civil-air-defence details (人防大样) and shaped-node details (线条造型大样).
#pragma once

#include <cstdint>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {

// The column detail (ZhuDaYang) is the column detail library's own.
// The civil-air-defence detail (RenFangDaYang) is the door members' own.

// The shaped-node detail (ZaoXingDaYang) is the node module's own.

} // namespace pellimor
