/*
 * Turns plan outlines into level rings and extrudes between pairs of them to build a footing
 * solid. FootingBlockSolid works out the levels and handles a single tier itself; it leaves two
 * tiers to ExtrudeTwoTiers.
 */
#include "plugins/korvath/foundation/tiered_solid.h"

namespace korvath {

std::vector<sys::Point3d> OutlineRing(const std::vector<sys::Point2d>& corners, double z, bool reversed) {
    std::vector<sys::Point3d> ring;
    for (const sys::Point2d& p : corners)
        ring.emplace_back(p.x, p.y, z);
    // The last corner comes first when reversed; a ring of any other size keeps its order.
    if (reversed && ring.size() == 4) ring = {ring[3], ring[2], ring[1], ring[0]};
    return ring;
}

void ExtrudeTwoTiers(SolidModel& solid, bool stepped, const std::vector<sys::Point2d>& base,
                     const std::vector<sys::Point2d>& top, double zTop, int z1, int z2) {
    if (stepped) {
        solid.Extrude(OutlineRing(base, z1, false), OutlineRing(base, z2, false), 3, SolidModel::kSide, true);
        solid.Extrude(OutlineRing(top, zTop, false), OutlineRing(top, z1, false), 3, SolidModel::kSide, true);
        return;
    }
    // The base block with its bottom, then the sloped tier from its top platform down onto
    // the base: the bottom faces down and the platform up, as the solid is lit and measured.
    solid.Extrude(OutlineRing(base, z1, false), OutlineRing(base, z2, false), 2, SolidModel::kSide, false);
    // The caps are split between the two calls, 2 for the bottom and 1 for the platform, so no
    // level face is left inside the solid at z1.
    solid.Extrude(OutlineRing(top, zTop, false), OutlineRing(base, z1, false), 1, SolidModel::kSlopedSide,
                  false);
}

SolidModel FootingBlockSolid(const FootingBlock& block, double zTop) {
    SolidModel solid = SolidModel::SolidModelOfKind(5);
    const double h = block.tiers[0].height;
    std::vector<std::vector<sys::Point2d>> outlines;
    block.AppendOutlines(&outlines);
    // AppendOutlines must yield at least the base outline; the second is optional and its absence
    // gives a single box.
    const std::vector<sys::Point2d>& base = outlines[0];
    if (block.IsRectangular() || outlines.size() < 2) {
        solid.Extrude(OutlineRing(base, zTop, false), OutlineRing(base, static_cast<int>(zTop - h), false), 3,
                      SolidModel::kSide, false);
        return solid;
    }
    const int z1 = static_cast<int>(zTop - block.tiers[1].height);
    // Measured from the already cut z1, so the tiers share a level: top 2000 with heights 400 and
    // 300.5 gives 1600, then 1299.
    const int z2 = static_cast<int>(z1 - h);
    ExtrudeTwoTiers(solid, block.SectionKind() == FootingBlock::kStepped, base, outlines[1], zTop, z1, z2);
    return solid;
}

} // namespace korvath
