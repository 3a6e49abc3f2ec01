/*
 * Lets the user move bar labels and edit end legs in plan. AddLabelGrips and PickEnds pack a group
 * number into an integer, and MoveLabelGrip and SetEnd unpack it again, so each pair must change
 * together. Group numbers count from 1, which leaves 0 to mean no group.
 */
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/pilecaps/pile_bar_plan.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {

namespace {

// Used by both grips and leg picking, so switched-off bars offer neither; kinds other than the two
// spaced ones are not affected by the switches.
bool Hidden(std::uint8_t kind) {
    const DisplayToggles& t = ModuleDisplayToggles();
    return (kind == ZrdPileRebar::kBottomSpaced && t.pileCapBottomBars == 0) ||
           (kind == ZrdPileRebar::kTopSpaced && t.pileCapTopBars == 0);
}

} // namespace

void ZrdPileRebar::AddLabelGrips(sys::GripArray* grips, int base) const {
    if (grips == nullptr || Hidden(kind)) return;
    // The low byte of an index names the group: at most 255 are addressable.
    for (std::size_t i = 0; i < groups.size() && i < 255; ++i) {
        sys::Point2d point(0.0, 0.0);
        sys::Point2d direction;
        LabelPoint(groups[i], &point, &direction);
        // The base must leave its low byte clear. With base 0x300 the third group gets 0x303, from
        // which MoveLabelGrip recovers vector index 2.
        grips->Add(sys::Point3d(point.x, point.y, 0.0), base | static_cast<int>(i + 1));
    }
}

void ZrdPileRebar::MoveLabelGrip(const sys::Grip& grip, const sys::Point3d& drag) {
    const int n = (grip.Index() & 0xFF) - 1;
    if (n < 0 || n >= static_cast<int>(groups.size())) return;
    sys::Point3d at;
    grip.Position(at);
    MoveLabelTo(groups[static_cast<std::size_t>(n)], sys::Point2d(at.x + drag.x, at.y + drag.y));
}

void ZrdPileRebar::PickEnds(sys::WorldDraw* draw) const {
    if (draw == nullptr || Hidden(kind)) return;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const PileBarGroup& g = groups[i];
        const std::vector<sys::Point2d> q = PlanOutline(g, true);
        const std::size_t n = q.size();
        const std::uint64_t code = (i + 1) * 128;
        // Three points are needed because the pick shape is the leg plus half of the edge next to
        // it, which makes a short leg easier to hit.
        if (g.startLeg.Length() > 0.0 && n >= 3) {
            draw->SetEntity(code + 1);
            draw->DrawLine2d(q[0], q[1]);
            draw->DrawLine2d(q[1], sys::Point2d::MidPoint(q[1], q[2]));
        }
        if (g.endLeg.Length() > 0.0 && n >= 3) {
            draw->SetEntity(code);
            draw->DrawLine2d(q[n - 2], q[n - 1]);
            draw->DrawLine2d(q[n - 2], sys::Point2d::MidPoint(q[n - 2], q[n - 3]));
        }
        // Clears the code so that later drawing is not picked as this leg.
        draw->SetEntity(0);
    }
}

void ZrdPileRebar::SetEnd(int code, int length, bool flip) {
    // Undoes the packing of PickEnds: 257 gives 257 >> 7 = 2, so vector index 1, and its set low
    // bit names the start leg.
    const int g = (code >> 7) - 1;
    if (g < 0 || g >= static_cast<int>(groups.size())) return;
    PileBarGroup& group = groups[static_cast<std::size_t>(g)];
    sys::Point3d& leg = (code & 1) != 0 ? group.startLeg : group.endLeg;
    if (flip) {
        leg = leg * -1.0;
        return;
    }
    // A missing leg has no direction to scale, so it first gets a unit vector. Scaling then keeps
    // the direction: (0, 0, -200) with length 150 becomes (0, 0, -150).
    if (leg.Length() == 0.0 && length != 0) leg = sys::Point3d(0.0, 0.0, kind == kTopSpaced ? 1.0 : -1.0);
    const double n = leg.Length();
    leg = n > 0.0 ? leg * (length / n) : sys::Point3d(0.0, 0.0, 0.0);
}

} // namespace korvath
