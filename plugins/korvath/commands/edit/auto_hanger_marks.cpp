/*
 * Puts hanger marks on the selected beams wherever another beam of the current floor crosses them.
 * The floor's beams are gathered once into plain records of boxes and centre lines, then every
 * span of a selected beam is compared with them. Boxes reject distant beams and spans cheaply
 * before CrossingPosition does the exact geometry and gives a distance along the span.
 * AutoPlaceHangerMarks works inside the caller's transaction and commits it on both of its ways
 * out.
 */
#include "plugins/korvath/commands/edit/auto_hanger_marks.h"

#include <cmath>
#include <cstdint>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {

namespace {

// The cosine of about 29.5°. It is compared with an absolute value, so centre lines drawn in
// opposite directions count as parallel too.
constexpr double kAlongCos = 0.87;
constexpr double kBandMargin = 10.0;
// Slightly more than half the width, so the box reaches just past the beam's faces: 153 mm on each
// side for a width of 300.
constexpr double kBoxGrowth = 0.51;
constexpr int kMarkExtraWidth = 100;
// Positions up to this one are dropped. That covers CrossingPosition's 0 for no crossing as well
// as crossings right at the span's start.
constexpr int kSmallestPosition = 9;

sys::Point2d Perp(const sys::Point2d& v) { return {-v.y, v.x}; }

// A beam of the floor as the crossing search sees it: its spans' centre lines, widths and
// boxes, and the box of the whole beam.
struct CrossingBeam {
    std::uint64_t id = 0;
    std::vector<BeamSpanBox> spans;
    sys::Bound2d box;
};

// Collects the selected beams too, so the caller has to skip a beam's own entry. With no open
// document, or with layer 0 current, beams of every layer are taken; otherwise only those on the
// current layer. The list is empty when there is no database or floor.
std::vector<CrossingBeam> GatherFloorBeams(sys::Transaction& transaction)
{
    std::vector<CrossingBeam> beams;
    sys::Database* database = CommandDatabase();
    if (database == nullptr) return beams;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction.GetObject(database->CurrentFloorId(), false));
    if (floor == nullptr) return beams;
    sys::Document* document = sys::OpenDocument();
    const std::int64_t layer = document != nullptr ? document->CurrentLayer() : 0;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        ZrdFoucs* beam = AsBeam(transaction.GetObject(floor->EntityAt(i), false));
        if (beam == nullptr || (layer != 0 && beam->Layer() != layer)) continue;
        CrossingBeam entry;
        entry.id = beam->Handle();
        beam->GetProperty(kBeamSpanBoxes, &entry.spans);
        for (const BeamSpanBox& span : entry.spans) entry.box.ExtendBox(span.box);
        beams.push_back(std::move(entry));
    }
    return beams;
}

// An empty point list gives an empty box, returned without growing it; the caller tests for that
// and skips the span.
sys::Bound2d GrownBox(const std::vector<sys::Point2d>& points, double margin)
{
    sys::Bound2d box;
    for (const sys::Point2d& p : points) box.Extend(p);
    return box.IsEmpty() ? box : box.Inflate(margin, margin);
}

} // namespace

RebarSpecN DefaultHangerBarSpec() { return ModuleBeamSettings().hangerBars.spec; }

