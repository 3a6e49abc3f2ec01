/*
 * Works through a wall's path one segment at a time and turns each into bar lists and a
 * SegmentBarRange. GenerateVerticalBars makes records from the bar rows, has
 * FinishSegmentVerticalBars link them to neighbouring walls, search their supports and set their
 * levels, and then completes them into bars. The strengthening records follow, because they read
 * the range that the ordinary bars filled. Bars that fall in areas reported by columns are dropped
 * from both lists before these are handed out. CommitConnectionBars runs separately and moves bars
 * from a list into the database.
 */
#include "plugins/durvane/vertbars/vertical_bar_generation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/anchorage.h"
#include "plugins/durvane/vertbars/bar_ends.h"
#include "plugins/durvane/vertbars/bar_positions.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/section_connection_bars.h"
#include "plugins/durvane/vertbars/support_search.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

// The plane through vertex a at level za, vertex b at zb and b moved half the thickness to the
// left at zb (level across the segment); its level at p, truncated. Falls back to za for a
// degenerate segment.
std::int32_t PlaneLevel(const sys::Point2d& a, double za, const sys::Point2d& b, double zb,
                        double halfThickness, const sys::Point2d& p) {
    // With a at (0,0) level 0, b at (1000,0) level 100 and half thickness 100, c is (1000,100) and
    // n is (-10000, 0, 100000); at p = (500,0) the level is 0 + 10000 * 500 / 100000 = 50.
    const sys::Point2d d = b.Subtract(a).Normalized();
    const sys::Point2d c = b.Add(d.Perpendicular().Multiply(halfThickness));
    const sys::Point3d u(b.x - a.x, b.y - a.y, zb - za);
    const sys::Point3d v(c.x - a.x, c.y - a.y, zb - za);
    const sys::Point3d n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    // n.z vanishes when a and b coincide or the thickness is zero, and it is the divisor below.
    if (std::fabs(n.z) < 1e-9) return static_cast<std::int32_t>(std::trunc(za));
    return static_cast<std::int32_t>(std::trunc(za - (n.x * (p.x - a.x) + n.y * (p.y - a.y)) / n.z));
}

// Points from the wall line towards the side the bar lies on. On an arc, a bar inside the circle
// or exactly on it gets the direction to the centre, one outside the direction away from it. On a
// straight run the sign of the cross product tells the side: a = (0,0), b = (1000,0) and p =
// (300,80) give 80, so the left normal is returned; a bar on the line itself gets the right one.
sys::Point2d BendDirectionAt(const WallPathVertex& a, const WallPathVertex& b, const sys::Point2d& p) {
    if (std::fabs(a.bulge) > 0.001) {
        sys::Arc2d arc;
        if (sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) {
            const sys::Point2d radial = p.Subtract(arc.Center());
            const sys::Point2d out = radial.Normalized();
            return radial.LengthSquared() <= arc.Radius() * arc.Radius() ? out.Negated() : out;
        }
    }
    const sys::Point2d d = b.point.Subtract(a.point).Normalized();
    const sys::Point2d e = d.Perpendicular();
    return d.Cross(p.Subtract(a.point)) > 0.0 ? e : e.Negated();
}

// The feet are raw pointers to records that the caller's list owns, so that list has to outlive
// them.
BarFeet FeetOf(VerticalBarRecords& records, bool anchoredOnly) {
    BarFeet feet;
    for (const auto& r : records)
        if (!anchoredOnly || r->needsAnchorage) feet.push_back(r.get());
    return feet;
}

// The floors a wall segment's bars look through: its own (storey height and bottom level), the
// one listed before and after it, and the floor below with the matrix into its plan, where
// foundations (and beams, within the building) are looked for.
struct SegmentFloors {
    int storeyHeight = 3000, floorBottom = 0;
    std::uint64_t floor = 0, previous = 0, next = 0, floorBelow = 0;
    sys::Matrix44 toBelow;
};

SegmentFloors SegmentFloorsOf(const CQiangGouJian& wall) {
    SegmentFloors floors;
    GetFloorInfo(wall.BlockId(), nullptr, &floors.storeyHeight, &floors.floorBottom);
    sys::Database* database = OpenDatabase();
    floors.floor = wall.BlockId();
    floors.previous = database != nullptr ? database->PreviousFloorId(floors.floor) : 0;
    floors.next = database != nullptr ? database->NextFloorId(floors.floor) : 0;
    floors.floorBelow = FindFloorBelow(floors.floor, &floors.toBelow);
    return floors;
}

