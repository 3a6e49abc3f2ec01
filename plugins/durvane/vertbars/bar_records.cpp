/*
 * Turns finished bar records into bar entities, and finds which member carries a bar's foot. A
 * record's levels are summed into a main bar and a dowel that meet at the stub above the support;
 * the upper end of a bar that passes the storey is written relative to the floor above, which is
 * why the storey height is fetched first. AssignSupportToBarFeet relies on MemberLevelsAtPoint to
 * compare two candidate supports. Supports and cache entries hold plain pointers to members, which
 * must outlive them.
 */
#include "plugins/durvane/vertbars/bar_records.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

int StoreyHeightOf(const CQiangGouJian& wall) {
    int h = 3000;
    // Resets the height on failure, whatever the call left in h.
    if (!GetFloorInfo(wall.BlockId(), nullptr, &h, nullptr)) h = 3000;
    return h;
}

} // namespace

// With supportTop = -100 and anchorageLength = 600 the foot is at -700. Without a dowel,
// bottomStub = 500 and no gap, it is at 400.
std::int32_t VerticalBarRecord::BottomLevel() const {
    if (needsAnchorage) return supportTop - anchorageLength;
    return supportTop + bottomStub + mainStartGap;
}

std::int32_t VerticalBarRecord::TopLevel() const {
    if (hasMain) return topLevel + topStub;
    return supportTop + bottomStub;
}

void VerticalBarRecord::MakeBars(WallBarList& out, const CQiangGouJian& wall) const {
    const int h = StoreyHeightOf(wall);
    const unsigned spacing = static_cast<unsigned>(spec.Spacing());
    if (hasMain) {
        auto bar = std::make_unique<CQiang_LiJin>(wall.Handle(), spacing, 0u, 0);
        QiangBarPoint p;
        // The main bar starts where the dowel ends, raised by mainStartGap.
        p.bottom = sys::PointAtLevel(position, supportTop + bottomStub + mainStartGap);
        // The top is stored less the storey height: topLevel 3000, topStub 500 and h = 3000 give
        // 500. The length test below adds h back, because the bottom is not reduced.
        p.top = sys::PointAtLevel(position, static_cast<double>(topLevel) + topStub - h);
        p.direction = bendDirection;
        // The sign of a bend becomes a side flag and its size the leg length; a bend of 0 counts
        // as the positive side.
        p.bottomLegSide = mainBottomBend >= 0;
        p.topLegSide = mainTopBend >= 0;
        p.offset = partnerOffset;
        bar->spec = spec.Spec();
        bar->topLeg = std::abs(mainTopBend);
        bar->bottomLeg = std::abs(mainBottomBend);
        bar->jointLength = jointLength;
        bar->jointKind = jointKind;
        const bool longEnough = (p.top.z + h) - p.bottom.z > 50.0;
        bar->points.push_back(p);
        if (longEnough) out.push_back(std::move(bar));
    }
    if (needsAnchorage) {
        auto bar = std::make_unique<CQiang_LiJin>(
            wall.Handle(), spacing, static_cast<unsigned>(anchorageLength), std::abs(dowelBottomBend));
        QiangBarPoint p;
        // Both dowel levels belong to this floor, so its length needs no storey height: it is
        // anchorageLength + bottomStub.
        p.bottom = sys::PointAtLevel(position, static_cast<double>(supportTop) - anchorageLength);
        p.top = sys::PointAtLevel(position, static_cast<double>(supportTop) + bottomStub);
        p.direction = bendDirection;
        p.bottomLegSide = dowelBottomBend >= 0;
        p.topLegSide = dowelTopBend >= 0;
        bar->spec = spec.Spec();
        bar->topLeg = std::abs(dowelTopBend);
        bar->bottomLeg = std::abs(dowelBottomBend);
        bar->dowelDepth = anchorageLength;
        bar->dowelStub = bottomStub;
        bar->jointLength = jointLength;
        bar->jointKind = jointKind;
        const bool longEnough = p.top.z - p.bottom.z > 50.0;
        bar->points.push_back(p);
        if (longEnough) out.push_back(std::move(bar));
    }
}

void ConnectionBarRecord::MakeBars(WallBarList& out, const CQiangGouJian& wall) const {
    const int h = StoreyHeightOf(wall);
    if (upperSpec.Spacing() > 0) {
        auto bar = std::make_unique<CQiang_ZQJin>(wall.Handle(), static_cast<unsigned>(upperSpec.Spacing()));
        QiangZQJinPoint p;
        // The bar laps upperOverlap below the top level and rises upperStub above it. With
        // topLevel = h = 3000, overlap 600 and stub 500 it runs from 2400 to a stored 500, a
        // length of 1100.
        p.bottom = sys::PointAtLevel(position, static_cast<double>(topLevel) - upperOverlap);
        p.top = sys::PointAtLevel(position, static_cast<double>(topLevel) - h + upperStub);
        p.direction = bendDirection;
        p.side = bendDirection;
        bar->spec = upperSpec;
        bar->topLeg = mainTopBend;
        bar->bottomLeg = mainBottomBend;
        const bool longEnough = (p.top.z + h) - p.bottom.z > 50.0;
        bar->points.push_back(p);
        if (longEnough) out.push_back(std::move(bar));
    }
    if (lowerSpec.Spacing() > 0) {
        auto bar = std::make_unique<CQiang_ZQJin>(wall.Handle(), static_cast<unsigned>(lowerSpec.Spacing()));
        QiangZQJinPoint p;
        p.bottom = sys::PointAtLevel(position, static_cast<double>(supportTop) - lowerAnchorage);
        p.top = sys::PointAtLevel(position, static_cast<double>(supportTop) + lowerStub);
        p.direction = bendDirection;
        p.side = bendDirection;
        bar->spec = lowerSpec;
        bar->topLeg = dowelTopBend;
        bar->bottomLeg = dowelBottomBend;
        // A lower bar without anchorage can still be appended, but is not marked as a dowel.
        bar->isDowel = lowerAnchorage > 0;
        const bool longEnough = p.top.z - p.bottom.z > 50.0;
        bar->points.push_back(p);
        if (longEnough) out.push_back(std::move(bar));
    }
}

