/*
 * Lays one bar row of the form's current wall segment out flat as an elevation, with x running
 * along the row and y as height above the floor. Build fixes the frame first (levels, row start,
 * origin, length), then turns the form's bars into group shapes, whose positions are measured from
 * that frame. Rebuild clears the canvas before it calls Build, because Build and
 * RebuildVerticalShapes only add. The group counts stored by Build are later the yardstick by
 * which GroupColour recognises groups that came afterwards. DrawUnder reads the same frame to draw
 * levels, direction arrow, partitions and openings.
 */
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/elevation/wall_edge_crossings.h"
#include "plugins/durvane/elevation/elevation_openings.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace durvane {

namespace {

// A bulge is the tangent of a quarter of the arc's angle, so 0.001 stands for a sweep of about
// 0.23 degrees; anything flatter is handled as straight.
constexpr double kArcBulge = 0.001;
constexpr double kPi = 3.14159265358979323846;

// The hue (degrees) of a 0xRRGGBB colour; 0 for a grey.
double Hue(int colour) {
    const double r = ((colour >> 16) & 0xFF) / 255.0, g = ((colour >> 8) & 0xFF) / 255.0, b = (colour & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), c = high - low;
    // A grey has no spread between its channels, and the divisions by c below would be by zero.
    if (c <= 0.0) return 0.0;
    double h = 0.0;
    // With red highest the quotient lies between -1 and 1, so a colour leaning to blue comes out
    // negative and is turned up by 360 at the end: 0xFF0080 gives about -30, returned as about
    // 330.
    if (high == r) h = std::fmod((g - b) / c, 6.0);
    else if (high == g) h = (b - r) / c + 2.0;
    else h = (r - g) / c + 4.0;
    h *= 60.0;
    return h < 0.0 ? h + 360.0 : h;
}

// Packs a hue in degrees with saturation and value from 0 to 1 into 0xRRGGBB. Channels are
// truncated, not rounded: hue 0 with s 0.767 and v 0.369 gives red 94.1 and the others 21.9,
// packed as 0x5E1515.
int FromHsv(double h, double s, double v) {
    const double c = v * s;
    // The sector's position taken upwards from its start (a remainder of 0 to 2) also for a
    // negative hue: a negative remainder would give a negative channel, which packs over the
    // other channels into a colour near white.
    double sector = std::fmod(h / 60.0, 2.0);
    if (sector < 0.0) sector += 2.0;
    // x is the middle channel, rising and falling across each pair of sectors. For a hue of -28.8
    // the remainder -0.48 becomes 1.52 and x is 0.48 c, the same as for 331.2.
    const double x = c * (1.0 - std::fabs(sector - 1.0));
    double r = 0, g = 0, b = 0;
    if (h >= 0 && h < 60) r = c, g = x;
    else if (h >= 60 && h < 120) r = x, g = c;
    else if (h >= 120 && h < 180) g = c, b = x;
    else if (h >= 180 && h < 240) g = x, b = c;
    else if (h >= 240 && h < 300) r = x, b = c;
    else r = c, b = x; // the last sector, also for a negative hue
    const double m = v - c;
    auto channel = [&](double value) { return static_cast<int>((value + m) * 255.0); };
    return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

void Line(sys::QuickDraw::IRender* renderer, double x1, double y1, double x2, double y2) {
    const sys::Point2d a(x1, y1), b(x2, y2);
    renderer->DrawLine(a, b);
}

// A triangle open at the top whose tip is at (x + s, y - s), with its upper line drawn on to the
// left. To set the tip on a level, the caller passes y as that level plus s.
void DrawLevelMark(sys::QuickDraw::IRender* renderer, double x, double y, double s) {
    renderer->SetColor(0xFFA500);
    Line(renderer, x, y, x + s, y - s);
    Line(renderer, x + s, y - s, x + 2 * s, y);
    Line(renderer, x + 2 * s, y, x - 8 * s, y);
}

void LevelText(sys::QuickDraw::IRender* renderer, double level, double x, double y) {
    wchar_t text[64] = {};
    // Levels come in millimetres and are written in metres, so 2900 reads 2.900m.
    std::swprintf(text, 64, L"%0.3fm", level / 1000.0);
    const sys::Point2d at(x, y);
    renderer->DrawText(text, static_cast<int>(std::wcslen(text)), at, 60, 0, 1, 1);
}

} // namespace

void CQiangGouJian_CS_Fu::RunOnCanvasThread(const std::function<void()>& fn) {
    ui::RunOnWindowThread(Window(), kRunOnCanvasMessage, fn);
}

// The shapes were constructed with a pointer to this canvas, so they are removed while its own
// members still exist, before the base destructor runs.
CQiangGouJian_CS_Zu::~CQiangGouJian_CS_Zu() { RemoveShapes(true, true, true); }

// Without a form nothing is filtered: both kinds of bars count as shown.
bool CQiangGouJian_CS_Zu::ShowsVerticalBars() const { return form == nullptr || form->ShowsVerticalBars(); }
bool CQiangGouJian_CS_Zu::ShowsHorizontalBars() const { return form == nullptr || form->ShowsHorizontalBars(); }

bool CQiangGouJian_CS_Zu::IsArcSegment() const {
    if (form == nullptr || form->wall == nullptr) return false;
    const auto e = static_cast<std::size_t>(form->currentSegment);
    return e + 1 < form->wall->path.size() && form->wall->path[e].bulge > kArcBulge;
}

// True also when the leftToRight option is off, since the elevation then follows the path as
// drawn. With it on, the sign of the segment's x extent decides.
bool CQiangGouJian_CS_Zu::IsLeftToRight() const {
    if (!leftToRight) return true;
    if (form == nullptr || form->wall == nullptr) return true;
    const auto& path = form->wall->path;
    const auto e = static_cast<std::size_t>(form->currentSegment);
    if (e + 1 >= path.size()) return true;
    sys::Point2d d = path[e + 1].point.Subtract(path[e].point);
    // A segment running straight up or down the plan has no left or right of its own, so it
    // borrows the direction of the previous segment, and if that is upright too or absent, of the
    // next one. A segment (0, 3000) after one of (-2000, 0) therefore reads right to left.
    if (std::fabs(d.x) < 1 && e > 0) d = path[e].point.Subtract(path[e - 1].point);
    if (std::fabs(d.x) < 1 && e + 2 < path.size()) d = path[e + 2].point.Subtract(path[e + 1].point);
    // An extent within 1 mm of zero still counts as left to right, so a path that is upright
    // throughout keeps its own direction.
    return d.x > -1;
}

// Distance from rowStart to the point, measured along the arc on an arc segment and straight
// otherwise. It has no sign, so a point before the row's start gets a positive position too. Build
// must have set rowStart.
double CQiangGouJian_CS_Zu::PositionAlongRow(const sys::Point2d& point) const {
    if (IsArcSegment()) {
        const auto& path = form->wall->path;
        const auto e = static_cast<std::size_t>(form->currentSegment);
        sys::Arc2d arc;
        if (sys::Arc2d::FromBulge(path[e].point, path[e + 1].point, path[e].bulge, arc)) {
            const sys::Point2d c = arc.Center();
            // The radius is that of the row, not of the wall's path, so a row offset within the
            // thickness is measured at its own length.
            const double r = rowStart.Subtract(c).Length();
            // The 0.05 radians on both sides keep points slightly past the arc's ends within its
            // range, so that they are not moved by a full turn.
            const double low = std::min(arc.StartAngle(), arc.StartAngle() + arc.Sweep()) - 0.05;
            const double high = std::max(arc.StartAngle(), arc.StartAngle() + arc.Sweep()) + 0.05;
            auto angle = [&](const sys::Point2d& p) {
                double a = std::atan2(p.y - c.y, p.x - c.x);
                // atan2 jumps from 180 to -180 degrees. On an arc from 170 to 190 degrees, a point
                // at -170 is raised to 190, so its difference from the start is 20 degrees and not
                // 340.
                if (a < low || a > high) a += 2 * kPi;
                return a;
            };
            return std::fabs(angle(point) - angle(rowStart)) * r;
        }
    }
    return point.Subtract(rowStart).Length();
}

// The wall segment's direction, turned when the elevation reads against it.
sys::Point2d CQiangGouJian_CS_Zu::ReadingDirection() const {
    if (form == nullptr || form->wall == nullptr) return sys::Point2d(1, 0);
    const auto& path = form->wall->path;
    const auto e = static_cast<std::size_t>(form->currentSegment);
    if (e + 1 >= path.size()) return sys::Point2d(1, 0);
    const sys::Point2d w = path[e + 1].point.Subtract(path[e].point);
    return IsLeftToRight() ? w : w.Negated();
}

// The sign tells on which side of the origin the point lies in reading direction, but the size is
// the full distance, not the projection: 300 along and 400 across gives 500.
double CQiangGouJian_CS_Zu::RunPosition(const sys::Point2d& point) const {
    const sys::Point2d v = point.Subtract(origin);
    return v.Dot(ReadingDirection()) < 0 ? -v.Length() : v.Length();
}

// Elevation positions of the start (xs) and end (xe) of edge f of a bar path. xs is the greater
// one when the edge runs against the reading direction, and callers depend on that order. Returns
// false, with both at 0, where the path has no such edge.
bool CQiangGouJian_CS_Zu::RunExtent(const QiangBarPath& path, std::size_t f, double& xs, double& xe) const {
    xs = xe = 0;
    if (f + 1 >= path.size()) return false;
    const sys::Point2d a = path[f].point, b = path[f + 1].point;
    sys::Arc2d arc;
    if (std::fabs(path[f].bulge) > kArcBulge && sys::Arc2d::FromBulge(a, b, path[f].bulge, arc)) {
        const double length = std::fabs(arc.Sweep()) * arc.Radius();
        // An arc is unrolled from the end at the origin: a start within 100 mm of it keeps its
        // small distance and the arc length is added. Otherwise the end is taken as the near one,
        // and with an end at 20 and a length of 1500, xs is 1520 and xe is 20.
        if (a.Subtract(origin).LengthSquared() < 10000) {
            xs = a.Subtract(origin).Length();
            xe = xs + length;
        } else {
            xe = b.Subtract(origin).Length();
            xs = xe + length;
        }
        return true;
    }
    xs = RunPosition(a);
    xe = RunPosition(b);
    return true;
}

// 1 where edge f runs with the reading direction and -1 where it runs against it, judged by the
// chord on an arc as well.
double CQiangGouJian_CS_Zu::RunDirection(const QiangBarPath& path, std::size_t f) const {
    if (f + 1 >= path.size()) return 1;
    return path[f + 1].point.Subtract(path[f].point).Dot(ReadingDirection()) < 0 ? -1 : 1;
}

std::vector<double> CQiangGouJian_CS_Zu::JointPositions(const SpJinGroupItem& item) const {
    std::vector<double> out;
    if (item.bar == nullptr || item.bar->runs.empty() || item.edge < 0) return out;
    const QiangBarPath& path = item.bar->runs.front().path;
    const auto f = static_cast<std::size_t>(item.edge);
    double xs = 0, xe = 0;
    if (!RunExtent(path, f, xs, xe)) return out;
    // Joint positions count from the edge's start, so they are subtracted when the edge runs
    // backwards: from xs 2000, a joint at 600 lands at 1400.
    const double d = RunDirection(path, f);
    for (const QiangBarJoint& joint : item.bar->joints)
        if (joint.segment == item.edge) out.push_back(xs + d * joint.position);
    return out;
}

void CQiangGouJian_CS_Zu::Rebuild() {
    RemoveShapes(true, true, true);
    Clear();
    Build();
}

void CQiangGouJian_CS_Zu::Build() {
    if (form == nullptr || form->wall == nullptr) return;
    CQiangGouJian& wall = *form->wall;
    const int e = form->currentSegment;
    if (e < 0 || static_cast<std::size_t>(e) + 1 >= wall.path.size()) return;

    int storey = 0, floorLevel = floorBottom;
    // The top offset is relative to the storey height, so a failed lookup leaves the storey at 0
    // and the top at the bare offset; floorBottom then keeps its earlier value.
    if (GetFloorInfo(wall.BlockId(), nullptr, &storey, &floorLevel)) floorBottom = floorLevel;
    else storey = 0;
    bottom = wall.path[static_cast<std::size_t>(e)].bottomOffset;
    top = wall.path[static_cast<std::size_t>(e)].topOffset + storey;

    sys::Point2d start = wall.path[static_cast<std::size_t>(e)].point;
    sys::Point2d end = wall.path[static_cast<std::size_t>(e) + 1].point;
    sys::Point2d startZero = start, endZero = end;
    // Two lines are kept for the row: `start` and `end` give rowStart, from which vertical bars
    // are measured, while the zero pair gives the origin for runs, partitions and openings.
    RowLinePoints(wall, e, form->currentRow, start, end, startZero, endZero);
    rowStart = start;
    origin = startZero;
    length = end.Subtract(rowStart).Length() + 0.01;
    if (IsArcSegment()) {
        sys::Arc2d arc;
        const auto& path = wall.path;
        if (sys::Arc2d::FromBulge(path[static_cast<std::size_t>(e)].point, path[static_cast<std::size_t>(e) + 1].point,
                                  path[static_cast<std::size_t>(e)].bulge, arc))
            length = std::fabs(arc.Sweep()) * rowStart.Subtract(arc.Center()).Length();
    }
    // The ends are swapped only after the length is taken; with rowStart already at the end, the
    // straight distance would be zero. The frame has to be complete here, before shapes are made,
    // since grouping calls PositionAlongRow.
    if (!IsLeftToRight()) {
        rowStart = end;
        origin = endZero;
    }

    // Horizontal groups: the copies leave the form's lists for the groups' items.
    std::vector<CQiang_SPGangJin*> horizontal;
    std::vector<int> entries;
    form->CollectHorizontalBars(horizontal, entries);
    std::vector<std::unique_ptr<CQiang_SPGangJin>> taken = form->TakeHorizontalBars(horizontal);
    std::vector<std::unique_ptr<SpJinGroupItem>> pending;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        auto item = std::make_unique<SpJinGroupItem>();
        // `entries` is matched to `taken` by index, so the form has to return both in the order of
        // `horizontal`.
        item->edge = entries[i];
        item->bar = std::move(taken[i]);
        item->canvas = this;
        pending.push_back(std::move(item));
    }
    horizontalGroupCount = 0;
    // The first pending bar opens a group and takes in each later bar that can join it. Candidates
    // are compared with that first bar only, not with the other members, so the order of the bars
    // can affect the grouping.
    while (!pending.empty()) {
        auto* shape = new Qiang_SpJin_Zu_Shape(this);
        shape->items.push_back(std::move(pending.front()));
        pending.erase(pending.begin());
        CQiang_SPGangJin& first = *shape->items.front()->bar;
        for (std::size_t j = 0; j < pending.size();) {
            // Erasing moves the next bar to index j, so j advances only when nothing was taken.
            if (first.CanJoinWith(*pending[j]->bar, true)) {
                shape->items.push_back(std::move(pending[j]));
                pending.erase(pending.begin() + static_cast<long>(j));
            } else {
                ++j;
            }
        }
        AddShape(shape);
        ++horizontalGroupCount;
    }

