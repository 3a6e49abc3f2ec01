/*
 * Searches the spans of the floor's foundation beams, which are reached only through numbered
 * property queries. Each span must pass the plan test and then the depth test, and the best one so
 * far is replaced only by a span with a strictly lower top.
 */
#include "plugins/pellimor/library/footing_under_column.h"

#include <climits>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"

namespace pellimor {
namespace {

// Keys of the beam module's span answers.
constexpr int kSpanCount = 11;
constexpr int kSpanBounds = 13;
constexpr int kSpanHeight = 114;

bool HoldsAllCorners(const sys::Bound2d& part, const sys::Bound2d& box) {
    for (int n = 0; n < 4; ++n)
        if (!part.Contains(box.Corner(n))) return false;
    return true;
}

} // namespace

FootingPart FindFootingUnderColumn(std::uint64_t floorId, const sys::Bound2d& box, std::int32_t columnBottom,
                                   bool constructionColumn) {
    FootingPart found;
    if (box.IsEmpty()) return found;
    // Starts above every 32-bit top, so the first span that fits is accepted.
    std::int64_t lowestTop = INT64_MAX;
    // Within a placement run only the members near the box are looked at.
    ForEachOtherMember(floorId, box, [&](sys::HandledObject& member) {
        if (!Named(member, "ZrdFoucs")) return true;
        std::int32_t spans = 0;
        if (!member.GetProperty(kSpanCount, &spans)) return true;
        for (std::int32_t s = 0; s < spans; ++s) {
            sys::Bound2d part;
            SpanBoundsQuery bounds{s, &part};
            if (!member.GetProperty(kSpanBounds, &bounds)) continue;
            if (constructionColumn ? !HoldsAllCorners(part, box) : !part.Intersects(box)) continue;
            SpanHeightQuery height{s, 0, 0};
            if (!member.GetProperty(kSpanHeight, &height) || height.height < 0) continue;
            // Taken in 64 bits because top minus height can fall below the 32-bit range.
            const std::int64_t top = height.top;
            const std::int64_t bottom = top - height.height;
            if (bottom < INT32_MIN) continue;  // a damaged answer
            // Both limits count as inside. For a column bottom of -1500, a span with top -1000 and
            // height 600 reaches down to -1600 and fits; a later one with top -1200 and height 400
            // replaces it.
            if (columnBottom < bottom || columnBottom > top || top >= lowestTop) continue;
            lowestTop = top;
            found = {&member, static_cast<std::int32_t>(bottom), height.height};
        }
        return true;
    });
    return found;
}

} // namespace pellimor
