// STUB: the bars of the stair beams (top and bottom rows, side bars, stirrups and ties anchored
// into their supports) and of the platform slab (bottom and top meshes fitted into the beams,
// walls and columns that carry it) come with their own generation work; until then a stair's
// beams and platforms get no bars and the stair computes its flights' bars alone.
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"

namespace mirvale {

void TiLiangData::GenerateRebar(sys::Transaction*, const sys::Matrix44&, int, int, int, int, std::uint64_t,
                                std::vector<std::uint64_t>*) const {}

void PingTaiBanData::GenerateRebar(sys::Transaction*, const sys::Matrix44&, int, int, int, int, int, std::uint64_t,
                                   std::vector<std::uint64_t>*) const {}

} // namespace mirvale