void MemberLevelsAtPoint(const sys::Point2d& point, const sys::HandledObject& member, std::int32_t& top,
                         std::int32_t& bottom) {
    const char* name = member.ClassName();
    if (IsClass(name, kBaseModelClass)) {
        // The point goes in and the levels come back through the same object, top in x and bottom
        // in y, so a copy is passed. The support classes further down answer the same key into two
        // int32 values, so the class must be known before the buffer is chosen.
        sys::Point2d asked = point;
        if (member.GetProperty(kMemberTopBottom, &asked)) {
            top = TruncatedLevel(asked.x);
            bottom = TruncatedLevel(asked.y);
        }
        return;
    }
    if (IsClass(name, kRampClass) || IsClass(name, "ZrdRaft") || IsClass(name, "ZrdCatch") ||
        IsClass(name, "ZrdZD") || IsClass(name, "ZrdDJ")) {
        sys::Point3d asked(point.x, point.y, 0.0);
        if (member.GetProperty(kMemberLevelsAt, &asked)) {
            top = TruncatedLevel(asked.x);
            bottom = TruncatedLevel(asked.y);
        }
        return;
    }
    if (IsSupportClassName(name)) {
        std::int32_t range[2] = {0, 0};
        if (member.GetProperty(kMemberTopBottom, range)) {
            top = range[0];
            bottom = range[1];
        }
        return;
    }
    if (IsClass(name, kBeamClass)) {
        if (!IsFoundationBeam(member)) return;
        ForEachBeamSpanOver(member, point, [&](const BeamSpanOver& over) {
            top = over.height.top;
            // A beam gives its top and height: top -500 and height 800 make the bottom -1300.
            bottom = over.height.top - over.height.height;
            return false;
        });
    }
}

// The order of calls matters: modes 2 to 5 never replace a support, while mode 1 can replace one
// set earlier by any mode. Any other mode changes nothing.
int AssignSupportToBarFeet(const std::vector<BarRecordHead*>& bars,
                           const std::vector<sys::PolyVertex>& outline, const sys::HandledObject& member,
                           int mode) {
    int count = 0;
    if (mode < 1 || mode > 5) return 0;
    for (BarRecordHead* bar : bars) {
        if (bar == nullptr || !bar->needsAnchorage || PointInOutline(outline, bar->position) == 0) continue;
        if (mode != 1) {
            if (bar->support == nullptr) bar->support = &member;
            continue;
        }
        std::vector<std::vector<sys::PolyVertex>> own;
        // If the member supplies no outlines the list stays empty, and the foot counts as outside
        // it.
        member.GetProperty(kMemberOutlines, &own);
        bool inside = false;
        for (const std::vector<sys::PolyVertex>& o : own)
            if (LocatePointInPolygon(bar->position, o) != 0) {
                inside = true;
                break;
            }
        if (!inside) continue;
        // Counts the foot even when its present support is kept.
        ++count;
        if (bar->support == nullptr) {
            bar->support = &member;
            continue;
        }
        // The levels start at 0, so a member that answers none is compared as if its bottom were
        // 0.
        std::int32_t newTop = 0, newBottom = 0, oldTop = 0, oldBottom = 0;
        MemberLevelsAtPoint(bar->position, member, newTop, newBottom);
        MemberLevelsAtPoint(bar->position, *bar->support, oldTop, oldBottom);
        // The deeper member wins: a bottom of -1500 replaces one of -900. On a tie the earlier
        // support stays.
        if (newBottom < oldBottom) bar->support = &member;
    }
    return count;
}

// The outline stays empty here, so only the box describes the member.
SupportCacheEntry SupportCacheEntry::FromBox(const sys::HandledObject& member, const sys::Bound2d& box) {
    SupportCacheEntry entry;
    entry.member = &member;
    entry.box = box;
    return entry;
}

SupportCacheEntry SupportCacheEntry::FromOutline(const sys::HandledObject& member,
                                                 const std::vector<sys::PolyVertex>& outline) {
    SupportCacheEntry entry;
    entry.member = &member;
    entry.outline = outline;
    // The box is built from the vertices; an empty outline leaves it as constructed.
    for (const sys::PolyVertex& v : outline)
        entry.box.Extend(v.point);
    return entry;
}

} // namespace durvane