// The members under the bars' feet, each kind searched in turn and overriding the one before:
// foundations (own floor, then the floor below), beams, and the columns and walls of the floor
// listed before. The kind found last, else kSupportNone.
int SearchSupportsUnderBars(int stamp, const SegmentFloors& floors, std::int32_t wallBottom, const BarFeet& feet) {
    int kind = kSupportNone;
    if (FindFoundationUnderBars(stamp, floors.floor, feet, nullptr)) kind = kSupportFoundation;
    if (FindFoundationUnderBars(stamp, floors.floorBelow, feet, &floors.toBelow)) kind = kSupportFoundation;
    // The || keeps the floor below from being searched for beams once the wall's own floor has
    // given one, whereas foundations are searched on both floors.
    if (FindBeamsUnderBars(stamp, floors.floor, wallBottom, feet, nullptr) ||
        FindBeamsUnderBars(stamp, floors.floorBelow, wallBottom, feet, &floors.toBelow))
        kind = kSupportBeam;
    if (FindColumnsUnderBars(stamp, floors.previous, wallBottom, feet) != nullptr) kind = kSupportColumn;
    if (FindWallsUnderBars(stamp, floors.previous, feet) != nullptr) kind = kSupportWall;
    return kind;
}

// A segment's bottom and top planes where the levels of its path vertices differ from the
// wall's: a bar's level is then the plane's at its position.
struct SegmentSlopes {
    // Keeps references to the two path vertices, so the object must not outlive wall.path or a
    // change that reallocates it. One vertex that differs from the wall's own offset is enough to
    // set a flag; if both vertices share that other offset, the plane is level and simply returns
    // it.
    SegmentSlopes(const CQiangGouJian& wall, const WallPathVertex& a, const WallPathVertex& b, int storeyHeight)
        : v0(a), v1(b), h(storeyHeight), halfThickness(wall.thickness * 0.5),
          bottom(wall.bottomOffset != a.bottomOffset || wall.bottomOffset != b.bottomOffset),
          top(wall.topOffset != a.topOffset || wall.topOffset != b.topOffset) {}

    std::int32_t BottomAt(const sys::Point2d& p) const {
        return PlaneLevel(v0.point, v0.bottomOffset, v1.point, v1.bottomOffset, halfThickness, p);
    }
    std::int32_t TopAt(const sys::Point2d& p) const {
        return PlaneLevel(v0.point, static_cast<double>(v0.topOffset) + h, v1.point,
                          static_cast<double>(v1.topOffset) + h, halfThickness, p);
    }

    const WallPathVertex& v0;
    const WallPathVertex& v1;
    const int h;
    const double halfThickness;
    const bool bottom, top;
};

} // namespace