    const std::size_t before = shapes.size();
    RebuildVerticalShapes(true);
    verticalGroupCount = 0;
    // Only live groups of kind 0 are counted, because the strengthening shape was added to the
    // same stretch of the list. The strengthening count is simply 1, as that call adds one shape
    // even when there are no such bars.
    for (std::size_t i = before; i < shapes.size(); ++i)
        if (auto* shape = dynamic_cast<QiangGj_LiSp_Shape*>(shapes[i]->shape); shape != nullptr && shape->Kind() == 0)
            ++verticalGroupCount;
    strengtheningGroupCount = 1;
}

// Adds shapes without removing earlier ones, so the old vertical groups, and the strengthening
// shape if it is asked for, must be gone first or the bars would appear twice.
void CQiangGouJian_CS_Zu::RebuildVerticalShapes(bool withStrengthening) {
    if (form == nullptr) return;
    std::vector<CQiang_LiJin*> vertical;
    form->CollectVerticalBars(vertical);
    for (std::vector<LiJinGroupItem>& group : GroupVerticalBars(vertical)) {
        auto* shape = new Qiang_LiJin_Zu_Shape(this);
        shape->items = std::move(group);
        AddShape(shape);
    }
    if (!withStrengthening) return;
    std::vector<CQiang_ZQJin*> strengthening;
    form->CollectStrengtheningBars(strengthening);
    auto* shape = new Qiang_ZQJin_Zu_Shape(this);
    for (CQiang_ZQJin* bar : strengthening) {
        LiJinGroupItem item;
        // A bar without points has no place on the row and is put at 0.
        const float x =
            bar->points.empty() ? 0.0f
                                : static_cast<float>(PositionAlongRow(sys::Point2d(bar->points[0].bottom.x, bar->points[0].bottom.y)));
        item.upper = {x, nullptr, 0, this, nullptr};
        item.lower = {x, nullptr, 0, this, nullptr};
        // A bar hooked at its bottom comes up from below, as a dowel does.
        if (bar->isDowel) {
            item.lower.bar = bar;
            item.hasLower = true;
        } else {
            item.upper.bar = bar;
            item.hasUpper = true;
        }
        shape->items.push_back(item);
    }
    AddShape(shape);
}

