/*
 * Ties the shared footing preview to a pile cap by passing its params, class and footprint; a null
 * cap passes null params.
 */
#include "plugins/korvath/pilecaps/zrd_pile_jig.h"

#include <vector>

namespace korvath {

namespace {

std::vector<sys::Point2d> FootprintOf(const sys::Entity& entity) {
    return static_cast<const ZrdPile&>(entity).Footprint();
}

} // namespace

ZrdPile::ZrdPileJig::ZrdPileJig(int mode, ZrdPile* cap)
    : FootingBlockJig(mode, cap, cap != nullptr ? &cap->params : nullptr,
                      Member{&ZrdPile::ClassDesc, FootprintOf, 0.0, 0.5}),
      cap(cap) {}

} // namespace korvath
