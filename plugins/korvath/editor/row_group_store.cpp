#include "plugins/korvath/editor/row_group_store.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/bars/rebar_shape_line.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

namespace korvath {

namespace {

constexpr int kNearLeftSupport = 2;
constexpr int kNearRightSupport = 4;
constexpr int kLastGroupedCode = 4;
constexpr int kSideBars = 3;

// The unit direction of the item's first line, from its first path point to its last.
bool FirstLineDirection(const RebarShapeEdit& item, sys::Point3d& out) {
    if (item.lines.empty() || item.lines.front().path.size() < 2) return false;
    const sys::Point3d& a = item.lines.front().path.front();
    const sys::Point3d& b = item.lines.front().path.back();
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0.0) return false;
    out = sys::Point3d(dx / length, dy / length, dz / length);
    return true;
}

bool TakesBar(const ZrdGroupRebar& group, const QuickRebarRowShape& bar, int category) {
    if (group.records.empty()) return false;
    const RebarShapeEdit& first = group.records.front();
    const RebarShapeEdit& item = bar.barRecord;
    if (first.positionCode > kLastGroupedCode || first.lines.empty()) return false;
    if (!(first.spec == item.spec) || first.joints != item.joints) return false;
    const int length = static_cast<int>(PolylineLength3d(first.lines.front()));
    if (std::abs(length - bar.barLength) > 5) return false;
    if (first.startShape.NotEqual(item.startShape) || first.endShape.NotEqual(item.endShape)) return false;
    if (category == kSideBars) return true;
    sys::Point3d u, v;
    if (!FirstLineDirection(first, u) || !FirstLineDirection(item, v)) return false;
    return u.x * v.x + u.y * v.y + u.z * v.z > 0.9999;
}

} // namespace

int RowSortKey(const QuickRebarRowShape& bar, const std::vector<QuickKuaShape*>& spans) {
    if (bar.startPlace == kNearLeftSupport && bar.endPlace == kNearRightSupport && !spans.empty() &&
        bar.startSpan == spans.front() && bar.endSpan == spans.back())
        return INT_MIN;
    if (bar.startSpan != nullptr) return 1000 * bar.startSpan->serial;
    if (bar.endSpan != nullptr) return 1000 * bar.endSpan->serial;
    return INT_MAX;
}

void StoreRowIntoGroups(const QuickRebarRowShape& bar, std::uint64_t owner, int category,
                        std::vector<std::unique_ptr<ZrdGroupRebar>>& groups) {
    RebarShapeEdit record;
    record.Assign(bar.barRecord);
    if (bar.barRecord.positionCode <= kLastGroupedCode)
        for (const auto& group : groups)
            if (TakesBar(*group, bar, category)) {
                group->records.push_back(std::move(record));
                return;
            }
    auto made = std::make_unique<ZrdGroupRebar>(owner, static_cast<std::uint8_t>(category), false);
    made->records.push_back(std::move(record));
    groups.push_back(std::move(made));
}

} // namespace korvath
