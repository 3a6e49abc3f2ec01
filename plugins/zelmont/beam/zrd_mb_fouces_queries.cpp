// The member's answers to the property protocol: elevations, boxes, outlines, the floor's
// grades, and the edit requests of the module's commands.
#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_requests.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace zelmont {

namespace {

// Each key also fixes the type GetProperty casts out to. Commands pass the same numbers as
// literals, for example 4003 and 4004 in BreakBeamJig and 2 and 4006 in ConnectBeamJig, so a value
// changed here has to change there as well.
enum QueryKey : int {
    kElevationRange = 1,
    kPlanBox = 2,
    kBox3d = 3,
    kOutlines = 4,
    kSpanRange = 16,
    kSeismicGrade = 1001,
    kConcreteGrade = 1002,
    kToggleArc = 4000,
    kAlignEdge = 4001,
    kExtendEnds = 4002,
    kCentrelines = 4003,
    kBreak = 4004,
    kConnect = 4005,
    kSpanOutlines = 4006,
};

// What a caller passes with kSpanRange: span is read as input, top and bottom are written as the
// answer.
struct SpanRange {
    std::int32_t span;
    std::int32_t top;
    std::int32_t bottom;
};

} // namespace

// Widens outwards from index to the inclusive range of spans that lie in one straight line. An
// index out of range comes back unchanged as both ends. With four spans and a bend only between 0
// and 1, index 2 gives 1 and 3, and index 0 gives 0 and 0.
void ZrdMBFouces::StraightRun(int index, int* first, int* last) const {
    *first = *last = index;
    const int count = SpanCount();
    if (index < 0 || index >= count) return;
    // Joined end to end as the spans' chains join them, straight and along one direction.
    auto runsOn = [this](int a) {
        const BeamFormSpan& s = spans[static_cast<std::size_t>(a)];
        const BeamFormSpan& t = spans[static_cast<std::size_t>(a + 1)];
        // The distance is squared, so ends up to about 2.24 units apart still count as joined.
        if (s.bulge != 0.0f || t.bulge != 0.0f || (t.start - s.end).LengthSquared() > 5.0) return false;
        if (!s.ContinuesInto(t)) return false;
        const sys::Point2d u = s.end - s.start, v = t.end - t.start;
        const double lu = u.Length(), lv = v.Length();
        // The cross product equals lu * lv * sin(angle), so the limit holds the sine to 0.001,
        // about 0.06 degrees, whatever the lengths. The positive dot product turns away a span
        // that doubles back. Only neighbours are compared, not each span with the one at index.
        return lu > 0 && lv > 0 && u.Dot(v) > 0 && std::fabs(u.Cross(v)) <= 1e-3 * lu * lv;
    };
    while (*first > 0 && runsOn(*first - 1))
        --*first;
    while (*last + 1 < count && runsOn(*last))
        ++*last;
}

