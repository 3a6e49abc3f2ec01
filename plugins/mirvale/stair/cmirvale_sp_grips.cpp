// A stair's grips: its corners and edge midpoints, and what dragging one does to its size.
#include "plugins/mirvale/stair/cmirvale_sp.h"

#include <cmath>

#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace mirvale {

void CMirvale_SP::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    sys::Matrix44 m;
    StairTransform(m);
    const double d0 = assemblies.empty() ? 0 : static_cast<int>(assemblies[0].LandingDepth());
    const double w = TotalWidth();
    const double l = stairLength;
    // The outline starts at -d0 because StairTransform shifts everything forward by the same
    // depth, which brings corner 0 onto the base point.
    const sys::Point2d corners[4] = {{0, -d0}, {w, -d0}, {w, l - d0}, {0, l - d0}};
    for (int k = 0; k < 4; ++k) {
        const sys::Point2d& a = corners[k];
        const sys::Point2d& b = corners[(k + 1) % 4];
        grips->Add(m.TransformPoint3d({a.x, a.y, 0}), 2 * k);
        // The modulo closes the outline: for k = 3 the edge runs back to corner 0 and gets index
        // 7. MoveGrip's cases depend on this numbering.
        grips->Add(m.TransformPoint3d({(a.x + b.x) / 2, (a.y + b.y) / 2, 0}), 2 * k + 1);
    }
}

void CMirvale_SP::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr) return;
    // The drag in the stair's frame: the stair's mirror and turn, undone.
    sys::Matrix44 toWorld;
    StairTransform(toWorld);
    const double c = std::cos(angle), s = std::sin(angle);
    // Turns the drag back by the stair's angle: at 90 degrees a world drag of (0, 100) becomes dx
    // = 100, dy = 0, a pure change of width.
    double dx = drag.offset.x * c + drag.offset.y * s;
    const double dy = -drag.offset.x * s + drag.offset.y * c;
    if (!directionFlag) dx = -dx;
    const auto world = [&](double x, double y) { return toWorld.TransformVector2d({x, y}); };
    const auto shift = [&](const sys::Point2d& v) {
        basePoint.x += v.x;
        basePoint.y += v.y;
    };
    const auto add = [](std::int32_t& field, double by) {
        field = static_cast<std::int32_t>(static_cast<double>(field) + by);
    };
    switch (grip->Index()) {
    case 0:
        // Width changes all go into width2, and SetSize evens them out afterwards. Widths of 1200
        // and 1200 with a gap of 100, dragged wider by 100, total 2600 and end as 1250 each.
        add(width2, -dx);
        add(stairLength, -dy);
        // This corner is the base point itself, so it takes the world drag unchanged; the other
        // cases pass on just the component that moves their side.
        shift({drag.offset.x, drag.offset.y});
        break;
    case 1:
        add(stairLength, -dy);
        shift(world(0, dy));
        break;
    case 2:
        add(stairLength, -dy);
        add(width2, dx);
        shift(world(0, dy));
        break;
    case 3:
        add(width2, dx);
        break;
    case 4:
        add(width2, dx);
        add(stairLength, dy);
        break;
    case 5:
        add(stairLength, dy);
        break;
    case 6:
        add(width2, -dx);
        add(stairLength, dy);
        shift(world(dx, 0));
        break;
    case 7:
        add(width2, -dx);
        shift(world(dx, 0));
        break;
    default:
        return;
    }
    // The call is virtual, so each kind of stair applies its own proportions to the dragged
    // outline.
    SetSize(static_cast<float>(TotalWidth()), static_cast<float>(stairLength));
    lockHatch.Free();
}

} // namespace mirvale