int FinishSegmentVerticalBars(CQiangGouJian& wall, int stamp, int j, std::int32_t reconnectDistance,
                              SegmentBarRange& range, VerticalBarRecords& records) {
    // A segment needs the vertex after it, so the last vertex starts none; range is left as the
    // caller set it.
    if (j < 0 || static_cast<std::size_t>(j) + 1 >= wall.path.size()) return kSupportNone;
    const WallPathVertex& v0 = wall.path[static_cast<std::size_t>(j)];
    const WallPathVertex& v1 = wall.path[static_cast<std::size_t>(j) + 1];
    const SegmentFloors floors = SegmentFloorsOf(wall);

    const std::vector<sys::PolyVertex> outline = SegmentOutline(wall, j);
    std::vector<const CQiangGouJian*> below, above;
    std::vector<int> belowSegments, aboveSegments;
    FindWallsMeetingSegment(outline, floors.previous, true, v0.bottomOffset, nullptr, below, belowSegments);
    FindWallsMeetingSegment(outline, floors.next, false, v0.topOffset, nullptr, above, aboveSegments);
    LinkBarsToWallsAbove(wall, above, aboveSegments, reconnectDistance, records);
    LinkBarsToWallsBelow(wall, below, belowSegments, reconnectDistance, records);

    range.BottomLevel = v0.bottomOffset;
    range.TopLevel = v0.topOffset + floors.storeyHeight;
    // The slope step further down uses this starting value to recognise bars whose supportTop has
    // not changed.
    for (const auto& r : records)
        r->supportTop = range.BottomLevel;
    const BarFeet searched = FeetOf(records, true);
    int kind = kSupportNotSearched;
    if (!searched.empty()) {
        for (BarRecordHead* bar : searched)
            bar->supportBottom = range.BottomLevel - 500;
        // The search takes the wall bottom with the floor's level added: a floor bottom of -4000
        // and a segment bottom of -50 give -4050, while supportBottom is measured on the same
        // scale as BottomLevel.
        kind = SearchSupportsUnderBars(stamp, floors, floors.floorBottom + range.BottomLevel, searched);
        // A bar that found nothing keeps the 500 below the bottom it started with, and counts.
        if (kind != kSupportNone) {
            // The largest reach below the bottom wins: with BottomLevel 0, bars ending at -900 and
            // at the preset -500 give 900. If nothing was found, FoundationDepth keeps the value
            // the caller put in.
            std::int32_t deepest = INT_MIN;
            for (const BarRecordHead* bar : searched)
                deepest = std::max(deepest, range.BottomLevel - bar->supportBottom);
            range.FoundationDepth = deepest;
        }
        FindWaterStopLevel(wall, j, range.WaterStopLevel);
    }

    // Every third bar of each row, counted from the row's first bar in list order.
    int counter = 0;
    int lastRow = INT_MIN;
    // The flags run 1, 0, 0, 1, 0, 0 along a row, which relies on the records of a row lying next
    // to each other in the list.
    for (const auto& r : records) {
        if (r->row != lastRow) counter = 0;
        lastRow = r->row;
        r->thirdBarFlag = counter % 3 == 0 ? 1 : 0;
        ++counter;
    }

    const int mode = wall.EffectiveDowelMode();
    const std::int32_t cover = ModuleWallSettings().FoundationBottomCover;
    const SegmentSlopes slopes(wall, v0, v1, floors.storeyHeight);
    for (const auto& r : records) {
        // A supportTop that differs from the segment's bottom is kept; the others move onto the
        // sloped plane.
        if (r->supportTop == range.BottomLevel && slopes.bottom) r->supportTop = slopes.BottomAt(r->position);
        r->topLevel = slopes.top ? slopes.TopAt(r->position) : range.TopLevel;
        r->bendDirection = BendDirectionAt(v0, v1, r->position);
        // A bar without a support gets a fixed bend and a length from the segment's depth: a
        // FoundationDepth of 500 and a cover of 40 give 460. FoundationDepth must therefore be
        // final before this loop.
        if (r->support != nullptr) {
            AnchorBarInSupport(*r, mode);
        } else {
            r->dowelBottomBend = 150;
            r->anchorageLength = range.FoundationDepth - cover;
        }
    }

    if (kind == kSupportFoundation) {
        // As soon as one bar has no support, the sum below is at least FoundationDepth, since that
        // bar's length is FoundationDepth - cover. Starting at 0 keeps negative lengths from
        // pulling the result below the cover.
        std::int32_t deepest = 0;
        for (const auto& r : records)
            deepest = std::max(deepest, r->anchorageLength);
        range.DowelDepth = cover + deepest;
    } else if (kind >= kSupportBeam) {
        // kSupportNotSearched is the largest kind, so a segment without bars to anchor also gets
        // 0; with kSupportNone the depth the caller passed in stays.
        range.DowelDepth = 0;
    }
    return kind;
}

// Needs a range that FinishSegmentVerticalBars has already filled for the same segment, as the
// levels and the foundation depth come straight from it.
void FinishWallTableVerticalBars(CQiangGouJian& wall, int stamp, int j, const SegmentBarRange& range,
                                 ConnectionBarRecords& records) {
    if (j < 0 || static_cast<std::size_t>(j) + 1 >= wall.path.size() || records.empty()) return;
    const WallPathVertex& v0 = wall.path[static_cast<std::size_t>(j)];
    const WallPathVertex& v1 = wall.path[static_cast<std::size_t>(j) + 1];
    const SegmentFloors floors = SegmentFloorsOf(wall);

    // Every bar stands on the segment's bottom; a dowel looks for its support from there, 500
    // below it until a member is found, as the ordinary bars do.
    BarFeet dowels;
    for (const auto& r : records) {
        r->topLevel = range.TopLevel;
        r->supportTop = range.BottomLevel;
        if (r->needsAnchorage) {
            r->supportBottom = range.BottomLevel - 500;
            dowels.push_back(r.get());
        }
    }
    const std::int32_t wallBottom = floors.floorBottom + range.BottomLevel;
    if (!dowels.empty()) SearchSupportsUnderBars(stamp, floors, wallBottom, dowels);
    FindSlabsAtWallTop(floors.floor, wallBottom, range.TopLevel - range.BottomLevel, records);

    const std::int32_t cover = ModuleWallSettings().FoundationBottomCover;
    const SegmentSlopes slopes(wall, v0, v1, floors.storeyHeight);
    for (const auto& r : records) {
        if (slopes.bottom) r->supportTop = slopes.BottomAt(r->position);
        if (slopes.top) r->topLevel = slopes.TopAt(r->position);
        r->bendDirection = BendDirectionAt(v0, v1, r->position);
        // The else branch also takes in the upward bars, which get the same length as a dowel
        // without a support.
        if (r->needsAnchorage && r->support != nullptr)
            AnchorDowelInSupport(*r);
        else
            r->anchorageLength = range.FoundationDepth - cover;
    }
}

