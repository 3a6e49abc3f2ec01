// ZrdFoot::ZrdFootJig: the preview of a footing being placed (FootingBlockJig). A
// two-corner preview grows by half a millimetre, so that one of zero size stays visible;
// the placed footing takes the picked size as it is.
#pragma once

#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/foundation/footing_block_jig.h"

namespace korvath {

class ZrdFoot::ZrdFootJig final : public FootingBlockJig {
public:
    ZrdFootJig(int mode, ZrdFoot* footing);

    ZrdFoot* footing = nullptr;
};

} // namespace korvath