// Zeroes the value of the half that holds this bar and stops at the first match, looking only at
// vertical groups still on the canvas. The bar is compared by address and never read. It must not
// be null, because an empty half also holds null.
void CQiangGouJian_CS_Zu::ReleaseVerticalBar(const WallBar* bar) {
    for (const auto& entry : shapes) {
        if ((entry->flags & kRemoved) != 0) continue;
        auto* group = dynamic_cast<Qiang_LiJin_Zu_Shape*>(entry->shape);
        if (group == nullptr) continue;
        for (LiJinGroupItem& item : group->items) {
            if (item.lower.bar == bar) {
                item.lower.value = 0;
                return;
            }
            if (item.upper.bar == bar) {
                item.upper.value = 0;
                return;
            }
        }
    }
}

// Works in two passes: like bars are gathered into groups, with dowels kept apart, and then each
// bar is joined to the dowel it stands on. Dowels left without a bar form groups of their own.
// Null bars and bars without points are dropped at the start, as everything after reads points[0].
std::vector<std::vector<LiJinGroupItem>> CQiangGouJian_CS_Zu::GroupVerticalBars(const std::vector<CQiang_LiJin*>& bars) {
    std::vector<CQiang_LiJin*> remaining;
    for (CQiang_LiJin* bar : bars)
        if (bar != nullptr && !bar->points.empty()) remaining.push_back(bar);
    std::vector<std::vector<CQiang_LiJin*>> barGroups, dowelGroups;
    while (!remaining.empty()) {
        std::vector<CQiang_LiJin*> group{remaining.front()};
        remaining.erase(remaining.begin());
        CQiang_LiJin& first = *group.front();
        for (std::size_t j = 0; j < remaining.size();) {
            CQiang_LiJin& other = *remaining[j];
            // Bars that continue different bars below stay apart, so that a group's edit
            // reaches only bars that came up together.
            if (first.CanMergeWith(&other) != 0 &&
                std::trunc(first.points[0].bottom.z) == std::trunc(other.points[0].bottom.z) &&
                first.points[0].lowerLink == other.points[0].lowerLink) {
                group.push_back(&other);
                remaining.erase(remaining.begin() + static_cast<long>(j));
            } else {
                ++j;
            }
        }
        (first.IsDowel() ? dowelGroups : barGroups).push_back(std::move(group));
    }
    auto position = [&](const CQiang_LiJin& bar) {
        return static_cast<float>(PositionAlongRow(sys::Point2d(bar.points[0].bottom.x, bar.points[0].bottom.y)));
    };
    std::vector<std::vector<LiJinGroupItem>> out;
    for (const std::vector<CQiang_LiJin*>& group : barGroups) {
        std::vector<LiJinGroupItem> items;
        for (CQiang_LiJin* bar : group) {
            LiJinGroupItem item;
            const float x = position(*bar);
            // Both halves get the bar's x, so a dowel up to 1 mm off is still shown in line with
            // the bar above it.
            item.upper = {x, bar, 0, this, nullptr};
            item.lower = {x, nullptr, 0, this, nullptr};
            item.hasUpper = true;
            // The dowel whose top meets this bar's foot within 1 mm.
            for (std::vector<CQiang_LiJin*>& dowels : dowelGroups) {
                auto found = std::find_if(dowels.begin(), dowels.end(), [&](CQiang_LiJin* dowel) {
                    const sys::Point3d& a = dowel->points[0].top;
                    const sys::Point3d& b = bar->points[0].bottom;
                    const double dx = a.x - b.x, dy = a.y - b.y, dz = dowel->TopElevation(0) - b.z;
                    return dx * dx + dy * dy + dz * dz < 1.0;
                });
                if (found == dowels.end()) continue;
                // The dowel is stored before the erase makes `found` invalid. Taking it out of its
                // group keeps a second bar from claiming it and leaves only unmatched dowels for
                // the last loop.
                item.lower.bar = *found;
                item.hasLower = true;
                dowels.erase(found);
                break;
            }
            items.push_back(item);
        }
        out.push_back(std::move(items));
    }
    for (const std::vector<CQiang_LiJin*>& dowels : dowelGroups) {
        // A group whose dowels all found their bars is empty by now and would make a shape without
        // items.
        if (dowels.empty()) continue;
        std::vector<LiJinGroupItem> items;
        for (CQiang_LiJin* dowel : dowels) {
            LiJinGroupItem item;
            const float x = position(*dowel);
            item.upper = {x, nullptr, 0, this, nullptr};
            item.lower = {x, dowel, 0, this, nullptr};
            item.hasLower = true;
            items.push_back(item);
        }
        out.push_back(std::move(items));
    }
    return out;
}