void GenerateVerticalBars(CQiangGouJian& wall, int stamp, std::int32_t reconnectDistance,
                          const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                          std::vector<WallBarList>& ordinary, std::vector<WallBarList>& strengthening,
                          std::vector<SegmentBarRange>& ranges) {
    // The openings of the walls above end the stubs that run into them.
    std::vector<sys::PolyVertex> upperOpenings;
    sys::Database* database = OpenDatabase();
    if (const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0) {
        EntityList above;
        CollectFloorEntities(next, kWallClass, above);
        for (const sys::HandledObject* other : above)
            other->GetProperty(kWallOpeningBoxes, &upperOpenings);
    }
    std::int32_t smallest = INT_MAX;
    const int n = wall.RowCount();
    for (std::size_t j = 0; j + 1 < wall.path.size(); ++j) {
        SegmentBarRange range;
        // The wall's own thickness is the starting value, and it remains the depth of a segment
        // whose search finds no member.
        range.FoundationDepth = wall.foundationThickness;
        const int ks = j < starts.size() ? starts[j].kind : kEndKindFree;
        const int ke = j < ends.size() ? ends[j].kind : kEndKindFree;
        BarRowLines rows;
        VerticalBarRows(wall, static_cast<int>(j), rows, 9);
        // n < 2 is tested first, so the index min(n, 9) - 1 is at least 1. A skipped segment still
        // pushes its range, which keeps ranges[j] belonging to segment j; the bar lists get no
        // entry for it, so their index is not the segment number.
        if (n < 2 || rows[0].empty() || rows[static_cast<std::size_t>(std::min(n, 9) - 1)].empty()) {
            ranges.push_back(range);
            continue;
        }
        const BarRowLine& first = rows[0];
        const BarRowLine& last = rows[static_cast<std::size_t>(std::min(n, 9) - 1)];
        const BarZoneCorners corners{last.front().point, first.front().point, first.back().point,
                                     last.back().point};
        VerticalBarRecords records;
        for (int k = 0; k < std::min(n, 9); ++k)
            MakeRowBarRecords(wall, rows[static_cast<std::size_t>(k)], k, static_cast<int>(j), ks, ke,
                              corners, records);
        FinishSegmentVerticalBars(wall, stamp, static_cast<int>(j), reconnectDistance, range, records);
        ranges.push_back(range);
        // A segment with no height adds no bar list and has no influence on the wall's foundation
        // thickness.
        if (range.TopLevel > range.BottomLevel) {
            smallest = std::min(smallest, range.FoundationDepth);
            WallBarList bars;
            CompleteVerticalBars(wall, static_cast<int>(j), records, upperOpenings, bars);
            records.clear();
            WallBarList extra;
            ConnectionBarRecords extraRecords;
            const bool hasRecord =
                LaySectionConnectionBars(wall, static_cast<int>(j), rows, corners, ks, ke, extraRecords);
            if (hasRecord) {
                // The records get their levels and anchorage here, before the bars of extra are
                // made from them.
                FinishWallTableVerticalBars(wall, stamp, static_cast<int>(j), range, extraRecords);
                SetConnectionBarLengths(wall, static_cast<int>(j), extraRecords, extra);
            }
            DropBarsInNeighbourAreas(wall, stamp, static_cast<int>(j), bars, &extra);
            ordinary.push_back(std::move(bars));
            if (hasRecord) strengthening.push_back(std::move(extra));
        }
    }
    // Written after the loop because every segment reads foundationThickness as its starting
    // depth; an earlier write would carry one segment's depth into the next. Depths of 900 and 500
    // leave the wall with 500. INT_MAX means that no segment had height, and the old value stays.
    if (smallest != INT_MAX) wall.foundationThickness = smallest;
}

