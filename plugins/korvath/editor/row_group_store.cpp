/*
 * Writes bars back into grouped entities, one bar per call. Each bar's partitions are worked out
 * first, then the groups made so far are searched in order and the first match takes the record. A
 * group is judged by its first record and by the partitions stored when it was made, so the order
 * in which bars arrive decides the grouping. RowSortKey supplies that order.
 */
#include "plugins/korvath/editor/row_group_store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/bars/rebar_shape_line.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {

namespace {

constexpr int kNearLeftSupport = 2;
constexpr int kNearRightSupport = 4;
constexpr int kLastGroupedCode = 4;
constexpr int kSideBars = 3;

// The unit direction of the item's first line, from its first path point to its last.
bool FirstLineDirection(const RebarShapeEdit& item, sys::Point3d& out) {
    // A missing line, a single point or coinciding ends give no direction, and out is then left
    // unset.
    if (item.lines.empty() || item.lines.front().path.size() < 2) return false;
    const sys::Point3d& a = item.lines.front().path.front();
    const sys::Point3d& b = item.lines.front().path.back();
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0.0) return false;
    out = sys::Point3d(dx / length, dy / length, dz / length);
    return true;
}

// Compares the bar with the group's first record only, so small length differences cannot add up
// from one member to the next. The bar's own position code is checked by the caller.
bool TakesBar(const ZrdGroupRebar& group, const QuickRebarRowShape& bar, int category) {
    if (group.records.empty()) return false;
    const RebarShapeEdit& first = group.records.front();
    const RebarShapeEdit& item = bar.barRecord;
    if (first.positionCode > kLastGroupedCode || first.lines.empty()) return false;
    if (!(first.spec == item.spec) || first.joints != item.joints) return false;
    // The length is cut to a whole number before comparing: 3004.9 counts as 3004, so a drawn
    // length of 3009 still fits and 3010 does not.
    const int length = static_cast<int>(PolylineLength3d(first.lines.front()));
    if (std::abs(length - bar.barLength) > 5) return false;
    if (first.startShape.NotEqual(item.startShape) || first.endShape.NotEqual(item.endShape)) return false;
    if (category == kSideBars) return true;
    sys::Point3d u, v;
    if (!FirstLineDirection(first, u) || !FirstLineDirection(item, v)) return false;
    // For unit vectors this allows about 0.8 degrees between the directions. A bar running the
    // opposite way gives -1 and is refused.
    return u.x * v.x + u.y * v.y + u.z * v.z > 0.9999;
}

} // namespace

int RowSortKey(const QuickRebarRowShape& bar, const std::vector<QuickKuaShape*>& spans) {
    // This test must come before the span tests, since such a bar also has a start span and would
    // otherwise get that span's key.
    if (bar.startPlace == kNearLeftSupport && bar.endPlace == kNearRightSupport && !spans.empty() &&
        bar.startSpan == spans.front() && bar.endSpan == spans.back())
        return INT_MIN;
    if (bar.startSpan != nullptr) return 1000 * bar.startSpan->serial;
    if (bar.endSpan != nullptr) return 1000 * bar.endSpan->serial;
    return INT_MAX;
}

std::vector<std::int32_t> BarMembers(const RebarShapeEdit& item, const sys::PartitionObj* partitions) {
    std::vector<std::int32_t> members;
    if (partitions == nullptr) return members;
    for (const RebarShapeLine& line : item.lines)
        for (std::size_t i = 0; i + 1 < line.path.size(); ++i) {
            const sys::PolyVertex from(line.path[i].x, line.path[i].y);
            const sys::Point2d to(line.path[i + 1].x, line.path[i + 1].y);
            // Only x and y are looked up, so height plays no part. The number 0 is not recorded,
            // and a partition entered a second time keeps its first place.
            const std::int32_t member = partitions->IndexOfEdge(&from, &to);
            if (member != 0 && std::find(members.begin(), members.end(), member) == members.end())
                members.push_back(member);
        }
    return members;
}

void StoreRowIntoGroups(const QuickRebarRowShape& bar, std::uint64_t owner, int category,
                        const sys::PartitionObj* partitions, std::vector<RowGroup>& groups) {
    RebarShapeEdit record;
    record.Assign(bar.barRecord);
    std::vector<std::int32_t> members = BarMembers(bar.barRecord, partitions);
    if (bar.barRecord.positionCode <= kLastGroupedCode)
        for (RowGroup& group : groups)
            if (group.members == members && TakesBar(*group.entity, bar, category)) {
                group.entity->records.push_back(std::move(record));
                return;
            }
    RowGroup made{std::make_unique<ZrdGroupRebar>(owner, static_cast<std::uint8_t>(category),
                                                  bar.barRecord.positionCode != 0),
                  std::move(members)};
    made.entity->records.push_back(std::move(record));
    groups.push_back(std::move(made));
}

} // namespace korvath
