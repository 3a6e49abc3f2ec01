/*
 * Turns the bar lines of one direction into roof bar entities in three stages. Lines are first
 * gathered into groups of matching shape, consecutive station and even step, then the groups are
 * sorted by their position along the distribution direction. Finally each remaining group becomes
 * an entity, and a group of constant lengths also takes in the groups after it that match, as
 * further runs. Groups only point at lines owned by the list, so the list must stay as it is while
 * they are in use.
 */
#include "plugins/korvath/roof/roof_bar_grouping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/common/entity_operations.h"

namespace korvath {

namespace {

// Bar lines this short or shorter make no bars.
constexpr int kShortestBar = 300;
// Segment lengths of the first and the last bar further apart than this make a varying run.
constexpr double kVaryingGap = 5.0;
// Cosines of the allowed deviation: about 2.6 degrees between bar segments, about 1.6 degrees
// between steps.
constexpr double kSameDirection = 0.999;
constexpr double kSameStep = 0.9996;
constexpr double kStepTolerance = 2.0;
constexpr double kHookTolerance = 2.0;
// A bar must run on past the last one by more than this to join its group.
constexpr double kOverlap = 50.0;
constexpr double kLevelSpread = 5.0;
constexpr int kSpacingTolerance = 2;
constexpr double kMergeLength = 5.0;
constexpr double kStraightMergeLength = 10.0;

// A group is created with one bar, and its step is set when the second joins. Empty bars later
// mean that an earlier entity has taken the group over.
struct Group {
    double key = 0.0;
    std::vector<RoofBarLine*> bars;
    sys::Point2d barDirection;
    sys::Point3d step;
};

// Adds b behind the last bar or leaves the group unchanged. Both bars need their segments computed
// beforehand.
bool TryAddBarToGroup(Group& group, RoofBarLine& b, bool alternating) {
    const RoofBarLine& last = *group.bars.back();
    if (!IsSameBarShape(last, b)) return false;
    // After station 4 comes 5, or 6 when alternating; a gap in the stations therefore starts a new
    // group.
    if (b.station != last.station + (alternating ? 2 : 1)) return false;
    const sys::Point3d u(group.barDirection.x, group.barDirection.y, 0.0);
    const double l = last.Last().Subtract(last.First()).Dot(u);
    const double c = b.First().Subtract(last.First()).Dot(u);
    const double e = b.Last().Subtract(last.First()).Dot(u);
    if (!(std::max(c, 0.0) < std::max(l, e) - kOverlap)) return false;
    const sys::Point3d toB = b.First().Subtract(last.First());
    // Two bars define the step; from the third on, its direction, its distance and the change of
    // each segment length must repeat.
    if (group.bars.size() == 1) {
        group.step = toB.Normalized();
    } else {
        if (toB.Normalized().Dot(group.step) < kSameStep) return false;
        const RoofBarLine& before = *group.bars[group.bars.size() - 2];
        const std::vector<double>& p = before.SegmentLengths();
        const std::vector<double>& q = last.SegmentLengths();
        const std::vector<double>& r = b.SegmentLengths();
        for (std::size_t i = 0; i < p.size() && i < q.size() && i < r.size(); ++i) {
            // Lengths 1000, 1100, 1200 change evenly and fit; 1203 as the third differs by 3 in
            // its change and is refused.
            if (std::abs((q[i] - p[i]) - (r[i] - q[i])) > kStepTolerance) return false;
        }
        if (std::abs(last.First().Subtract(before.First()).Length() - toB.Length()) > kStepTolerance)
            return false;
    }
    group.bars.push_back(&b);
    return true;
}

// The run of a group from its first bar to `lastBar`; own spacing from the step when asked.
RoofRebarRun RunOf(const RoofBarLine& first, const RoofBarLine& lastBar, int count, int nominal,
                   bool stepSpacing, int* step) {
    *step = 0;
    // One bar has no direction to be spread along, so the run gets a zero direction and zero
    // spread.
    if (count <= 1) return RoofRebarRun(first.First(), sys::Point3d(), first.SegmentVectors(), 1, 0);
    const sys::Point3d d = lastBar.First().Subtract(first.First());
    const sys::Point3d t = d.Normalized();
    // t is the unit vector of d, so this is the distance between the first and last bar. The step
    // is truncated: 1001 over 6 bars gives 200, which equals a nominal 200 and leaves ownSpacing
    // alone.
    const double spread = d.Dot(t);
    *step = static_cast<int>(spread / (count - 1));
    RoofRebarRun run(first.First(), t, first.SegmentVectors(), count, static_cast<int>(spread));
    if (stepSpacing && *step != nominal)
        run.ownSpacing = static_cast<std::uint16_t>(std::clamp(*step, 0, 65535));
    return run;
}

// Comparing the two end bars is enough, since lengths within a group change evenly from bar to
// bar.
bool IsVarying(const RoofBarLine& first, const RoofBarLine& last) {
    const std::vector<double>& a = first.SegmentLengths();
    const std::vector<double>& b = last.SegmentLengths();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::abs(a[i] - b[i]) > kVaryingGap) return true;
    return false;
}

} // namespace