void DropBarsInNeighbourAreas(const CQiangGouJian& wall, int stamp, int j, WallBarList& ordinary,
                              WallBarList* strengthening) {
    if (j < 0 || static_cast<std::size_t>(j) + 1 >= wall.path.size()) return;
    if (ordinary.empty() && (strengthening == nullptr || strengthening->empty())) return;
    const std::vector<sys::PolyVertex> outline = SegmentOutline(wall, j);
    // A column with several outlines is asked once.
    std::vector<const sys::HandledObject*> asked;
    std::vector<std::vector<sys::PolyVertex>> areas;
    for (const SupportCacheEntry& entry : FindColumnsOverlappingOutline(stamp, outline, wall.BlockId())) {
        if (entry.member == nullptr || entry.member == &wall ||
            std::find(asked.begin(), asked.end(), entry.member) != asked.end())
            continue;
        asked.push_back(entry.member);
        VerticalBarAreaQuery query;
        query.thickness = wall.thickness;
        query.start = wall.path[static_cast<std::size_t>(j)].point;
        query.direction = wall.path[static_cast<std::size_t>(j) + 1].point.Subtract(query.start).Normalized();
        query.outline = outline;
        if (entry.member->GetProperty(kMemberVerticalBarAreas, &query))
            areas.insert(areas.end(), query.areas.begin(), query.areas.end());
    }
    if (areas.empty()) return;
    // The test uses the foot of the bar's first point. Bars without points and bars of other types
    // count as outside, so they stay in the list.
    const auto inArea = [&](const std::unique_ptr<WallBar>& bar) {
        sys::Point2d p;
        if (const auto* lijin = dynamic_cast<const CQiang_LiJin*>(bar.get())) {
            if (lijin->points.empty()) return false;
            p = sys::Point2d(lijin->points.front().bottom.x, lijin->points.front().bottom.y);
        } else if (const auto* zqjin = dynamic_cast<const CQiang_ZQJin*>(bar.get())) {
            if (zqjin->points.empty()) return false;
            p = sys::Point2d(zqjin->points.front().bottom.x, zqjin->points.front().bottom.y);
        } else {
            return false;
        }
        return std::any_of(areas.begin(), areas.end(),
                           [&](const auto& a) { return PointInOutline(a, p) != 0; });
    };
    ordinary.erase(std::remove_if(ordinary.begin(), ordinary.end(), inArea), ordinary.end());
    if (strengthening != nullptr)
        strengthening->erase(std::remove_if(strengthening->begin(), strengthening->end(), inArea),
                             strengthening->end());
}

void CommitConnectionBars(CQiangGouJian& wall, WallBarList& bars, int side, sys::Transaction* transaction) {
    std::vector<std::unique_ptr<CQiang_LiJin>> taken;
    for (auto it = bars.begin(); it != bars.end();) {
        auto* bar = dynamic_cast<CQiang_LiJin*>(it->get());
        // Bars of the other side and objects that are not CQiang_LiJin stay in the list, so one
        // list can be passed once for each side.
        if (bar != nullptr && (bar->IsDowel() ? 1 : 0) == side) {
            // The release has to come before the erase, which would otherwise delete the bar that
            // taken now owns.
            it->release();
            taken.emplace_back(bar);
            it = bars.erase(it);
        } else {
            ++it;
        }
    }
    sys::Database* database = OpenDatabase();
    sys::Transaction* own = nullptr;
    // A transaction is begun only when the caller gives none, and only that one is committed at
    // the end; the caller's own is left for the caller to commit.
    if (transaction == nullptr && database != nullptr) transaction = own = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(wall.BlockId(), true));
    MergeConnectionBars(taken);
    // Runs after the merge, so the mark goes to the first bar of the merged list. A height of 3000
    // turns the name C12 into 层高3000,C12, and a name that already holds 层高 is not marked again. At
    // most 15 of the 21 characters are needed: two signs, eleven for a 32-bit number, the comma
    // and the terminator.
    if (side == 0 && !taken.empty() && taken.front()->name.find(L"层高") == std::wstring::npos) {
        wchar_t prefix[21];
        std::swprintf(prefix, 21, L"层高%d,", wall.Height());
        taken.front()->name = prefix + taken.front()->name;
    }
    for (std::unique_ptr<CQiang_LiJin>& bar : taken) {
        const std::uint64_t id = transaction->AddObject(bar.get());
        // An id of 0 keeps the bar out of the wall's list and off the floor; without a floor block
        // the bar is still stored and listed.
        if (id == 0) continue;
        wall.verticalBars.push_back(id);
        if (floor != nullptr) floor->AppendEntity(bar.get());
    }
    if (own != nullptr) own->Commit();
}

} // namespace durvane
