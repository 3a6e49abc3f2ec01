/*
 * Fits a footing to the shared placement preview by handing FootingBlockJig its parameters, class
 * descriptor and base outline.
 */
#include "plugins/korvath/footing/zrd_foot_jig.h"

#include <vector>

namespace korvath {

namespace {

std::vector<sys::Point2d> BaseOutlineOf(const sys::Entity& entity) {
    // The cast is unchecked, so the entity passed in must be a ZrdFoot.
    return static_cast<const ZrdFoot&>(entity).params.BaseOutline();
}

} // namespace

ZrdFoot::ZrdFootJig::ZrdFootJig(int mode, ZrdFoot* footing)
    : FootingBlockJig(mode, footing, footing != nullptr ? &footing->params : nullptr,
                      Member{&ZrdFoot::ClassDesc, BaseOutlineOf, 0.5, 0.0}),
      footing(footing) {}

} // namespace korvath
