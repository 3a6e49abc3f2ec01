// The wall's tie bars (拉钩) from its tie notation: every segment's ties laid between the lowest
// bottom and the highest top mark of the wall's faces, then thinned against the top faces, the
// openings and the band just above the bottom faces, whose ties go to a split-off bar.
#pragma once

#include <memory>
#include <vector>

#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {

class CQiangGouJian;
class CQiang_LaGou;

// ties: the new, empty tie-bar entity of the wall; answers the split-off bar of the ties that
// sit on a bottom face.
std::unique_ptr<CQiang_LaGou> GenerateTieBars(CQiangGouJian& wall, CQiang_LaGou& ties,
                                              const std::vector<WallSegmentLayout>& starts,
                                              const std::vector<WallSegmentLayout>& ends, const WallProfileList& top,
                                              const WallProfileList& bottom);

} // namespace durvane
