// The drawing classes of the three detail libraries: column details (柱大样), civil-air-
// defence details (人防大样) and shaped-node details (线条造型大样).
#pragma once

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"

namespace pellimor {

// Stub: the column detail's own fields (elevation range and the rest) and its record come
// with the column detail library; until then it is a plain detail drawing.
class ZhuDaYang final : public DaYang {};

// Stub: the civil-air-defence detail's own fields come with the door members.
class RenFangDaYang final : public DaYang {};

// The shaped-node detail (ZaoXingDaYang) is the node module's own.

} // namespace pellimor
