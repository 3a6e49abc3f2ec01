/*
 * Breaks one beam or formwork member, either between two picks on the same span or at the support
 * gap between two spans. Pick stores the two picks in turn and splits at a support at once, while
 * a break between picks waits for ApplyBreak. Both kinds of member share the hit answers and the
 * stored picks; a ZrdFoucs is edited here, whereas a formwork member receives a request and
 * carries it out itself. Each change opens its own transaction and fetches the member again by id
 * for writing, as the pointer and outlines kept by the jig serve only for hit tests and distances.
 */
#include "plugins/korvath/commands/edit/break_beam_jig.h"

#include <cmath>
#include <utility>

#include "plugins/korvath/beam/beam_location_distance.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

// Times the width, this reaches just past the face: 156 mm from the centre line for a width of
// 300.
constexpr double kSideTolerance = 0.52;
// In square mm: outlines whose ends are up to about 3.16 mm apart have no support between them.
constexpr double kShortGapSquared = 10.0;

sys::Point2d BreakBeamJigPerp(const sys::Point2d& v) { return {-v.y, v.x}; }

void DrawOpenLine(sys::WorldDraw* draw, std::initializer_list<sys::Point2d> points)
{
    const std::vector<sys::Point2d> list(points);
    draw->DrawPolyline(list.data(), static_cast<int>(list.size()), 5.0, false);
}

} // namespace

// The class decides which source HitTest reads. With a null object neither the beam nor the
// outlines are filled, so every hit test misses.
BreakBeamJig::BreakBeamJig(std::uint64_t id, sys::HandledObject* object) : beamId(id)
{
    isFoucs = IsClass(object, kBeamClass);
    if (isFoucs) {
        beam = static_cast<ZrdFoucs*>(object);
    } else if (object != nullptr) {
        object->GetProperty(kFormworkOutlines, &outlines);
    }
}

// Tests each outline's segments, then the gap between it and the outline before. With outlines
// from (0,0) to (3000,0) and from (3500,0) to (6000,0), 300 wide, a pick at (3200,50) misses both,
// lies 200 into the gap, and is answered as kAtGap with span 0 and the point moved to (3200,0).
// The point, direction and hit are written only on a hit.
int BreakBeamJig::HitFormworkBeam(const std::vector<FormworkOutline>& outlines, sys::Point2d& point,
                                  sys::Point2d* direction, SpanHit* hit)
{
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const FormworkOutline& outline = outlines[i];
        for (std::size_t j = 1; j < outline.points.size(); ++j) {
            const sys::Point2d a = outline.points[j - 1];
            const sys::Point2d along = outline.points[j].Subtract(a);
            const double length = along.Length();
            if (length == 0.0) continue;
            const sys::Point2d u = along.Normalized();
            const sys::Point2d offset = point.Subtract(a);
            // Measured from the start of this segment, not of the outline, which is why the hit
            // also carries the segment's index.
            const double c = offset.Dot(u);
            // The start is excluded and the end included, so a pick exactly on a shared vertex
            // belongs to the earlier segment.
            if (c <= 0.0 || c > length) continue;
            if (std::abs(offset.Dot(BreakBeamJigPerp(u))) > kSideTolerance * outline.width) continue;
            *hit = SpanHit{static_cast<int>(i), c, outline.width, static_cast<int>(j)};
            *direction = u;
            point = a.Add(u.Multiply(c));
            return kOnSpan;
        }
        // A gap needs an outline on both sides, each with points; back() and front() below rely on
        // it.
        if (i == 0 || outlines[i - 1].points.empty() || outline.points.empty()) continue;
        const sys::Point2d g = outlines[i - 1].points.back();
        const sys::Point2d gap = outline.points.front().Subtract(g);
        if (gap.LengthSquared() <= kShortGapSquared) continue;
        const double length = gap.Length();
        const sys::Point2d d = gap.Normalized();
        const sys::Point2d offset = point.Subtract(g);
        const double c = offset.Dot(d);
        // Only inside the gap itself: a point beside an earlier outline, or far off to the
        // side, is no support pick.
        const bool inGap = c > 0.0 && std::abs(offset.Dot(BreakBeamJigPerp(d))) <= kSideTolerance * outline.width;
        if (length > 1.0 && c < length - 1.0 && inGap) {
            *hit = SpanHit{static_cast<int>(i - 1), c, outline.width, 1};
            *direction = d;
            point = g.Add(d.Multiply(c));
            return kAtGap;
        }
    }
    return kMissed;
}

int BreakBeamJig::HitTest(sys::Point2d& point, sys::Point2d* direction, SpanHit* hit) const
{
    if (isFoucs) return beam != nullptr ? beam->LocatePoint(&point, direction, hit, false) : kMissed;
    return HitFormworkBeam(outlines, point, direction, hit);
}

// Stores the pick as moved onto the centre line, not as clicked. Every pick takes a turn, a missed
// one too, so firstTaken is 1 exactly while the next pick will be stored as the end.
int BreakBeamJig::Pick(const sys::Point2d& point, sys::Database& database)
{
    sys::Point2d p = point;
    sys::Point2d direction;
    SpanHit hit;
    const int answer = HitTest(p, &direction, &hit);
    // A pick that hits no span names no span, so no break can pair it with another.
    if (answer == kMissed) hit.span = -1;
    if (firstTaken == 0) {
        startPoint = p;
        startHit = hit;
        firstTaken = 1;
    } else {
        endPoint = p;
        endHit = hit;
        firstTaken = 0;
    }
    if (answer == kAtGap) SplitAtSupport(hit.span, database);
    return answer;
}

