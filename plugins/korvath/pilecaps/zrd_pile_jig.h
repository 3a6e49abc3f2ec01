// ZrdPile::ZrdPileJig: the preview of a pile cap being placed (FootingBlockJig). The pile
// cap's own rule measures a two-corner pick with half a millimetre added when it is placed.
#pragma once

#include "plugins/korvath/foundation/footing_block_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"

namespace korvath {

class ZrdPile::ZrdPileJig final : public FootingBlockJig {
public:
    ZrdPileJig(int mode, ZrdPile* cap);

    ZrdPile* cap = nullptr;
};

} // namespace korvath
