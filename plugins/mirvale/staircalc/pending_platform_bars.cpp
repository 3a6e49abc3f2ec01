// STUB: the bars of the platform slab (bottom and top meshes fitted into the beams, walls and
// columns that carry it) come with the slab's own generation work; until then a stair's
// platforms get no bars.
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"

namespace mirvale {

void PingTaiBanData::GenerateRebar(sys::Transaction*, const sys::Matrix44&, int, int, int, int, int, std::uint64_t,
                                   std::vector<std::uint64_t>*) const {}

} // namespace mirvale
