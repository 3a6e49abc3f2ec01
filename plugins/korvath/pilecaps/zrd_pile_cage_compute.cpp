/*
 * Lays the cage's hoops anew. ComputeRebar erases the old sets, then derives a base point, two
 * sides and a distribution length for the X, Y and horizontal hoops from the block size, covers
 * and bar diameters; AddHoopSet checks each result and appends one entity to the floor. The ids
 * are kept in the order X, Y, horizontal, but a set that is left out leaves no gap, so a position
 * in rebarIds does not tell the direction.
 */
#include <cmath>
#include <limits>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"

namespace korvath {

void ZrdPileCage::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                               sys::PartitionObj*, int) {
    if (IsLocked()) return;
    // The ids are the cage's hold on its old hoops, so the entities are erased before the list is
    // cleared. A locked cage has already returned and keeps its bars.
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    const PileCageSettings& p = params;
    const sys::Point2d x(std::cos(p.rotation), std::sin(p.rotation));
    const sys::Point2d y(-x.y, x.x);
    const sys::Point3d X3(x.x, x.y, 0.0);
    const sys::Point3d Y3(y.x, y.y, 0.0);
    const sys::Point3d P0(p.x, p.y, 0.0);
    const int zTop = FloorElevation(BlockId()) + p.topOffset;
    const int zBottom = static_cast<int>(zTop - p.height);
    int cb = 0;
    int ct = 0;
    ProjectCoverText(&cb, 0, nullptr);
    ProjectCoverText(&ct, kFamilyFoundation, nullptr);
    const int hp = pileHeadHeight != 0 ? pileHeadHeight : cb;
    const int dX = p.barsX.spec.IsEmpty() ? 0 : p.barsX.spec.DiameterMm();
    const int dY = p.barsY.spec.IsEmpty() ? 0 : p.barsY.spec.DiameterMm();
    // Counts only when the horizontal hoops lie outside: the X and Y hoops then step in by one
    // horizontal bar. Inside, it is 0 and they reach out to the cover.
    const int dH = !p.IsInside() && !p.barsH.spec.IsEmpty() ? p.barsH.spec.DiameterMm() : 0;
    const FoundationOptions& options = FoundationOptionsOfModule();
    if (!p.barsX.spec.IsEmpty()) {
        const int tX = options.FlatStartDistance(p.barsX.number);
        sys::Point3d base = P0 + X3 * static_cast<double>(cb + dH + tX) + Y3 * static_cast<double>(cb + dH);
        base.z = zBottom + hp;
        // For a 3000 x 2000 x 1000 block with covers of 40, hp 100, dH 12 and tX 50, the base lies
        // 102 along X and 52 along Y, the sides are 860 and 1896, and the sets spread over 2796.
        AddHoopSet(base, transaction, x, p.height - hp - ct, p.width - 2 * cb - 2 * dH,
                   p.length - 2 * tX - 2 * cb - 2 * dH, 0);
    }
    if (!p.barsY.spec.IsEmpty()) {
        const int tY = options.FlatStartDistance(p.barsY.number);
        sys::Point3d base = P0 + X3 * (p.length - cb - dX) + Y3 * static_cast<double>(tY + cb);
        // The Y hoops sit within the X hoops: raised by one X bar and two X bars less in height,
        // they clear the X bars at top and bottom. With dX 16, a height of 860 becomes 828.
        base.z = zBottom + hp + dX;
        AddHoopSet(base, transaction, y, p.height - hp - ct - 2 * dX, p.length - 2 * cb - 2 * dH,
                   p.width - 2 * tY - 2 * cb - 2 * dX, 1);
    }
    if (!p.barsH.spec.IsEmpty()) {
        const int tH = options.VerticalStartDistance(p.barsH.number);
        sys::Point3d base = P0 + X3 * static_cast<double>(cb) + Y3 * static_cast<double>(cb);
        double sideA = p.length - 2 * cb;
        double sideB = p.width - 2 * cb;
        // Leaves out the covers and, at both ends, the X and Y bars and the start distance: 1000 -
        // 40 - 40 - 2 * (16 + 16 + 50) = 756.
        const double d = p.height - cb - ct - 2 * (dX + dY + tH);
        if (p.IsInside()) {
            base = base + Y3 * static_cast<double>(dX);
            sideA -= 2 * dY;
            sideB -= 2 * dX;
        }
        base.z = zTop - ct - dX - dY - tH;
        AddHoopSet(base, transaction, x, sideA, sideB, d, 2);
    }
}

void ZrdPileCage::AddHoopSet(const sys::Point3d& base, sys::Transaction* transaction, const sys::Point2d& direction,
                             double sideA, double sideB, double distribution, int code) {
    const RebarSpecN& spec = code == 0 ? params.barsX : code == 1 ? params.barsY : params.barsH;
    const int s = spec.number;
    if (s == 0) return;
    const double limit = std::numeric_limits<int>::max();
    // Casting a double outside the range of int is undefined, so this comes before the casts.
    // Written as a negated "less than", it also turns away NaN.
    if (!(std::fabs(sideA) < limit && std::fabs(sideB) < limit && std::fabs(distribution) < limit)) return;
    const int a = static_cast<int>(sideA);
    const int b = static_cast<int>(sideB);
    const int d = static_cast<int>(distribution);
    // A cage too small for its covers and start distances has no room for this set: no
    // set, rather than a count or a side that its 16 bits cannot hold.
    const int n = PileCapBarCount(d, s);
    // Zero fits in 16 bits, so sides of zero need their own test.
    if (n < 1 || !FitsUInt16(n) || !FitsUInt16(a) || !FitsUInt16(b) || a == 0 || b == 0) return;
    const std::uint64_t owner = Handle();
    ZrdPileRectRebar entity(&owner, code, FoundationOptionsOfModule().pileCapStirrup5d != 0);
    entity.AddGroup(PileStirrupGroup(base, static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), direction,
                                     static_cast<std::uint16_t>(n), spec, d));
    const std::uint64_t id = AppendEntityToFloor(&entity, transaction);
    // An id of 0 counts as not appended and is not kept, so it never reaches the list that the
    // next run erases.
    if (id != 0) rebarIds.push_back(id);
}

} // namespace korvath
