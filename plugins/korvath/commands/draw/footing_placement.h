// The drawing commands of the isolated-footing form: footings built from the form's record,
// placed at a point (with a choice of the footing's point that lands on it and an optional
// rotation) or by two opposite corners, each appended to the current floor when the
// placement jig accepts it. Both repeat until a prompt is cancelled.
#pragma once

#include <functional>

namespace korvath {

class FootingParams;

// What the footing form does around each accepted placement: `name` reads the form's texts
// into the tool's record and gives it the next name, which the footing takes just before it is
// added; `placed` hears once it is on the floor (of the record at a point, of the footing as
// placed by corners); and `next` gives the record the preview takes for the next placement
// (the form's page as it stands then).
struct FootingPlacementHooks {
    std::function<void(FootingParams&)> name;
    std::function<void(const FootingParams&)> placed;
    std::function<void(FootingParams&)> next;
};

// The key that moves the insertion point to the next corner or the centre.
inline constexpr int kFootingNextInsertionKey = 32;
// The key that asks for a rotation after the point.
inline constexpr int kFootingRotateKey = 112;

// The footings placed.
int PlaceFootingsAtPoint(const FootingParams& record, const FootingPlacementHooks* hooks = nullptr);
int PlaceFootingsByCorners(const FootingParams& record, const FootingPlacementHooks* hooks = nullptr);

} // namespace korvath
