// QueryBeamSpan: the effective values of a span, falling back to the beam's concentrated
// notation (and for stirrups to the module's stirrup table) where the span has none.
#include "plugins/korvath/beam/span_query.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/beam/span_query_shapes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/notation/diagonal_bar_spec.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

namespace {

using notation::BeamSection;

// The beam overwrites the whole out record with its own value.
bool AskBeam(const ZrdFoucs* beam, int item, void* out)
{
    // Without a beam the answer is false and the record keeps what the caller put there. Most
    // callers ignore the result and rely on that.
    return beam != nullptr && beam->GetProperty(item, out);
}

std::uint64_t FloorOf(const ZrdFoucs* beam) { return beam != nullptr ? beam->BlockId() : 0; }

// Item 1.
bool TopBottom(const BeamSpanModel& span, const ZrdFoucs* beam, SpanTopBottom* out)
{
    if (beam == nullptr) return false;
    // INT_MAX means the note gives no elevation, so the beam's top holds. Any other value is an
    // offset from the floor's top: -50 on a floor top of 3000 gives 2950, and a section 600 high
    // then has its bottom at 2350.
    const int offset = span.topNote.GetElevation();
    const int top = offset == INT_MAX ? beam->TopElevation() : AddLevels(offset, FloorTopElevation(FloorOf(beam)));
    out->top = top;
    out->bottom = AddLevels(top, -SpanSectionInForce(span, beam).MaxHeight());
    return true;
}

// Item 16.
bool Top(const BeamSpanModel& span, const ZrdFoucs* beam, std::int32_t* out)
{
    if (beam != nullptr && beam->shapeMode == 2) {
        // With an empty top line the answer is still true but nothing is written, so the caller's
        // value stands.
        if (span.topProfile.empty()) return true;
        // Starting near INT_MIN instead of 0 lets a line that lies wholly below zero report its
        // own highest point.
        double high = INT_MIN + 1.0;
        for (const sys::Point3d& p : span.topProfile) high = std::max(high, p.z);
        *out = sys::TruncToInt(high);
        return true;
    }
    return span_query::OwnOrBeamTop(span, beam, out);
}

// Item 103.
void Stirrups(const BeamSpanModel& span, const ZrdFoucs* beam, StirrupSpec* out)
{
    *out = span.bottomNote.Stirrups;
    // Each source is asked only while the spec is still empty: the span's note, then the beam,
    // then the table.
    if (out->IsEmpty()) AskBeam(beam, kSpanStirrups, out);
    // A coupling beam is left without stirrups rather than given the table's, and without a beam
    // there is no kind to look up.
    if (out->IsEmpty() && beam != nullptr && !beam->IsCouplingBeam()) {
        const BeamSection section = SpanSectionInForce(span, beam);
        ModuleBeamSettings().LookupStirrups(beam->Kind(), section.width, section.height, out);
    }
}

// Item 107: a span haunch may give only its size and take the bars from the beam's haunch;
// a haunch that ends up without bars is no haunch.
void Haunch(const BeamSpanModel& span, const ZrdFoucs* beam, notation::HaunchSpec* out)
{
    notation::HaunchSpec beamHaunch;
    // Cleared first because AskBeam may leave the record unwritten, and the IsEmpty test below
    // must then see an empty haunch.
    beamHaunch.Clear();
    AskBeam(beam, kSpanHaunch, &beamHaunch);
    *out = span.bottomNote.Haunch;
    if (!beamHaunch.IsEmpty()) {
        if (out->IsEmpty()) *out = beamHaunch;
        // The two bar groups are filled separately: a span haunch with its own bars but no spacing
        // bars keeps the former and takes only the latter from the beam.
        if (out->bars.spec.IsEmpty()) out->bars = beamHaunch.bars;
        if (out->spacingBars.spec.IsEmpty()) out->spacingBars = beamHaunch.spacingBars;
    }
    // The main bars alone decide; a haunch left with only spacing bars is cleared as well.
    if (out->bars.spec.IsEmpty()) out->Clear();
}

void Text(const notation::beamyuanwei& note, const ZrdFoucs* beam, int item, std::wstring* out)
{
    *out = note.Text();
    // The texts are never merged: a span note with any text hides the beam's completely.
    if (out->empty()) AskBeam(beam, item, out);
}

// Where along a segment a plan point lies: 0 at its start, 1 at its end, 2 between.
int PlaceOnSegment(double t, double length)
{
    // The start is tested first, so on a segment shorter than 10 a point within 5 of both ends
    // counts as the start. On a length of 4000, t = 3 gives 0, t = 3996 gives 1 and t = 2000 gives
    // 2.
    if (t < 5) return 0;
    if (t > length - 5) return 1;
    return 2;
}

// The top line's height above a plan point: the plane through the first top-line segment
// the point falls on that holds the segment's horizontal perpendicular.
bool TopLineHeightAt(const std::vector<sys::Point3d>& topLine, const sys::Point3d& point, double* z)
{
    for (std::size_t i = 1; i < topLine.size(); ++i) {
        const sys::Point3d& a = topLine[i - 1];
        const sys::Point3d& b = topLine[i];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // Skips segments with no length in plan, which would divide by zero below; written as a
        // negation, the test also skips NaN.
        if (!(length > 1e-9)) continue;
        const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / length;
        // Only the position along the segment counts, not the distance beside it. Up to 3 past
        // either end the slope is simply continued. From z 3000 to 3200 over 4000, t = 1000 gives
        // 3050.
        if (t > -3 && t < length + 3) {
            *z = a.z + (b.z - a.z) * (t / length);
            return true;
        }
    }
    return false;
}

// Item 117.
bool PointLevels(const BeamSpanModel& span, const ZrdFoucs* beam, SpanPointLevels* out)
{
    if (beam == nullptr) return false;
    const BeamSection section = SpanSectionInForce(span, beam);
    // A reference into the caller's record: x and y are read from it, and z is either read or
    // overwritten, depending on whether the span has a top line.
    sys::Point3d& point = out->point;
    int place = -1;
    // The loop ends at the first segment that holds the point, so at a joint the earlier segment
    // wins. A place still at -1 afterwards means the point is beside the span.
    for (std::size_t i = 1; i < span.centreLine.size() && place < 0; ++i) {
        const sys::Point2d& a = span.centreLine[i - 1].point;
        const sys::Point2d& b = span.centreLine[i].point;
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        if (!(length > 1e-9)) continue;
        const double ux = dx / length;
        const double uy = dy / length;
        const double t = (point.x - a.x) * ux + (point.y - a.y) * uy;
        // The full width, not half of it: a point a little beside the body still counts.
        const double lateral = std::fabs((point.x - a.x) * -uy + (point.y - a.y) * ux);
        if (t > -3 && t < length + 3 && lateral < section.width) place = PlaceOnSegment(t, length);
    }
    if (place < 0) return false;
    // Without a top line the levels come from the note or the beam, and the point's z decides the
    // answer: it has to be above the bottom. Its height over the top is not tested.
    if (span.topProfile.empty()) {
        SpanTopBottom levels;
        TopBottom(span, beam, &levels);
        out->top = levels.top;
        out->bottom = levels.bottom;
        return point.z > levels.bottom;
    }
    double z = 0;
    if (place == 0)
        z = span.topProfile.front().z;
    else if (place == 1)
        z = span.topProfile.back().z;
    else if (!TopLineHeightAt(span.topProfile, point, &z))
        return false;
    // The height is made whole once, so the point and the reported levels start from the same
    // number. The point keeps it as the top line gives it, while the reported top is converted
    // with the beam's floor.
    const int height = sys::TruncToInt(z);
    point.z = height;
    out->top = AbsoluteElevation(height, FloorOf(beam));
    out->bottom = AddLevels(out->top, -section.MaxHeight());
    // The point has been put on the top line, so it lies on the span.
    return true;
}

} // namespace