// Answers by key through one untyped pointer, which carries input, output or both depending on the
// branch. False means a null pointer, an unknown key or a span index out of range; an edit key
// returns true whether or not the member changed.
bool ZrdMBFouces::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    // The spans' back pointers are a cache of this object's address; the edit keys are the
    // commands' way to change the member through the property protocol.
    ZrdMBFouces* self = const_cast<ZrdMBFouces*>(this);
    // Has to come before the switch, because nearly all branches go on to call the spans or edit
    // them.
    self->AdoptSpans();
    switch (key) {
    case kElevationRange: {
        // The limits start reversed so that the first span replaces both; a member without spans
        // keeps them reversed, top below bottom. The wide type lets the floor base be added
        // without overflow.
        long long top = -INT32_MAX;
        long long bottom = INT32_MAX;
        for (const BeamFormSpan& span : spans) {
            const SpanElevations v = span.Elevations();
            top = std::max<long long>({top, v.topStart, v.topEnd});
            bottom = std::min<long long>({bottom, v.bottomStart, v.bottomEnd});
        }
        const long long base = FloorBase();
        auto* range = static_cast<std::int32_t*>(out);
        // The order is top, then bottom. A top of 2147483000 on a base of 3000 makes 2147486000
        // and is stored as 2147483647 instead of wrapping to a negative number.
        range[0] = static_cast<std::int32_t>(std::clamp<long long>(top + base, INT32_MIN, INT32_MAX));
        range[1] = static_cast<std::int32_t>(std::clamp<long long>(bottom + base, INT32_MIN, INT32_MAX));
        return true;
    }
    case kPlanBox: {
        // The caller's box is extended, not reset, so whatever it already covers stays in the
        // result.
        auto* box = static_cast<sys::Bound2d*>(out);
        std::vector<sys::Point2d> outline;
        for (const BeamFormSpan& span : spans) {
            span.Outline(&outline);
            box->ExtendBox(sys::Bound2d(outline.data(), static_cast<int>(outline.size())));
        }
        return true;
    }
    case kBox3d: {
        auto* box = static_cast<sys::Bound3d*>(out);
        std::vector<sys::Point2d> outline;
        for (const BeamFormSpan& span : spans) {
            span.Outline(&outline);
            const sys::Bound2d plan(outline.data(), static_cast<int>(outline.size()));
            const SpanElevations v = span.Elevations();
            // The lowest bottom and the highest top are taken, so a sloping span is enclosed over
            // its whole length. Unlike kElevationRange, the heights here do not include FloorBase.
            box->Extend({plan.min.x, plan.min.y, static_cast<double>(std::min(v.bottomStart, v.bottomEnd))});
            box->Extend({plan.max.x, plan.max.y, static_cast<double>(std::max(v.topStart, v.topEnd))});
        }
        return true;
    }
    case kOutlines: {
        auto* list = static_cast<BulgePolygonList*>(out);
        for (const BeamFormSpan& span : spans) {
            std::vector<sys::PolyVertex> polygon;
            span.BulgeOutline(&polygon);
            list->push_back(std::move(polygon));
        }
        return true;
    }
    case kSpanRange: {
        auto* range = static_cast<SpanRange*>(out);
        // The index is checked before anything is written, so on false top and bottom keep the
        // caller's values. The answer leaves out the floor base, as kBox3d does.
        if (range->span < 0 || range->span >= SpanCount()) return false;
        const SpanElevations v = spans[static_cast<std::size_t>(range->span)].Elevations();
        range->top = std::max(v.topStart, v.topEnd);
        range->bottom = std::min(v.bottomStart, v.bottomEnd);
        return true;
    }
    case kSeismicGrade:
        *static_cast<int*>(out) = FloorSeismicGradeOf(BlockId());
        return true;
    case kConcreteGrade:
        *static_cast<int*>(out) = ConcreteGrade();
        return true;
    case kCentrelines: {
        auto* list = static_cast<std::vector<SpanCentreline>*>(out);
        for (const BeamFormSpan& span : spans) {
            SpanCentreline entry;
            // The width loses its fraction here, and BreakBeamJig measures its sideways tolerance
            // from this whole number.
            entry.width = static_cast<std::int32_t>(span.Width());
            span.Centreline(&entry.points);
            list->push_back(std::move(entry));
        }
        return true;
    }
    case kSpanOutlines: {
        auto* list = static_cast<std::vector<std::vector<sys::Point2d>>*>(out);
        // One outline is appended per span, in span order. ConnectBeamJig::FindSpanAt takes the
        // position in the list as the span index, so no span may be skipped.
        for (const BeamFormSpan& span : spans) {
            std::vector<sys::Point2d> outline;
            span.Outline(&outline);
            list->push_back(std::move(outline));
        }
        return true;
    }
    case kToggleArc:
        self->ToggleSpanArc(*static_cast<const sys::Point2d*>(out));
        return true;
    case kAlignEdge: {
        const auto* p = static_cast<const sys::Point3d*>(out);
        // out points to four consecutive points, of which only x and y are used.
        self->AlignEdge({p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y});
        // The neighbours are cleared before Rebuild, the same order ConnectBeamJig::Connect keeps,
        // so that none gathered before the edge moved are left when the member is rebuilt.
        ClearBeamFormNeighbours();
        self->Rebuild(true);
        return true;
    }
    case kExtendEnds:
        self->ExtendEnds(*static_cast<const std::vector<ZrdMBFouces*>*>(out));
        return true;
    case kBreak:
        self->Break(static_cast<BeamFormBreakRequest*>(out));
        return true;
    case kConnect: {
        auto* request = static_cast<BeamFormConnectRequest*>(out);
        // Zeroed first, so a value left over from an earlier use of the request cannot pass for
        // the outcome of this one. The result that Connect returns is not handed on here.
        request->joined = 0;
        self->Connect(request);
        return true;
    }
    default:
        return false;
    }
}

} // namespace zelmont
