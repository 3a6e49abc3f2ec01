// The section outlines of the a/b flight types in the detail drawing, with the tread heights
// of StepHeights, and the dimensions of their landings under the tags the detail edits use.
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/landing_dimension.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "plugins/mirvale/staircalc/step_outline.h"
#include "plugins/mirvale/staircalc/step_slope.h"

namespace mirvale {

using flightframe::Cross;
using sys::Point2d;

namespace {

// The outline's points in the section plane, placed at the origin and turned by direction.
class Outline {
public:
    Outline(const Point2d& origin, int direction) : o_(origin), d_(direction) {}
    // Only y is multiplied by the direction, so -1 mirrors the flight about its origin while
    // heights still go up. The bulge of 0 makes each segment straight.
    void Add(double y, double z) { points_.push_back({{o_.x + d_ * y, o_.y + z}, 0.0f}); }
    void Draw(sys::QuickDraw::IRender* render) const {
        render->DrawBulgePolyline(points_.data(), static_cast<int>(points_.size()), 1.0, true);
    }

private:
    Point2d o_;
    double d_;
    std::vector<sys::PolyVertex> points_;
};

// The stepped part's heights and slope; false without treads (fewer than two heights). A
// flight without rise has a level slope that meets no level: its kinks are missing.
struct Slope : StepSlope {
    double tread = 0, waist = 0;
};

bool SlopeOf(const MirvaleData_AT& f, bool floatTread, Slope& s) {
    // Must come before the tread is worked out, which divides by stepCount.
    if (f.stepCount <= 0) return false;
    s.tread = floatTread ? static_cast<float>(f.length) / static_cast<float>(f.stepCount) : f.length / f.stepCount;
    if (!StepSlopeOf(f, floatTread, s.tread, s)) return false;
    // The slab's depth measured plumb, not square to the slope: a thickness of 100 at cosA 0.8
    // gives 125.
    s.waist = f.thickness / s.cosA;
    return true;
}

// The colour set and the slope taken, as every outline starts: false without a render, or,
// the colour set, without treads.
bool ProfileSlopeOf(sys::QuickDraw::IRender* render, int colour, const MirvaleData_AT& f, bool floatTread,
                    Slope& s) {
    if (render == nullptr) return false;
    render->SetColor(colour);
    return SlopeOf(f, floatTread, s);
}

} // namespace

// The text height has no name because this type has no landing dimension to letter.
void MirvaleData_TaA::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& o, int,
                                  int direction) const {
    Slope s;
    if (!ProfileSlopeOf(render, colour, *this, false, s)) return;
    const int n = stepCount;
    const double zn = s.z[static_cast<std::size_t>(n)];
    // K is where the sloping underside comes down to level 0 and the flat cut begins. With length
    // 2400, zn 1800, thickness 100, cosA 0.8 and sinA 0.6, the waist is 125 and the underside ends
    // at 1675; it falls 0.75 per unit, so K lies at 2400 - 1675 / 0.75 = 166.7.
    const auto K = Cross({length, zn - s.waist}, {s.cosA, s.sinA}, {0, 0}, {1, 0});
    if (!K) return;
    Outline outline(o, direction);
    outline.Add(0, 0);
    outline.Add(K->x, 0);
    outline.Add(length, zn - s.waist);
    // The points so far end under the top step, so the steps must follow from the top down to
    // bring the outline back to its start without crossing itself.
    AddStepsTopDown(n, [&](int m) { return m * s.tread; }, s.z, [&](double y, double z) { outline.Add(y, z); });
    outline.Draw(render);
}

void MirvaleData_TaC::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& o, int textHeight,
                                  int direction) const {
    Slope s;
    if (!ProfileSlopeOf(render, colour, *this, false, s)) return;
    const int n = stepCount;
    const double L = length, H = height, t = thickness, l = upperLandingLength, d = direction;
    const double zn = s.z[static_cast<std::size_t>(n)];
    const Point2d soffit{L, zn - s.waist};
    const auto K = Cross(soffit, {s.cosA, s.sinA}, {0, 0}, {1, 0});
    // J is where the same underside line, carried on upwards, meets the underside of the upper
    // landing. With L 2400, the line at 1675 there, H 1980 and t 100, it has 205 left to climb to
    // 1880, so J lies at 2400 + 205 / 0.75 = 2673.3.
    const auto J = Cross(soffit, {s.cosA, s.sinA}, {L + l, H - t}, {-1, 0});
    if (K && J) {
        Outline outline(o, direction);
        outline.Add(L, zn);
        outline.Add(L, H);
        outline.Add(L + l, H);
        outline.Add(L + l, H - t);
        outline.Add(J->x, J->y);
        outline.Add(K->x, K->y);
        // This outline starts at the top tread and goes round the landing and back along the
        // underside, so the steps close it by climbing from the low end.
        AddStepsBottomUp(n, [&](int i) { return i * s.tread; }, s.z, [&](double y, double z) { outline.Add(y, z); });
        outline.Draw(render);
    }
    // The dimension needs only the landing's two ends, so it stands outside the test and is drawn
    // even when a kink is missing.
    DrawLandingDimension(render, 0x1000010, {o.x + d * L, o.y + H - t}, {o.x + d * (L + l), o.y + H - t}, -200.0,
                         textHeight);
}

