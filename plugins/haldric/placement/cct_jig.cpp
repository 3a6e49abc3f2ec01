/*
 * Moves, turns or sizes the command's cap to suit the cursor and then lets the cap draw itself.
 * The preview works on the real cap object, so its position, angle and size stay changed after a
 * draw. The command sets the state, and the start point before state 1.
 */
#include "plugins/haldric/placement/cct_jig.h"

#include <cmath>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace haldric {

namespace {

// −60° as the corner construction has always turned it: slightly more than π/3.
constexpr double kCornerTurn = -1.0472499110741575;
constexpr double kShortestDiagonal = 100;

} // namespace

// Vertex i comes to lie where, at counter 0, the midpoint of v[0] and v[1] (three piles) or v[0]
// (hexagon) would lie. The double remainder keeps i within 0 to 5 for a negative counter too: 7
// gives 1, -1 gives 5.
sys::Point3d CCT_Jig::ApplyBasePoint(sys::Point3d& p) const {
    sys::Point2d offset;
    sys::Point2d v[6], piles[3];
    const int i = ((counter % 6) + 6) % 6;
    if (threePileCap != nullptr) {
        const CT_SZ_Data* record = threePileCap->Parameters();
        if (counter != 0 && record != nullptr && record->Outline(v, piles)) offset = (v[0] + v[1]) * 0.5 - v[i];
    } else if (hexCap != nullptr) {
        hexCap->params.Outline(v);
        offset = v[0] - v[i];
    }
    p.x += offset.x;
    p.y += offset.y;
    return p;
}

// The diagonal is twice the edge. Corners (0,0) and (2000,0) give edge 1000, across flats 1732 and
// a position near (500,-866), the corner next to the start. Fractions of a millimetre are cut off
// the sizes.
bool CCT_Jig::SizeByCorners(CCTLBX_GouJian& cap, sys::Point2d from, sys::Point2d to) {
    const sys::Point2d e = to - from;
    const double d = e.Length();
    if (d < kShortestDiagonal) return false;
    const double a = e.Angle();
    cap.angle = a;
    cap.params.edgeLength = static_cast<std::int32_t>(d * 0.5);
    cap.params.acrossFlats = static_cast<std::int32_t>(1.732 * d * 0.5);
    sys::Point2d direction;
    direction.FromAngle(a);
    cap.position = from + direction.Rotated(kCornerTurn) * (d * 0.5);
    return true;
}

void CCT_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    sys::Point3d c = cursor.point;
    const sys::Point2d p = sys::PlanPoint(c);
    const double a = state == 1 ? (p - start).Angle() : 0.0;
    if (threePileCap != nullptr) {
        if (state == 1) {
            threePileCap->angle = a;
            threePileCap->position = start;
        } else {
            threePileCap->position = sys::PlanPoint(ApplyBasePoint(c));
        }
        threePileCap->WorldDraw(draw, 0);
    } else if (hexCap != nullptr) {
        if (state == 1 && counter == kCornerCounter) {
            if (!SizeByCorners(*hexCap, start, p)) return;
        } else if (state == 1) {
            hexCap->angle = a;
            hexCap->position = start;
        } else {
            hexCap->position = sys::PlanPoint(ApplyBasePoint(c));
        }
        hexCap->WorldDraw(draw, 0);
    }
}

} // namespace haldric
