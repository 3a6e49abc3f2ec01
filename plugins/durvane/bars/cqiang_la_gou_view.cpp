// The wall ties as the user sees them: their tubes in the 3D views, their sketch, count and cell
// edits in the rebar list, and which partition each tie lies in.
#include <climits>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {

namespace {

// The rebar list's end codes of a straight tie: the hooks of "5d" and of "10d".
constexpr int kShortHookStart = 14, kShortHookEnd = 15;
// DescribeShape uses this pair for every hook mode other than kTieHookShort.
constexpr int kLongHookStart = 1, kLongHookEnd = 2;
constexpr int kTieHookShort = 1; // 拉勾弯钩 "5d"

// Only x goes into the plan point, since y is the elevation. With origin (1000, 0) and direction
// (0, 1), the position (300, 2500) lies at (1000, 300) in plan.
sys::Point2d PlanPoint(const QiangTieRow& row, const sys::Point2d& position) {
    return row.origin.Add(row.direction.Multiply(position.x));
}

} // namespace

void CQiang_LaGou::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetDrawColour(draw, colorMode, 128, 201, 129);
    DrawTies(draw);
}

void CQiang_LaGou::DrawTies(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    const double d = tieSpec.bar.DiameterInt();
    const double l = length;
    // One tie in its local frame, shared by all positions: hook end, two corners, hook end. For
    // length 200 and diameter 8 the straight part runs from y = 0 to 234, and the second hook
    // comes back to y = 184.
    sys::Point3d tie[4] = {{-50, 50, 0}, {0, 0, 0}, {0, l + 50 - 2 * d, 0}, {-50, l - 2 * d, 0}};
    // acos(-1) is pi, so this is an eighth of a turn about the local y axis. The two corners lie
    // on that axis and would not move, so only the hook ends are turned.
    const sys::Matrix44 turn = sys::Matrix44::Rotation(sys::Point3d(0, -1, 0), std::acos(-1.0) / 4);
    tie[0] = turn.TransformPoint3d(tie[0]);
    tie[3] = turn.TransformPoint3d(tie[3]);
    for (const QiangTieRow& row : rows) {
        draw->PushMatrix();
        draw->Translate(row.origin.x, row.origin.y, 0);
        // Applied after the move to the row's origin, so the row turns about its own start and
        // local x runs along its direction.
        draw->Rotate(std::atan2(row.direction.y, row.direction.x), sys::Point3d(0, 0, 1));
        for (const sys::Point2d& p : row.positions) {
            // Each tie is placed from the row's frame; without its own push and pop the moves
            // would add up from tie to tie.
            draw->PushMatrix();
            draw->Translate(p.x, 0, p.y);
            draw->DrawTube(4, 8, tie, 4, 10, false);
            draw->PopMatrix();
        }
        draw->PopMatrix();
    }
}

void CQiang_LaGou::DescribeShape(Perform* visitor, int, int) const {
    const CQiangGouJian* wall = OwnerWall();
    // The hook type comes from the owner wall, so without it no shape is given at all.
    if (visitor == nullptr || wall == nullptr) return;
    // The length in the low 32 bits as the list holds it, a negative one (typed so) included.
    const std::uint64_t size = static_cast<std::uint32_t>(length);
    if (wall->EffectiveTieHookMode() == kTieHookShort)
        visitor->StraightBar(size, kShortHookStart, kShortHookEnd, 90);
    else
        visitor->StraightBar(size, kLongHookStart, kLongHookEnd, 90);
}

bool CQiang_LaGou::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    // An engaged result means the column was the spec or the name and carries the outcome of that
    // edit.
    if (const std::optional<bool> edited = EditStoredSpecOrName(column, text, tieSpec.bar, name)) return *edited;
    if (column != 1) return false;
    const std::optional<std::int32_t> v = TypedBarNumber(text);
    if (!v) return false;
    // The length is used by both the list shape and DrawTies, so the edit changes the tubes as
    // well.
    length = *v;
    return true;
}

int CQiang_LaGou::CountInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    int n = 0;
    for (const QiangTieRow& row : rows)
        for (const sys::Point2d& p : row.positions) {
            const sys::Point2d plan = PlanPoint(row, p);
            // Tested tie by tie, so a row that crosses a partition border is split between the
            // partitions.
            if (partitions.IndexOfPoint(&plan) == current) ++n;
        }
    return n;
}

int CQiang_LaGou::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = 1;
    return CountInPartition(*partitions, partitions->Selected());
}

// Stops at the first tie found; it is true exactly when CountInPartition would give more than 0.
bool CQiang_LaGou::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    for (const QiangTieRow& row : rows)
        for (const sys::Point2d& p : row.positions) {
            const sys::Point2d plan = PlanPoint(row, p);
            if (partitions.IndexOfPoint(&plan) == current) return true;
        }
    return false;
}

} // namespace durvane