void MirvaleData_TbB::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& o, int textHeight,
                                  int direction) const {
    Slope s;
    if (!ProfileSlopeOf(render, colour, *this, true, s)) return;
    const int n = stepCount;
    const double l1 = lowerLandingLength, t = thickness, d = direction;
    const float fs = static_cast<float>(s.tread);
    // The product is taken in single precision and the landing added in double. The underside
    // below also ends at y(n), so it meets the last step exactly, whatever the rounding.
    auto y = [&](int k) { return l1 + static_cast<double>(static_cast<float>(k) * fs); };
    const double hn = s.z[static_cast<std::size_t>(n)];
    // S is where the underside meets the bottom of the lower landing, at -t. With l1 600, y(n)
    // 3000, the line at 1675 there and t 100, it falls 1775, so S lies at 3000 - 1775 / 0.75 =
    // 633.3, a little past the landing's edge.
    const auto S = Cross({y(n), hn - s.waist}, {s.cosA, s.sinA}, {0, -t}, {1, 0});
    if (S) {
        Outline outline(o, direction);
        outline.Add(l1, 0);
        outline.Add(0, 0);
        outline.Add(0, -t);
        outline.Add(S->x, S->y);
        outline.Add(y(n), hn - s.waist);
        AddStepsTopDown(n, y, s.z, [&](double yy, double z) { outline.Add(yy, z); });
        outline.Draw(render);
    }
    DrawLandingDimension(render, 0x1000011, o, {o.x + d * l1, o.y}, 50.0, textHeight);
}

void MirvaleData_TbD::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& o, int textHeight,
                                  int direction) const {
    Slope s;
    if (!ProfileSlopeOf(render, colour, *this, true, s)) return;
    const int n = stepCount;
    const double l1 = lowerLandingLength, l2 = upperLandingLength, L = length, H = height, t = thickness;
    const double d = direction;
    const float fs = static_cast<float>(s.tread);
    // Unlike the type above, the landing is added in single precision too; DTbShape::Y does the
    // same sum, so section and solid place their risers alike.
    auto x = [&](int k) { return static_cast<double>(static_cast<float>(l1) + static_cast<float>(k) * fs); };
    const double ym = l1 + L;
    const double ye = static_cast<double>(lowerLandingLength + upperLandingLength) + L;
    const double hn = s.z[static_cast<std::size_t>(n)];
    const Point2d soffit{ym, hn - s.waist};
    const auto S1 = Cross(soffit, {s.cosA, s.sinA}, {0, -t}, {1, 0});
    const auto S2 = Cross(soffit, {s.cosA, s.sinA}, {ye, H - t}, {-1, 0});
    // The underside needs both kinks, so with either one missing the whole outline is left out,
    // though both landing dimensions still follow.
    if (S1 && S2) {
        Outline outline(o, direction);
        outline.Add(ye, H);
        outline.Add(ye, H - t);
        outline.Add(S2->x, H - t);
        outline.Add(S1->x, S1->y);
        outline.Add(0, S1->y);
        outline.Add(0, 0);
        for (int k = 0; k <= n; ++k) {
            // Each pass adds the foot and the head of one riser. The heights end at index n, so
            // the last riser takes its head from H, level with the outline's first point. Ten
            // treads thus give 11 risers and 22 points.
            const double next = k == n ? H : s.z[static_cast<std::size_t>(k + 1)];
            outline.Add(x(k), s.z[static_cast<std::size_t>(k)]);
            outline.Add(x(k), next);
        }
        outline.Draw(render);
    }
    DrawLandingDimension(render, 0x1000012, o, {o.x + d * l1, o.y}, 50.0, textHeight);
    const Point2d a{o.x + d * (L + l1), o.y + H - t};
    // Each landing has a tag of its own, here 0x1000012 for the lower and 0x1000013 for the upper;
    // a shared tag would leave the two indistinguishable by it.
    DrawLandingDimension(render, 0x1000013, a, {a.x + d * l2, a.y}, -200.0, textHeight);
}

} // namespace mirvale