// Removes the groups of the chosen kinds, and those of kind 3 whatever the flags say; shapes of
// other classes stay.
void CQiangGouJian_CS_Zu::RemoveShapes(bool vertical, bool strengthening, bool horizontal) {
    std::vector<IShape*> doomed;
    for (const auto& entry : shapes) {
        if ((entry->flags & kRemoved) != 0) continue;
        auto* shape = dynamic_cast<QiangGj_LiSp_Shape*>(entry->shape);
        if (shape == nullptr) continue;
        const int kind = shape->Kind();
        if (kind == 3 || (kind == 0 && vertical) || (kind == 2 && strengthening) || (kind == 1 && horizontal))
            doomed.push_back(shape);
    }
    // The removal runs over a separate list, so `shapes` is not being walked while RemoveShape
    // works on it.
    for (IShape* shape : doomed) RemoveShape(shape);
}

// Appends plain pointers; the items keep ownership, so the pointers are good only as long as their
// shapes and items exist.
void CQiangGouJian_CS_Zu::CollectHorizontalBars(std::vector<CQiang_SPGangJin*>& out) const {
    for (const auto& entry : shapes) {
        if ((entry->flags & kRemoved) != 0) continue;
        auto* shape = dynamic_cast<Qiang_SpJin_Zu_Shape*>(entry->shape);
        if (shape == nullptr) continue;
        for (const std::unique_ptr<SpJinGroupItem>& item : shape->items)
            if (item != nullptr && item->bar != nullptr) out.push_back(item->bar.get());
    }
}

