// Grips of the beam and their drags, adding a grip, and transforming the beam: the spans
// handle their own grips; the beam places its concentrated annotation itself.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {

namespace {

constexpr double kMinLeader = 100.0;
// Annotation positions beyond the first span's start and the last span's end.
constexpr std::uint8_t kBeforeStart = 0;
constexpr std::uint8_t kBeyondEnd = 200;

// Where the annotation dropped at p falls on a span: the segment, the foot point, the
// distance along the span (negative before its start, beyond its length after its end),
// the span's length and the side (1 right of the segment's direction).
struct SpanDrop {
    sys::Point2d foot;
    double along = 0.0;
    double length = 0.0;
    int side = 0;
};

bool DropOnSpan(const BeamSpanModel& span, const sys::Point2d& p, bool first, bool last, SpanDrop* out)
{
    std::vector<sys::Point2d> s;
    span.CollectEdgePoints(s, true);
    const std::size_t n = s.size();
    if (n < 2) return false;
    const sys::Point2d chord = s[n - 1].Subtract(s[0]);
    const double chordLength = chord.Length();
    if (!(chordLength > 0.0)) return false;
    // Only the beam's own ends take a drop beyond them.
    const double projection = p.Subtract(s[0]).Dot(chord.Multiply(1.0 / chordLength));
    if ((projection < 0.0 && !first) || (projection > chordLength && !last)) return false;

    double length = 0.0;
    for (std::size_t k = 1; k < n; ++k) length += s[k].Subtract(s[k - 1]).Length();
    if (!(length > 0.0)) return false;

    // The first segment whose stretch the drop does not pass, else the last one.
    double before = 0.0;
    for (std::size_t k = 1; k < n; ++k) {
        const sys::Point2d step = s[k].Subtract(s[k - 1]);
        const double stepLength = step.Length();
        if (!(stepLength > 0.0)) continue;
        const sys::Point2d d = step.Multiply(1.0 / stepLength);
        const double t = p.Subtract(s[k - 1]).Dot(d);
        if (t <= stepLength || k + 1 == n) {
            out->foot = s[k - 1].Add(d.Multiply(t));
            out->along = before + t;
            out->length = length;
            out->side = p.Subtract(s[k - 1]).Dot(d.Perpendicular()) < 0.0 ? 1 : 0;
            return true;
        }
        before += stepLength;
    }
    return false;
}

} // namespace

void ZrdFoucs::GetGrips(sys::GripArray* grips)
{
    if (grips == nullptr) return;
    // A tag names spans up to 255; a grip beyond would move another span.
    for (int i = 0; i < SpanCount() && i <= span_keys::kSpanIndexMask; ++i)
        spans[static_cast<std::size_t>(i)].GetGrips(this, grips, i, i == annotationSpan);
}

void ZrdFoucs::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool /*snapped*/, bool commit)
{
    if (grip == nullptr || spans.empty() || IsLocked()) return;
    sys::Point3d at;
    grip->Position(at);
    const int tag = grip->Index();
    const sys::Point2d move(drag.offset.x, drag.offset.y);

    if ((tag & span_keys::kAnnotationGrip) == 0) {
        if ((tag & (span_keys::kVertexGrip | span_keys::kArcGrip)) == 0) return;
        const int s = span_keys::KeySpan(tag);
        if (s >= SpanCount()) return;
        spans[static_cast<std::size_t>(s)].MoveGrip(this, tag, PlanPoint(at), move, drag.pixelSize);
        return;
    }
    // The annotation only lands when the drag ends.
    if (!commit) return;
    const sys::Point2d p = PlanPoint(at).Add(move);
    const int last = SpanCount() - 1;
    for (int i = 0; i <= last && i <= 0xFF; ++i) {
        BeamSpanModel& span = spans[static_cast<std::size_t>(i)];
        SpanDrop drop;
        if (!DropOnSpan(span, p, i == 0, i == last, &drop)) continue;
        std::uint8_t position = 0;
        if (i == 0 && drop.along < 0.0) {
            position = static_cast<std::uint8_t>(kBeforeStart + drop.side);
        } else if (i == last && drop.along > drop.length) {
            position = static_cast<std::uint8_t>(kBeyondEnd + drop.side);
        } else if (drop.along < 0.0 || drop.along > drop.length) {
            continue;
        } else {
            // The percentage of the whole span up to the drop, which is where the span's
            // drawing measures the leader from.
            const int percent = std::clamp(static_cast<int>(drop.along / drop.length * 100.0), 0, 100);
            position = static_cast<std::uint8_t>((percent << 1) + drop.side);
            const double width = SpanSectionInForce(span, this).width;
            const double leader = p.Subtract(drop.foot).Length() - width * 0.5;
            leaderLength = static_cast<std::uint32_t>(std::max(kMinLeader, std::min(leader, 4.0e9)));
        }
        annotationSpan = static_cast<std::uint8_t>(i);
        annotationPosition = position;
        // The leader anchors of the old and the new span are stale.
        for (BeamSpanModel& each : spans) each.labelAnchors.clear();
        return;
    }
}

sys::Grip* ZrdFoucs::AddGrip(const sys::Point3d& point)
{
    const sys::Point2d p = PlanPoint(point);
    for (int i = 0; i < SpanCount(); ++i) {
        const int g = spans[static_cast<std::size_t>(i)].InsertVertexAt(p, this);
        if (g == -1) continue;
        // A tag holds vertex numbers up to 255; the vertex stays, without a grip to drag.
        if (g < 0 || g > 0xFF) return nullptr;
        // The command that asked takes the grip over.
        return std::make_unique<sys::Grip>(point, (g << 8) | span_keys::kVertexGrip | (i & span_keys::kSpanIndexMask))
            .release();
    }
    return nullptr;
}

void ZrdFoucs::TransformBy(const sys::Matrix44& matrix)
{
    // A mirror turns every arc the other way round.
    const bool mirrored = matrix.m[0][0] * matrix.m[1][1] - matrix.m[0][1] * matrix.m[1][0] < 0.0;
    for (BeamSpanModel& span : spans) {
        span.TransformBy(matrix);
        if (mirrored)
            for (sys::PolyVertex& v : span.centreLine) v.bulge = -v.bulge;
        // A kept top profile lies over the centre line in plan and goes with it.
        for (sys::Point3d& q : span.topProfile) {
            const sys::Point2d moved = matrix.TransformPoint2d(sys::Point2d(q.x, q.y));
            q.x = moved.x;
            q.y = moved.y;
        }
    }
}

} // namespace korvath
