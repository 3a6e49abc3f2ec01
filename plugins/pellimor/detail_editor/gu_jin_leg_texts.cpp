// A shaped-node drawing's bar texts: the length written along each straight leg, and the
// notation at the first longest leg, all turned so that they never stand upside down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

constexpr double kTextHeight = 12;
constexpr double kWidthFactor = 0.7;
constexpr int kCentredOnBaseLine = 1;
// The count form's mark in the second diameter.
constexpr int kCountFormMark = 56;

// Where a text along the leg from a to b stands: its midpoint, the leg's left normal, the
// text's angle, and the lift that keeps a text of a leg running leftwards on the same side.
struct LegPlace {
    sys::Point2d mid;
    sys::Point2d normal;
    double angle = 0;
    double lift = 0;
};

LegPlace PlaceOnLeg(const sys::Point2d& a, const sys::Point2d& b) {
    LegPlace place;
    place.mid = sys::Point2d::MidPoint(a, b);
    const sys::Point2d u = (b - a).Normalized();
    place.angle = u.Angle();
    if (u.x < 0) {
        place.angle = (-u).Angle();
        place.lift = 12;
    }
    place.normal = sys::Point2d(-u.y, u.x);
    return place;
}

void DrawAlong(sys::QuickDraw::IRender* r, std::uint64_t field, const std::wstring& text, const LegPlace& place,
               double offset) {
    const sys::Point2d at = place.mid + place.normal * offset;
    r->SetTextKey(static_cast<std::uint64_t>(field));
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kTextHeight, place.angle, kCentredOnBaseLine,
                kWidthFactor);
}

} // namespace

void GuJin_TuY::DrawLegTexts(sys::QuickDraw::IRender* r) {
    const std::vector<sys::PolyVertex>& path = Path();
    if (path.size() < 2) return;
    const std::vector<int> legs = LegLengths(true, path);
    const bool lineBar = Kind() == 1;
    const double turn = IsCounterClockwise(path) ? -10 : 0;
    for (std::size_t i = 0; i + 1 < path.size() && i < legs.size(); ++i) {
        // Arcs get no length.
        if (std::fabs(path[i].bulge) > 0.001) continue;
        const LegPlace place = PlaceOnLeg(path[i].point, path[i + 1].point);
        DrawAlong(r, kFirstLegField + i, std::to_wstring(legs[i]), place, lineBar ? place.lift + 5 : place.lift + turn);
    }
    if (legs.empty()) return;
    const std::size_t k = static_cast<std::size_t>(std::max_element(legs.begin(), legs.end()) - legs.begin());
    const sys::RebarAltDenseSpacingSpec& own = GetSpec();
    const bool countForm = ownerDrawing->mode == kAnchoredShapedNodeDetail || own.SecondSpec().DiameterInt() == kCountFormMark;
    wchar_t written[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    if (countForm) {
        sys::RebarCountSpec count;
        count.count = static_cast<std::uint16_t>(own.Spacing());
        count.SetSpec(own.Spec().grade, own.Spec().Diameter());
        count.Format(written, true);
    } else {
        EffectiveNotation(nullptr).Format(written, true);
    }
    const LegPlace place = PlaceOnLeg(path[k].point, path[k + 1].point);
    const double offset = lineBar ? -17 : (turn == -10 ? place.lift - 34 : place.lift + 22);
    DrawAlong(r, kShapedNotationField, written, place, offset);
    r->SetTextKey(0);
}

} // namespace pellimor