// Position among the live shapes of the same kind, in list order: with kinds 0, 1, 0 the last
// shape gets 1. Removed shapes are skipped, so later ones move up. A null shape, one of kind 3 or
// one not on the canvas gives 0.
std::int32_t CQiangGouJian_CS_Zu::ShapeOrdinal(QiangGj_LiSp_Shape* shape) const {
    if (shape == nullptr || shape->Kind() == 3) return 0;
    std::int32_t ordinal = 0;
    for (const auto& entry : shapes) {
        if ((entry->flags & kRemoved) != 0) continue;
        if (entry->shape == shape) return ordinal;
        auto* other = dynamic_cast<QiangGj_LiSp_Shape*>(entry->shape);
        if (other != nullptr && other->Kind() == shape->Kind()) ++ordinal;
    }
    return 0;
}

int CQiangGouJian_CS_Zu::GroupColour(QiangGj_LiSp_Shape* shape, int baseColour) const {
    if (shape == nullptr) return baseColour;
    const int kind = shape->Kind();
    const std::int32_t count = kind == 0 ? verticalGroupCount : kind == 1 ? horizontalGroupCount : strengtheningGroupCount;
    const std::int32_t ordinal = ShapeOrdinal(shape);
    // Groups within the count taken by Build keep the base colour; only those beyond it are
    // recoloured.
    if (ordinal < count) return baseColour;
    const double step = kind == 0 ? 0.12 : 0.16;
    // Each further ordinal turns the hue back by 43.2 degrees for vertical groups and 57.6 for the
    // others. A red base (hue 0) with vertical ordinal 3 gives 360 - 86.4 = 273.6. Adding 360
    // keeps moderate turns positive before the remainder is taken.
    const double h = std::fmod(Hue(baseColour) - 360.0 * step * (ordinal - 1) + 360.0, 360.0);
    return FromHsv(h, 0.767, 0.369);
}