// Two picks may lie on different segments of a bent span, so for a beam the distance is taken from
// the span's start; only then can the two be ordered.
double BreakBeamJig::PositionOf(const SpanHit& hit) const
{
    if (!isFoucs || beam == nullptr) return hit.along;
    const BeamSpanModel* span = beam->GetSpan(hit.span);
    return span != nullptr ? DistanceFromSpanStart(*span, hit) : hit.along;
}

void BreakBeamJig::ApplyBreak(sys::Database& database)
{
    // Both picks must name the same span. The -1 of a missed pick stops here too, even when both
    // missed.
    if (startHit.span < 0 || startHit.span != endHit.span) return;
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    sys::Transaction& transaction = *scope.Get();
    if (isFoucs) {
        ZrdFoucs* writable = AsBeam(transaction.GetObject(beamId, true));
        if (writable != nullptr) {
            // The gap runs from the nearer pick to the farther one, whichever came first.
            SpanHit cut = PositionOf(endHit) < PositionOf(startHit) ? endHit : startHit;
            // The hit's width was the beam's; here it becomes the length to cut out. Picks 1000
            // and 1400 along a straight span give a cut at 1000 that is 400 wide, in either
            // picking order.
            cut.width = static_cast<int>(startPoint.Subtract(endPoint).Length());
            DropCitations(*writable, transaction, false);
            writable->SplitSpanAt(cut);
            // DropCitations clears the rebar only of a beam that cites another, so this call
            // covers the beam that cites none.
            ClearBeamRebar(*writable, &transaction);
            // Otherwise both parts stay spans of the same beam. A break of the beam moves spans
            // into a new one, added to the floor only if it received any.
            if (breakBeam == 1) {
                ZrdFoucs tail;
                ZrdFoucs::MoveSpansToBeam(writable, &tail, cut.span);
                if (tail.SpanCount() > 0) AppendEntityToFloor(&tail, &transaction);
            }
        }
    } else if (sys::HandledObject* member = transaction.GetObject(beamId, true)) {
        FormworkBreakRequest request;
        request.transaction = &transaction;
        request.span = startHit.span;
        request.kind = breakBeam == 1 ? kBreakBeamBetween : kBreakSpanBetween;
        // The points go over in picking order, unlike the beam's cut above, which is sorted first.
        request.start = startPoint;
        request.end = endPoint;
        member->GetProperty(kFormworkBreak, &request);
    }
    scope.Commit();
}

// Needs no second pick and, unlike ApplyBreak, ignores breakBeam: a split at a support always
// divides the member. For formwork, k is the outline before the gap.
void BreakBeamJig::SplitAtSupport(int k, sys::Database& database)
{
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    sys::Transaction& transaction = *scope.Get();
    if (isFoucs) {
        if (ZrdFoucs* writable = AsBeam(transaction.GetObject(beamId, true))) {
            DropCitations(*writable, transaction, false);
            ZrdFoucs tail;
            ZrdFoucs::MoveSpansToBeam(writable, &tail, k - 1);
            if (tail.SpanCount() > 0) AppendEntityToFloor(&tail, &transaction);
            ClearBeamRebar(*writable, &transaction);
        }
    } else if (sys::HandledObject* member = transaction.GetObject(beamId, true)) {
        FormworkBreakRequest request;
        request.transaction = &transaction;
        request.span = k;
        request.kind = kBreakBeamAtSupport;
        member->GetProperty(kFormworkBreak, &request);
    }
    scope.Commit();
}

// Runs the hit test on a local copy of the cursor, so moving the mouse never alters the stored
// picks. A miss draws nothing.
void BreakBeamJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw)
{
    if (draw == nullptr) return;
    sys::Point2d p(cursor.point.x, cursor.point.y);
    sys::Point2d d;
    SpanHit hit;
    const int answer = HitTest(p, &d, &hit);
    const double width = answer == kMissed ? 0.0 : hit.width;
    if (answer == kMissed) d = sys::Point2d();
    const sys::Point2d b = BreakBeamJigPerp(d).Multiply(width * 0.5);
    draw->SetColor(0, 255, 0);
    if (answer == kOnSpan) {
        draw->DrawText(p.ToPoint3d(), breakBeam == 0 ? L"打断跨" : L"打断梁", 100.0f, 0.0f, 0, 0.7f);
        // With the first pick taken, shows the stretch between it and the cursor, with a line
        // across the beam's width at each end.
        if (firstTaken == 1) {
            draw->DrawLine2d(startPoint, p);
            draw->DrawLine2d(startPoint.Add(b), startPoint.Subtract(b));
            draw->DrawLine2d(p.Add(b), p.Subtract(b));
        }
    } else if (answer == kAtGap) {
        // Two arrows pointing away from each other along the span. On each side a line across the
        // beam stands 10 from the point, and the arrow runs from it to a tip at 50, its head 20
        // wide to either side.
        const sys::Point2d n = BreakBeamJigPerp(d).Multiply(20.0);
        const auto at = [&](double k) { return p.Add(d.Multiply(k)); };
        DrawOpenLine(draw, {at(10).Add(b), at(10).Subtract(b)});
        DrawOpenLine(draw, {at(10), at(49)});
        DrawOpenLine(draw, {at(40).Add(n), at(50), at(40).Subtract(n)});
        DrawOpenLine(draw, {at(-10).Add(b), at(-10).Subtract(b)});
        DrawOpenLine(draw, {at(-10), at(-49)});
        DrawOpenLine(draw, {at(-40).Add(n), at(-50), at(-40).Subtract(n)});
    }
}

} // namespace korvath
