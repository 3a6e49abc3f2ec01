// A foundation beam's top taken from the strip footing it runs along.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// About 2.6 degrees.
constexpr double kParallelCos = 0.999;
// The footing's queries: its plan outlines, and its levels {top, bottom} above the floor.
constexpr int kFootingOutlines = 4;
constexpr int kFootingLevels = 16;
constexpr const char* kStripFootingClass = "ZrdShapeBasic";

// For boxes parallel to the axes the two opposite corners are enough.
bool BoxContains(const sys::Bound2d& outer, const sys::Bound2d& inner)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// A beam not yet in a block counts as lying on the current floor; without a database the answer is
// 0.
std::uint64_t FloorOf(const ZrdFoucs& beam)
{
    if (beam.BlockId() != 0) return beam.BlockId();
    sys::Database* database = sys::OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

} // namespace

// Fills in the beam's top elevation only if it is not set yet. Beams other than foundation beams,
// and those whose first span has no segment, are left as they are.
void ZrdFoucs::TopFromStripFooting(sys::Transaction* transaction)
{
    if (!IsFoundationBeam() || spans.empty() || spans.front().centreLine.size() < 2) return;
    sys::Bound2d box;
    GetProperty(kSpanPlanBox, &box);
    // Without a plan box there is nothing to search footings by.
    if (box.IsEmpty()) return;
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : spans.front().centreLine) points.push_back(v.point);
    // The chord from the first to the last vertex, so bends in between do not count.
    const sys::Point2d direction = points.back().Subtract(points.front()).Normalized();

    static constexpr const char* kNames[] = {kStripFootingClass};
    std::vector<sys::Entity*> footings;
    CollectEntitiesByClass(false, kNames, transaction, &footings, &box, FloorOf(*this));
    for (sys::Entity* footing : footings) {
        SpanPolygonList outlines;
        footing->GetProperty(kFootingOutlines, &outlines);
        if (!outlines.empty()) {
            for (const sys::PolyVertex& v : outlines.front()) points.push_back(v.point);
        }
        sys::Bound2d pointsBox;
        for (const sys::Point2d& p : points) pointsBox.Extend(p);
        const sys::Point2d along = points[1].Subtract(points[0]).Normalized();
        if (!BoxContains(pointsBox, box) || std::abs(along.Dot(direction)) <= kParallelCos) continue;
        std::int32_t levels[2] = {0, 0};
        // INT_MAX stands for a top that is not set; one already given is never overwritten.
        // Failing to read the levels also ends the search, without trying another footing.
        if (!footing->GetProperty(kFootingLevels, levels) || notation.TopElevation != INT_MAX) return;
        // INT_MAX would read as "not set": a footing that high is held just below it.
        const std::int64_t top = static_cast<std::int64_t>(levels[1]) + notation.Section.MinHeight();
        // The sum is made in 64 bits so that it cannot overflow before being clamped. A level of
        // -2000 and a least section height of 600 give a top of -1400.
        notation.TopElevation = static_cast<int>(std::clamp<std::int64_t>(top, INT_MIN, INT_MAX - 1));
        return;
    }
}

} // namespace korvath