// Compares segment directions and not their lengths, which callers check themselves. The absolute
// value lets a bar drawn the other way round match. ComputeSegments must have run on both: two
// lines without segments would pass this part unchecked.
bool IsSameBarShape(const RoofBarLine& a, const RoofBarLine& b) {
    if (a.vertices.size() != b.vertices.size()) return false;
    if (a.spec.grade != b.spec.grade || a.spec.diameter != b.spec.diameter) return false;
    if (std::abs(a.startHook.Length() - b.startHook.Length()) > kHookTolerance) return false;
    if (std::abs(a.endHook.Length() - b.endHook.Length()) > kHookTolerance) return false;
    const std::vector<sys::Point3d>& s = a.SegmentVectors();
    const std::vector<sys::Point3d>& t = b.SegmentVectors();
    if (s.size() != t.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i].Normalized().Dot(t[i].Normalized())) < kSameDirection) return false;
    return true;
}

std::vector<std::unique_ptr<ZrdRoofRebar>> GroupRoofBars(RoofBarList& list, std::uint64_t owner,
                                                         const sys::Point2d& distribution, int spacing,
                                                         bool alternating, std::int32_t colour) {
    std::vector<std::unique_ptr<ZrdRoofRebar>> entities;
    // The groups are keyed from the first bar that is left: trimming empties bars lying over
    // a beam or inside a wall, often the first one at a slab edge, and the bars after it
    // are still to be made.
    const auto first = std::find_if(list.lines.begin(), list.lines.end(),
                                    [](const std::unique_ptr<RoofBarLine>& line) {
                                        return line != nullptr && !line->vertices.empty();
                                    });
    if (first == list.lines.end()) return entities;
    const sys::Point3d origin = (*first)->First();
    std::vector<Group> groups;
    for (const std::unique_ptr<RoofBarLine>& line : list.lines) {
        // TotalLength is truncated, so a line of 300.9 counts as 300 and is left out.
        if (line == nullptr || line->vertices.empty() || line->TotalLength() <= kShortestBar) continue;
        // The grouping and merging below read the cached segments, so they have to exist before
        // the first comparison.
        line->ComputeSegments();
        bool taken = false;
        for (Group& group : groups) {
            if (TryAddBarToGroup(group, *line, alternating)) {
                taken = true;
                break;
            }
        }
        if (taken) continue;
        Group group;
        const sys::Point3d p = line->First().Subtract(origin);
        // Position along the distribution direction relative to the first remaining bar; it is
        // negative for bars lying before it.
        group.key = p.x * distribution.x + p.y * distribution.y;
        group.bars.push_back(line.get());
        const sys::Point3d d = line->Last().Subtract(line->First());
        group.barDirection = sys::Point2d(d.x, d.y).Normalized();
        groups.push_back(std::move(group));
    }
    // The order decides both the bar numbers and which groups are neighbours for merging; equal
    // keys stay in list order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.key < b.key; });

    int counter = 1;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Group& group = groups[g];
        if (group.bars.empty()) continue;
        const RoofBarLine& b0 = *group.bars.front();
        const RoofBarLine& last = *group.bars.back();
        const int count = static_cast<int>(group.bars.size());
        auto entity = std::make_unique<ZrdRoofRebar>(
            owner, RebarSpecN{b0.spec, static_cast<std::uint16_t>(std::clamp(spacing, 0, 65535))},
            static_cast<std::uint8_t>(list.kind), sys::Color(static_cast<std::uint32_t>(colour)));
        int step = 0;
        RoofRebarRun run = RunOf(b0, last, count, spacing, true, &step);
        const bool varying = count >= 2 && IsVarying(b0, last);
        // Varying groups take in no others: their single run carries its own last bar.
        if (count >= 2 && !varying) {
            const RoofBarLine& b1 = *group.bars[1];
            const sys::Point3d d = b0.First().Subtract(b1.First());
            const bool level = std::abs(d.z) < kLevelSpread;
            int measured = 0;
            if (level) {
                // Measures the bar distance along the distribution direction and not askew: with
                // distribution (0, 1) and starts 100 apart in x and 200 in y, measured is 200. It
                // replaces the step from RunOf when more than 2 off the nominal spacing.
                const sys::Point3d w =
                    sys::Point3d(distribution.x, distribution.y, d.Normalized().z).Normalized();
                measured = static_cast<int>(std::abs(d.Dot(w)));
                if (std::abs(measured - spacing) > kSpacingTolerance)
                    run.ownSpacing = static_cast<std::uint16_t>(std::clamp(measured, 0, 65535));
            }
            const RoofBarLine* lastTaken = &last;
            // Stops at the first group that does not fit, so an entity takes in direct neighbours
            // and skips none.
            for (std::size_t h = g + 1; h < groups.size(); ++h) {
                Group& next = groups[h];
                if (next.bars.empty()) break;
                const RoofBarLine& f = *next.bars.front();
                const std::vector<double>& fl = f.SegmentLengths();
                // Lengths are compared with the bar taken last, not with the first group, so 1000,
                // 1004 and 1008 can end up in one entity.
                const std::vector<double>& tl = lastTaken->SegmentLengths();
                bool fits = fl.size() == tl.size() && IsSameBarShape(last, f);
                for (std::size_t i = 0; fits && i < fl.size(); ++i)
                    fits = std::abs(fl[i] - tl[i]) <= kMergeLength;
                if (!fits) break;
                // The run in hand is added just before the next replaces it; the final one is
                // added after the loop.
                entity->AddRun(run);
                const RoofBarLine& nextLast = *next.bars.back();
                int ignored = 0;
                run = RunOf(f, nextLast, static_cast<int>(next.bars.size()), spacing, false, &ignored);
                if (f.vertices.size() == 2 && !nextLast.SegmentLengths().empty() &&
                    std::abs(fl[0] - nextLast.SegmentLengths()[0]) < kStraightMergeLength) {
                    run.ownSpacing = 0;
                } else if (level && std::abs(measured - spacing) > kSpacingTolerance) {
                    // Uses the spacing measured in the first group, not one of the merged group's
                    // own.
                    run.ownSpacing = static_cast<std::uint16_t>(std::clamp(measured, 0, 65535));
                }
                // Marks the group as used for the outer loop. nextLast stays valid, since the line
                // itself belongs to the list.
                next.bars.clear();
                lastTaken = &nextLast;
            }
        }
        // Must come before AddRun, which is handed the finished run.
        if (varying) run.SetLastBar(last.First(), last.SegmentVectors(), step);
        entity->AddRun(run);
        entity->SetLegs(b0.startHook, b0.endHook);
        // Merged groups take no number, so the numbering has no gaps.
        entity->SetBarNumber(std::to_wstring(counter++) + L"#");
        entities.push_back(std::move(entity));
    }
    return entities;
}

// The returned vector owns the entities until the loop ends; the append gets a plain pointer. An
// id of 0 is not recorded, and ids may be null.
void CreateRoofBarEntities(RoofBarList& list, std::vector<std::uint64_t>* ids, sys::Transaction* transaction,
                           std::uint64_t owner, const sys::Point2d& distribution, int spacing,
                           bool alternating, std::int32_t colour) {
    for (std::unique_ptr<ZrdRoofRebar>& entity :
         GroupRoofBars(list, owner, distribution, spacing, alternating, colour)) {
        const std::uint64_t id = AppendEntityToFloor(entity.get(), transaction);
        if (id != 0 && ids != nullptr) ids->push_back(id);
    }
}

} // namespace korvath
