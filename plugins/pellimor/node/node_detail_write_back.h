// What "确定" of the node detail editing form does to the model: the edited section goes
// back into the placed node in one transaction of the open document's database, and the
// node's bars are erased with it, so it is not computed until the next calculation.
// The editing form (JiDian_BianJi, ji_dian_bian_ji.h) calls this on "确定".
#pragma once

#include <cstdint>

namespace pellimor {

class ZaoXingDaYang;

// False, with nothing changed, without an open database or when the id names no node. A
// transaction is committed even when the node was erased meanwhile, so none stays open.
bool WriteNodeDetailBack(std::uint64_t nodeId, const ZaoXingDaYang& detail);

} // namespace pellimor