void CQiangGouJian_CS_Zu::DrawUnder(IRender* renderer, bool forExtents) {
    if (renderer == nullptr || form == nullptr || form->wall == nullptr) return;
    const CQiangGouJian& wall = *form->wall;
    // Level ruler.
    renderer->SetColor(0xD2691E);
    // These two lines span the visible width, so they are left out when extents are measured;
    // otherwise the extents would depend on the current view.
    if (!forExtents && Window() != nullptr) {
        RECT client{};
        GetClientRect(Window(), &client);
        const double left = ScreenToWorld(0, 0).x, right = ScreenToWorld(client.right, 0).x;
        Line(renderer, left, bottom, right, bottom);
        Line(renderer, left, top, right, top);
    }
    renderer->SetColor(0x808080);
    Line(renderer, 0, bottom, 0, top);
    Line(renderer, length, bottom, length, top);
    // With a size of 30, the added 30 puts the mark's tip exactly on the level.
    DrawLevelMark(renderer, -660, bottom + 30, 30);
    DrawLevelMark(renderer, -660, top + 30, 30);
    renderer->SetColor(0xFFA500);
    // bottom and top are relative to the floor, so floorBottom is added for the text: a floor at
    // 3000 with a top of 2900 reads 5.900m.
    LevelText(renderer, floorBottom + bottom, -660, bottom + 40);
    LevelText(renderer, floorBottom + top, -660, top + 40);
    // The storey's height beside the ruler.
    {
        wchar_t text[64] = {};
        std::swprintf(text, 64, L"%0.3fm", (top - bottom) / 1000.0);
        sys::QuickDimension storey;
        storey.color = 0x00FFFF;
        storey.textHeight = 60;
        storey.textFormat = text;
        renderer->SetColor(0x00FFFF);
        storey.DrawOffset(renderer, sys::Point2d(-400, bottom), sys::Point2d(-400, top), 100);
    }
    // The direction arrow.
    renderer->SetColor(0x73FBFD);
    const double s = IsLeftToRight() ? 1 : -1;
    // The arrow fills -400 to 0 either way. Left to right its tail is at -400 and its tip at 0;
    // right to left s is -1, so the tip is at -400 and the tail at 0.
    const double x0 = IsLeftToRight() ? 0 : -400;
    const double ym = static_cast<double>(top + bottom) / 2; // an odd sum's half millimetre kept
    Line(renderer, x0 - 100 * s, ym - 100, x0, ym);
    Line(renderer, x0 - 100 * s, ym + 100, x0, ym);
    Line(renderer, x0 - 400 * s, ym, x0, ym);
    const auto e = static_cast<std::size_t>(form->currentSegment);
    // What follows needs the segment's own data and both its path points; without them the levels
    // and the arrow already drawn remain.
    if (e >= wall.segments.size() || e + 1 >= wall.path.size()) return;
    renderer->SetColor(0xFF0000);
    // Where the floor's partitions divide the segment, across the whole storey and beyond.
    // The document's answer is the floor's erased flag, not whether it filled the list.
    std::vector<sys::PartitionEdge> edges;
    if (sys::Document* document = OpenDocument(); document != nullptr) document->GetPartitionEdges(wall.BlockId(), &edges);
    for (const sys::PartitionEdge& edge : edges) {
        sys::Point2d crossing;
        if (!SegmentEdgeCrossing(edge, wall.path[e].ToPolyVertex(), wall.path[e + 1].point, &crossing)) continue;
        // Measured from the origin, which is already the far end when the elevation reads
        // backwards, so the line falls on the right side without mirroring.
        const double x = crossing.Subtract(origin).Length();
        Line(renderer, x, bottom - 1000.0, x, top + 1000.0);
    }
    // The openings of the segment on this row.
    for (const ElevationLine& line : SegmentOpeningLines(wall, e, form->currentRow, origin))
        Line(renderer, line.from.x, line.from.y, line.to.x, line.to.y);
}

} // namespace durvane
