// Where a stair's flights, beams and platforms stand: the frames that the drawing, the bar
// layout and the mirror commands share.
#include <cmath>
#include <numbers>

#include "plugins/mirvale/stair/cmirvale_sp.h"

namespace mirvale {

namespace {

using sys::Matrix44;

// Appends a step: with row vectors a point passes through what m already holds first, then through
// next. The order of the calls below is therefore the order of the movements.
void Then(Matrix44& m, const Matrix44& next) {
    m = Matrix44::Multiply(m, next);
}

// A missing flight counts as zero length and height, so its beams and platform are placed from the
// flight's origin.
int FlightLength(const LT_ZZ& a) {
    return a.flight ? a.flight->TotalLength() : 0;
}

int FlightHeight(const LT_ZZ& a) {
    return a.flight ? a.flight->TotalHeight() : 0;
}

const LT_ZZ* At(const std::vector<LT_ZZ>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

// The index must lie within the list, which FlightTransform checks first. With rises of 750,
// flight 2 starts at 1500.
int CMirvale_SP::FlightBaseHeight(int flight, const std::vector<LT_ZZ>& list) const {
    int z = 0;
    for (int k = 0; k < flight; ++k) z += FlightHeight(list[static_cast<std::size_t>(k)]);
    return z;
}

int CMirvale_JD::FlightBaseHeight(int flight, const std::vector<LT_ZZ>& list) const {
    int z = 0;
    // Steps down by pairs: flight 4 adds the rises of flights 3 and 1, flight 3 that of flight 2,
    // and flights 0 and 1 start at 0. With rises of 1500, flights 2 and 3 both start at 1500.
    for (int k = flight; k >= 2; k -= 2) z += FlightHeight(list[static_cast<std::size_t>(k - 1)]);
    return z;
}

void CMirvale_SP::FlightTransform(int flight, Matrix44& m, const std::vector<LT_ZZ>* edited) const {
    const std::vector<LT_ZZ>& list = edited != nullptr ? *edited : assemblies;
    const LT_ZZ* a = At(list, flight);
    if (a == nullptr) return;
    const int d0 = static_cast<int>(list.front().LandingDepth());
    const bool odd = flight % 2 != 0;
    // An odd flight is turned by half a circle to run back towards the near edge. The turn sends
    // its width to negative x, and the shift by the total width brings it back inside the outline.
    if (odd) Then(m, Matrix44::Rotation(0.0, 0.0, 1.0, std::numbers::pi));
    const int run = static_cast<int>(a->RunLength());
    const double x = odd ? TotalWidth() : 0;
    // An even run ends at the far edge, an odd one at the near edge. For a length of 5000, a run
    // of 3550 and d0 of 1450, an even flight starts at y = 0 and an odd one at 2100.
    const double y = odd ? run - d0 : stairLength - run - d0;
    Then(m, Matrix44::Translation(x, y, FlightBaseHeight(flight, list)));
}

void CMirvale_SP::LandingBeamTransform(int flight, Matrix44& m) const {
    const LT_ZZ* a = At(assemblies, flight);
    if (a == nullptr) return;
    // Lowered by the beam's height so that its top is level with the flight's: a rise of 1500 and
    // a beam of 400 put the origin at 1100.
    Then(m, Matrix44::Translation(0.0, FlightLength(*a), FlightHeight(*a) - a->beams[0].beamHeight));
}

void CMirvale_SP::PlatformTransform(int flight, Matrix44& m) const {
    const LT_ZZ* a = At(assemblies, flight);
    if (a == nullptr) return;
    // Starts behind the first beam, and lies lower by the slab's thickness so that the top meets
    // the end of the flight.
    Then(m, Matrix44::Translation(0.0, FlightLength(*a) + a->beams[0].width,
                                  FlightHeight(*a) - a->platform.slabThickness));
}

void CMirvale_SP::SideBeamTransform(int flight, const LT_ZZ* assembly, Matrix44& m) const {
    const LT_ZZ* a = assembly != nullptr ? assembly : At(assemblies, flight);
    if (a == nullptr) return;
    // The quarter turn lays the beam's x along the run and sends its y to negative x. The later
    // shift by total width plus beam width makes up for that: with 2500 and 200, local y from 0 to
    // 200 lands on x from 2700 to 2500, just outside the stair.
    Then(m, Matrix44::Rotation(0.0, 0.0, 1.0, std::numbers::pi / 2.0));
    Then(m, Matrix44::Translation(0.0, a->beams[0].width, 0.0));
    Then(m, Matrix44::Translation(TotalWidth() + a->beams[1].width, 0.0, -a->beams[1].beamHeight));
    Then(m, Matrix44::Translation(0.0, FlightLength(*a), FlightHeight(*a)));
}

void CMirvale_SP::EdgeBeamTransform(int flight, const LT_ZZ* assembly, Matrix44& m) const {
    const LT_ZZ* a = assembly != nullptr ? assembly : At(assemblies, flight);
    if (a == nullptr) return;
    Then(m, Matrix44::Translation(0.0, 0.0, -a->beams[2].beamHeight));
    Then(m, Matrix44::Translation(0.0, FlightLength(*a) + a->beams[0].width + a->platform.width, FlightHeight(*a)));
}

void CMirvale_SP::OtherSideBeamTransform(int flight, const LT_ZZ* assembly, Matrix44& m) const {
    const LT_ZZ* a = assembly != nullptr ? assembly : At(assemblies, flight);
    if (a == nullptr) return;
    Then(m, Matrix44::Rotation(0.0, 0.0, 1.0, std::numbers::pi / 2.0));
    // No shift across the width is needed here, because the quarter turn alone puts the beam on
    // the negative x side, outside the stair's edge at 0.
    Then(m, Matrix44::Translation(0.0, FlightLength(*a) + a->beams[0].width, FlightHeight(*a) - a->beams[3].beamHeight));
}

void CMirvale_SP::StairTransform(Matrix44& m) const {
    const int d0 = assemblies.empty() ? 0 : static_cast<int>(assemblies.front().LandingDepth());
    // The mirror has to come before the turn and the move, so that it flips the stair across its
    // own width and not across a world axis.
    if (!directionFlag) Then(m, Matrix44::Scaling(-1.0, 1.0, 1.0));
    Then(m, Matrix44::Translation(0.0, d0, 0.0));
    Then(m, Matrix44::Rotation(0.0, 0.0, 1.0, angle));
    Then(m, Matrix44::Translation(basePoint.x, basePoint.y, bottomOffset));
}

void CMirvale_SP::RunAxis(sys::Point2d& a, sys::Point2d& b) const {
    sys::Point2d u{std::cos(angle), std::sin(angle)};
    if (!directionFlag) u = {-u.x, -u.y};
    const sys::Point2d v{-u.y, u.x};
    const double w = TotalWidth();
    a = {basePoint.x + u.x * w / 2.0, basePoint.y + u.y * w / 2.0};
    b = {a.x + v.x * stairLength, a.y + v.y * stairLength};
}

void CMirvale_SP::CrossAxis(sys::Point2d& a, sys::Point2d& b) const {
    sys::Point2d u{std::cos(angle), std::sin(angle)};
    // Taken before a mirrored stair reverses u, since the line must lie half a length into the
    // stair from the base point whichever way the width runs.
    const sys::Point2d v{-u.y, u.x};
    if (!directionFlag) u = {-u.x, -u.y};
    const double w = TotalWidth();
    a = {basePoint.x + v.x * stairLength / 2.0, basePoint.y + v.y * stairLength / 2.0};
    b = {a.x + u.x * w, a.y + u.y * w};
}

} // namespace mirvale