// Tries each segment of S against each of T and returns the first crossing accepted, in S's order.
// For S from (0,0) to (6000,0), 300 wide, and T from (2000,-1000) to (2000,1000), 250 wide, T's
// ends lie on both sides of S, S's ends on both sides of T, and the answer is 2000.
int CrossingPosition(const std::vector<sys::Point2d>& s, int w1, const std::vector<sys::Point2d>& t, int w2)
{
    double acc = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const sys::Point2d q = s[i - 1];
        const sys::Point2d r = s[i];
        const double length = r.Subtract(q).Length();
        // A segment without length has no direction to normalize and would add nothing to the
        // distance.
        if (length == 0.0) continue;
        const sys::Point2d u = r.Subtract(q).Normalized();
        const sys::Point2d v = Perp(u);
        for (std::size_t j = 1; j < t.size(); ++j) {
            const sys::Point2d c = t[j - 1];
            const sys::Point2d d = t[j];
            if (d.Subtract(c).LengthSquared() == 0.0) continue;
            const sys::Point2d along = d.Subtract(c).Normalized();
            if (std::abs(along.Dot(u)) > kAlongCos) continue;
            const double band = w1 + kBandMargin;
            const double sideC = c.Subtract(q).Dot(v);
            const double sideD = d.Subtract(q).Dot(v);
            // T is rejected only when both its ends lie beyond the band on the same side. A beam
            // that merely ends at S therefore still counts: with w1 300 the band is 310, and an
            // end at the face, 150 from the centre line, is inside it.
            if ((sideC < -band && sideD < -band) || (sideC > band && sideD > band)) continue;
            const double sideQ = q.Subtract(c).Dot(Perp(along));
            const double sideR = r.Subtract(c).Dot(Perp(along));
            // S's segment has to reach T's line. An end exactly on that line gives 0 and passes,
            // so a span that stops on the other beam's axis is kept.
            if ((sideQ > 0 && sideR > 0) || (sideQ < 0 && sideR < 0)) continue;
            const double position = c.Subtract(q).Dot(u);
            // Lets the crossing lie a little past the segment's end, by half of T's width less the
            // margin: about 115 mm for a width of 250. Adding 0.5 before the cast rounds a
            // positive distance to whole mm.
            if (position + 0.5 <= length + w2 * 0.5 - kBandMargin) return static_cast<int>(acc + position + 0.5);
        }
        // Carries the finished segment's length forward, so a crossing 500 into the second segment
        // after a first one of 3000 is reported as 3500.
        acc += length;
    }
    return 0;
}

void AutoPlaceHangerMarks(sys::Transaction& transaction, const sys::PromptEntitysResult& selection, int kind)
{
    const RebarSpecN bars = kind == 1 ? DefaultHangerBarSpec() : RebarSpecN{};
    // Leaves before any beam is touched, so the existing marks survive when there is no default
    // bar to place.
    if (kind == 1 && bars.spec.IsEmpty()) {
        transaction.Commit();
        return;
    }
    // Gathered once for the whole selection, as the list does not depend on which beam is being
    // marked.
    const std::vector<CrossingBeam> floorBeams = GatherFloorBeams(transaction);
    for (std::uint64_t id : selection.Ids()) {
        ZrdFoucs* beam = OpenUnlockedBeam(transaction, id);
        if (beam == nullptr) continue;
        // Cleared before the search, so running the command again does not pile up marks, and a
        // beam without crossings ends up with none.
        beam->ClearSpanMarks();
        std::vector<BeamSpanBox> spans;
        beam->GetProperty(kBeamSpanBoxes, &spans);
        // The index is used both for the span boxes and for GetSpan, so it has to stay inside both
        // counts.
        for (int k = 0; k < beam->SpanCount() && k < static_cast<int>(spans.size()); ++k) {
            const BeamSpanBox& s = spans[static_cast<std::size_t>(k)];
            const sys::Bound2d box = GrownBox(s.points, kBoxGrowth * s.width);
            if (box.IsEmpty()) continue;
            for (const CrossingBeam& other : floorBeams) {
                // Only the beam's own entry is left out. Two selected beams that cross each other
                // are both marked.
                if (other.id == id || !other.box.Intersects(box)) continue;
                for (const BeamSpanBox& t : other.spans) {
                    if (!t.box.Intersects(box)) continue;
                    const int position = CrossingPosition(s.points, s.width, t.points, t.width);
                    if (position <= kSmallestPosition) continue;
                    beam->GetSpan(k)->FindOrAddMark(position, t.width + kMarkExtraWidth, kind != 0, beam, bars);
                }
            }
        }
    }
    transaction.Commit();
}

} // namespace korvath