namespace span_query {

// Here the note's offset counts from FloorElevation, whereas TopBottom uses FloorTopElevation; the
// two must not be swapped. Without an offset the beam's answer is passed on, including a false
// that leaves `top` unwritten.
bool OwnOrBeamTop(const BeamSpanModel& span, const ZrdFoucs* beam, int* top)
{
    const int offset = span.topNote.GetElevation();
    if (offset == INT_MAX) return AskBeam(beam, kSpanTop, top);
    *top = AddLevels(offset, FloorElevation(FloorOf(beam)));
    return true;
}

} // namespace span_query

BeamSection SpanSectionInForce(const BeamSpanModel& span, const ZrdFoucs* beam)
{
    BeamSection section = span.bottomNote.Section;
    // The beam's section replaces an empty one as a whole, so width and height never come from
    // different sources. With no beam the empty section is returned.
    if (beam != nullptr && section.IsEmpty()) AskBeam(beam, kSpanSection, &section);
    return section;
}

// The item fixes the type behind `out`, and the casts do not check it: a record of another type
// would be written over as if it were the right one.
bool QueryBeamSpan(BeamSpanModel& span, int item, const ZrdFoucs* beam, void* out)
{
    if (out == nullptr) return false;
    switch (item) {
    case kSpanTopBottom: return TopBottom(span, beam, static_cast<SpanTopBottom*>(out));
    case kSpanPlanBox:
    case kSpanPlanBoxAlso: span_query::ExtendPlanBox(span, beam, static_cast<sys::Bound2d*>(out)); return true;
    case kSpanSolidBox: span_query::ExtendSolidBox(span, beam, static_cast<sys::Bound3d*>(out)); return true;
    case kSpanOutlinePolygon: span_query::AppendOutlinePolygon(span, beam, static_cast<SpanPolygonList*>(out)); return true;
    case kSpanOutlinePoints: span_query::AppendOutlinePoints(span, beam, static_cast<SpanPolyline*>(out)); return true;
    case kSpanProbe: return span_query::Probe(span, beam, static_cast<SpanProbe*>(out));
    case kSpanTop: return Top(span, beam, static_cast<std::int32_t*>(out));
    case kSpanSection: *static_cast<BeamSection*>(out) = SpanSectionInForce(span, beam); return true;
    case kSpanSideBars: {
        auto* bars = static_cast<SideBarSpec*>(out);
        *bars = span.bottomNote.SideBars;
        // A diameter of 0 marks side bars as not given. The answer is true even if the beam has
        // none either, so the caller has to look into the record; the tie and diagonal bars below
        // work alike.
        if (bars->spec.DiameterMm() == 0) AskBeam(beam, item, out);
        return true;
    }
    case kSpanStirrups: Stirrups(span, beam, static_cast<StirrupSpec*>(out)); return true;
    case kSpanTieBars: {
        auto* tie = static_cast<notation::TieBarSpec*>(out);
        *tie = span.bottomNote.Tie;
        if (tie->spec.IsEmpty()) AskBeam(beam, item, out);
        return true;
    }
    case kSpanDiagonalBars1:
    case kSpanDiagonalBars2: {
        // The same item number goes on to the beam, so each of the two kinds falls back to its own
        // counterpart.
        auto* bars = static_cast<notation::DiagonalBarSpec*>(out);
        *bars = item == kSpanDiagonalBars1 ? span.bottomNote.Diagonal : span.bottomNote.Bent;
        if (bars->bars.spec.IsEmpty()) AskBeam(beam, item, out);
        return true;
    }
    case kSpanHaunch: Haunch(span, beam, static_cast<notation::HaunchSpec*>(out)); return true;
    case kSpanTopText: Text(span.topNote, beam, item, static_cast<std::wstring*>(out)); return true;
    case kSpanBottomText: Text(span.bottomNote, beam, item, static_cast<std::wstring*>(out)); return true;
    case kSpanPointLevels: return PointLevels(span, beam, static_cast<SpanPointLevels*>(out));
    case kSpanFirstBulge:
        // front() needs a vertex. The value describes the first segment only, and 0 means that it
        // is straight.
        if (span.centreLine.empty()) return false;
        *static_cast<double*>(out) = span.centreLine.front().bulge;
        return true;
    case kSpanAnnotationPoint: return span_query::AnnotationPoint(span, beam, static_cast<sys::Point2d*>(out));
    // An unknown item leaves the record untouched.
    default: return false;
    }
}

} // namespace korvath
