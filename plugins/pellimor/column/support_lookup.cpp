/*
 * Finds the member that a column stands on, or that meets its top, at a plan point. The cached
 * lookups go through SlotFor, which fills a slot with one floor's candidates when a new stamp asks
 * for it; the slot's grid then names the entries at the point, and elevations decide among them.
 * The lookups ending in InFloor walk the floor's entities instead and need no slot. Both kinds
 * fill SupportOutputs only when they find a member. The slots are static state shared by all
 * lookups.
 */
#include "plugins/pellimor/column/support_lookup.h"

#include <cmath>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/column/support_cell_index.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

namespace {

// Start values for a search: lowest begins at the largest int and highest at the smallest, and
// FindSupportBelow takes either one left standing as nothing found. The smallest is written as a
// subtraction because 2147483648 does not fit an int.
constexpr int kNMax = 2147483647;
constexpr int kNMin = -2147483647 - 1;

constexpr int kKindFoundation = 1;
// Also given for a beam below, not just for members above; a column or wall below gets 3.
constexpr int kKindBeamOrColumnAbove = 2;
constexpr int kKindBelow = 3;

// The order gives each cache its place in the array in Slots, so a new value needs a longer array
// there.
enum class Cache { kSupport, kColumn, kBeam, kWall };

// One floor's candidates, kept for a run.
struct Slot {
    std::uint64_t floor = 0;
    int stamp = 0;
    bool built = false;
    // Entries borrow their members by plain pointer, and index points back at this vector: refill
    // it only through Fill, which rebuilds the index.
    std::vector<SupportCacheEntry> entries;
    // The entries' boxes in plan cells: a run asks once per column and bar, and a walk of
    // every entry each time would grow with the square of the floor's members.
    SupportCellIndex index;

    void Fill(Cache cache, std::uint64_t floorId);
    // The entries whose box holds the point, in list order.
    std::vector<std::uint32_t> At(const sys::Point2d& p) const {
        std::vector<std::uint32_t> hits;
        index.Find(p, hits);
        return hits;
    }
};

// Two floors per cache, so that queries alternating between them do not push each other out.
struct SlotPair {
    Slot a, b;
};

SlotPair& Slots(Cache cache) {
    static SlotPair pairs[4];
    return pairs[static_cast<int>(cache)];
}

std::uint64_t CurrentFloor() {
    sys::Database* database = OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

// The floors of the two slots of a cache, from the current floor.
void SlotFloors(Cache cache, std::uint64_t& a, std::uint64_t& b) {
    // Both stay 0 without a database or a current floor. SlotFor and Build reject floor 0
    // themselves, so it never matches a slot.
    a = b = 0;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const std::uint64_t current = database->CurrentFloorId();
    if (current == 0) return;
    switch (cache) {
    case Cache::kSupport:
        a = current;
        b = FindFloorBelow(current, nullptr);
        break;
    // Slot a is the floor above, the only one FindColumnAbove accepts, and slot b the floor below.
    case Cache::kColumn:
        a = database->NextFloorId(current);
        b = database->PreviousFloorId(current);
        break;
    case Cache::kBeam:
    case Cache::kWall:
        a = current;
        b = database->PreviousFloorId(current);
        break;
    }
}

// One entry per outline, so a member with three outlines has three entries and can be met more
// than once at a point.
void AddOutlines(std::vector<SupportCacheEntry>& entries, sys::HandledObject& entity) {
    for (const auto& outline : Outlines(entity))
        entries.push_back(SupportCacheEntry::FromOutline(&entity, outline));
}

std::vector<SupportCacheEntry> Candidates(Cache cache, std::uint64_t floorId) {
    std::vector<SupportCacheEntry> entries;
    ForEachEntity(floorId, [&](sys::HandledObject& entity) {
        switch (cache) {
        case Cache::kSupport:
            if (Named(entity, "ZrdBasicModelClass")) {
                // Only a box is kept for this class and the outline stays empty; the lookup asks
                // the member itself whether anything lies at the point.
                entries.push_back(SupportCacheEntry::FromBox(&entity, PlanBox(entity)));
            } else if (Named(entity, "ZrdFoucs")) {
                std::uint8_t support = 0;
                if (entity.GetProperty(118, &support) && support != 0) AddOutlines(entries, entity);
            } else if (IsSupportClassName(entity.ClassName())) {
                AddOutlines(entries, entity);
            }
            break;
        case Cache::kColumn:
            if (Named(entity, "CZhuGouJian")) AddOutlines(entries, entity);
            break;
        case Cache::kBeam:
            if (Named(entity, "ZrdFoucs")) AddOutlines(entries, entity);
            break;
        case Cache::kWall:
            if (Named(entity, "CQiangGouJian")) AddOutlines(entries, entity);
            break;
        }
        return true;
    });
    return entries;
}

void Slot::Fill(Cache cache, std::uint64_t floorId) {
    // The index holds a pointer to the entries, so it is emptied before they are replaced and
    // built again after. The stamp is left alone here; SlotFor writes it.
    index.Clear();
    entries = Candidates(cache, floorId);
    index.Build(entries);
    floor = floorId;
    built = true;
}

// Fills a slot ahead of the lookups. A floor that belongs to neither slot is passed over, and the
// slot keeps its earlier stamp, so a lookup with a different stamp fills it again.
void Build(Cache cache, std::uint64_t floorId) {
    std::uint64_t a = 0, b = 0;
    SlotFloors(cache, a, b);
    SlotPair& pair = Slots(cache);
    Slot* slot = floorId != 0 && floorId == a ? &pair.a : floorId != 0 && floorId == b ? &pair.b : nullptr;
    if (slot == nullptr) return;
    slot->Fill(cache, floorId);
}

// The slot of the floor, rebuilt for another run (or when it last held another floor);
// null for a floor that fits neither slot.
const Slot* SlotFor(Cache cache, std::uint64_t floorId, int stamp, bool onlyA) {
    if (floorId == 0) return nullptr;
    std::uint64_t a = 0, b = 0;
    SlotFloors(cache, a, b);
    SlotPair& pair = Slots(cache);
    // With onlyA a query for slot b's floor gets null, which keeps the upward lookups off the
    // lower floor.
    Slot* slot = floorId == a ? &pair.a : !onlyA && floorId == b ? &pair.b : nullptr;
    if (slot == nullptr) return nullptr;
    // The floor is compared too, because moving to another current floor changes what a and b
    // stand for while the stamp may be the same.
    if (!slot->built || slot->stamp != stamp || slot->floor != floorId) {
        slot->Fill(cache, floorId);
        slot->stamp = stamp;
    }
    return slot;
}

bool BoxHolds(const SupportCacheEntry& e, const sys::Point2d& p) {
    return e.box.Contains(p);
}

bool OutlineTest(const SupportCacheEntry& e, const sys::Point2d& p) {
    return BoxHolds(e, p) && OutlineHolds(e.outline, p);
}

// Key 9 at the point: {top, bottom to the slab, bottom to the pit}; false when not answered.
bool ElevationsAt(const sys::HandledObject& member, const sys::Point2d& p, int& top, int& slabBottom,
                  int& pitBottom) {
    // The buffer works both ways: the plan point goes in as x and y, and an answer replaces it
    // with three elevations. Without an answer it may still hold coordinates, so it must not be
    // read then.
    sys::Point3d answer(p.x, p.y, 0);
    if (!member.GetProperty(9, &answer)) return false;
    top = Whole(answer.x);
    slabBottom = Whole(answer.y);
    pitBottom = Whole(answer.z);
    return true;
}

// Key 1 {top, bottom}; zeroed first.
bool TopBottom(const sys::HandledObject& member, int& top, int& bottom) {
    std::int32_t range[2] = {0, 0};
    const bool answered = member.GetProperty(1, range);
    top = range[0];
    bottom = range[1];
    return answered;
}

int SupportLookupFloorBottom(std::uint64_t floorId) {
    int bottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &bottom);
    return bottom;
}

// Each output pointer may be null and is then skipped. A grade starts from 0, so a member that
// does not answer does not leave an earlier value in the caller's variable.
void Fill(const sys::HandledObject& member, SupportOutputs out, int kind) {
    if (out.kind != nullptr) *out.kind = kind;
    if (out.seismic != nullptr) {
        std::int32_t grade = 0;
        member.GetProperty(1001, &grade);
        *out.seismic = grade;
    }
    if (out.concrete != nullptr) {
        std::int32_t grade = 0;
        member.GetProperty(1002, &grade);
        *out.concrete = grade;
    }
}

int ColumnBottom(const CZhuGouJian& column) {
    return column.section.BottomElevation(column.BlockId());
}

// Summed in 64 bits so that the addition itself cannot overflow; the result is then cut back to
// int.
int ColumnTop(const CZhuGouJian& column) {
    return static_cast<int>(static_cast<std::int64_t>(ColumnBottom(column)) + column.section.Height(column.BlockId()));
}

// Picks which bottom counts: 1 takes the pit's, 0 the slab's. Other values still use the slab's
// for ZrdBasicModelClass but leave rafts out, and the members of IsSumpPitOrPier count only with
// 1.
int Mode() {
    return CurrentColumnSettings().dowelHookReach;
}

// Floor bottom plus storey plus the wall's own offset: 3000 + 3300 - 50 gives 6250. The offset
// starts at 0 for a wall that does not answer it.
int WallTopAt(std::uint64_t floorId, const sys::HandledObject& wall) {
    int storey = 0, bottom = 0;
    GetFloorInfo(floorId, nullptr, &storey, &bottom);
    std::int32_t offset = 0;
    wall.GetProperty(18, &offset);
    return static_cast<int>(std::int64_t{storey} + bottom + offset);
}

bool IsSumpPitOrPier(const sys::HandledObject& e) {
    return Named(e, "ZrdCatch") || Named(e, "ZrdZD") || Named(e, "ZrdDJ");
}

// A member under the column: its top meets the column's bottom.
struct MemberBelow {
    sys::HandledObject* member = nullptr;
    int top = 0;
    int low = 0;
};

// A member's top on its floor, its bottom into low where it answers one.
using TopOfMember = int (*)(std::uint64_t floorId, const sys::HandledObject& member, int& low);

int RangeTop(std::uint64_t, const sys::HandledObject& member, int& low) {
    int top = 0;
    TopBottom(member, top, low);
    return top;
}

int WallTop(std::uint64_t floorId, const sys::HandledObject& wall, int&) { return WallTopAt(floorId, wall); }

// The first member of the cache at the point whose outline holds it and whose top is bottom.
MemberBelow FirstCachedBelow(Cache cache, int stamp, std::uint64_t floorId, const sys::Point2d& p, int bottom,
                             TopOfMember topOf) {
    const Slot* slot = SlotFor(cache, floorId, stamp, false);
    if (slot == nullptr) return {};
    for (const std::uint32_t hit : slot->At(p)) {
        const SupportCacheEntry& e = slot->entries[hit];
        if (!OutlineTest(e, p)) continue;
        int low = 0;
        const int top = topOf(floorId, *e.entity, low);
        // The match is exact: with the column's bottom at 3000, a top of 2999 is passed over and
        // the next hit tried.
        if (top == bottom) return {e.entity, top, low};
    }
    return {};
}

// The same over the floor's members of the class, without a cache.
MemberBelow FirstBelowInFloor(const char* className, std::uint64_t floorId, const sys::Point2d& p, int bottom,
                              TopOfMember topOf) {
    MemberBelow found;
    ForEachEntity(floorId, [&](sys::HandledObject& m) {
        if (!Named(m, className)) return true;
        for (const auto& outline : Outlines(m)) {
            if (!OutlineHolds(outline, p)) continue;
            int low = 0;
            const int top = topOf(floorId, m, low);
            if (top == bottom) {
                found = {&m, top, low};
                // False ends the walk of the floor, so the first match in list order wins, as in
                // the cached lookup.
                return false;
            }
        }
        return true;
    });
    return found;
}

// Hands the heights of each span of beam m whose plan box holds p to visit, in span order,
// until visit answers false.
template <class Visit>
void ForEachBeamSpanOver(const sys::HandledObject& m, const sys::Point2d& p, Visit visit) {
    ForEachBeamSpanBox(m, [&](std::int32_t s, const sys::Bound2d& bounds) {
        if (!bounds.Contains(p)) return true;
        // The span number goes in and the heights come back in the same struct, where they start
        // at 0.
        SpanHeightQuery height{s, 0, 0};
        m.GetProperty(114, &height);
        return visit(height);
    });
}

} // namespace

SupportCacheEntry SupportCacheEntry::FromBox(sys::HandledObject* entity, const sys::Bound2d& box) {
    SupportCacheEntry e;
    e.entity = entity;
    e.box = box;
    return e;
}

// Builds the plan box that the grid files the entry under, so it must enclose the arcs and not
// just the vertices. Between (0, 0) and (1000, 0) a bulge of 1 is a half circle that reaches 500
// past the chord, which the two end points alone would miss.
SupportCacheEntry SupportCacheEntry::FromOutline(sys::HandledObject* entity, const std::vector<sys::PolyVertex>& outline) {
    SupportCacheEntry e;
    e.entity = entity;
    e.outline = outline;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline[i];
        if (std::fabs(v.bulge) > 0.001) {
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            ArcBounds(v, outline[(i + 1) % n].point, minX, minY, maxX, maxY);
            e.box.Extend(sys::Point2d(minX, minY));
            e.box.Extend(sys::Point2d(maxX, maxY));
        } else {
            // A straight edge adds just its start; its end is the start of the next edge. A bulge
            // up to 0.001 counts as straight, which on a chord of 1000 ignores a bow of at most
            // 0.5.
            e.box.Extend(v.point);
        }
    }
    return e;
}

// Goes through the entries at the point in list order, each class by its own rule, and brings
// lowest down as it accepts them. The result is the entry accepted last. A null result leaves
// depth untouched.
sys::HandledObject* FindSupportBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                     const sys::Point2d& p, SupportOutputs out, int* depth, int bottomOffset) {
    const Slot* slot = SlotFor(Cache::kSupport, floorId, stamp, false);
    if (slot == nullptr) return nullptr;
    (void)column;
    int lowest = kNMax, highest = kNMin;
    sys::HandledObject* result = nullptr;
    const int ef = SupportLookupFloorBottom(floorId);
    const int mode = Mode();
    for (const std::uint32_t hit : slot->At(p)) {
        const SupportCacheEntry& e = slot->entries[hit];
        if (!BoxHolds(e, p)) continue;
        const sys::HandledObject& m = *e.entity;
        int x = 0, y = 0, z = 0;
        if (Named(m, "ZrdBasicModelClass")) {
            // A member that does not answer at the point has nothing there.
            if (!ElevationsAt(m, p, x, y, z)) continue;
            // This class answers relative to the floor's bottom: with ef at -3000 and an answer of
            // -800 the bottom is at -3800.
            const std::int64_t b = std::int64_t{ef} + (mode == 1 ? z : y);
            const std::int64_t t = std::int64_t{ef} + x;
            if (b <= lowest && lowest <= t) {
                highest = static_cast<int>(std::max<std::int64_t>(highest, t));
                lowest = static_cast<int>(b);
                result = e.entity;
            }
        } else if (Named(m, "ZrdFoucs")) {
            if (!ElevationsAt(m, p, x, y, z)) continue;
            highest = std::max(highest, x);
            lowest = std::min(lowest, y);
            result = e.entity;
        } else if (!OutlineHolds(e.outline, p)) {
            // From here on the point must also lie inside the entry's outline; the box alone would
            // take in the corners outside a round or slanted member.
            continue;
        } else if (Named(m, "ZrdRaft")) {
            if (!ElevationsAt(m, p, x, y, z)) continue;
            if (mode != 0 && mode != 1) continue;
            highest = std::max(highest, x);
            lowest = std::min(lowest, mode == 1 ? z : y);
            result = e.entity;
        } else if (IsSumpPitOrPier(m)) {
            if (!ElevationsAt(m, p, x, y, z)) continue;
            if (mode != 1) continue;
            highest = std::max(highest, x);
            lowest = std::min(lowest, z);
            result = e.entity;
        } else if (Named(m, "ZrdShapeBasic")) {
            if (!ElevationsAt(m, p, x, y, z)) continue;
            const std::int64_t bottom = std::int64_t{ef} + z;
            const std::int64_t top = std::int64_t{ef} + y;
            // Not strict, so of two members with the same bottom the later in the list becomes the
            // result.
            if (lowest >= bottom) {
                lowest = static_cast<int>(bottom);
                result = e.entity;
            }
            if (top >= highest) highest = static_cast<int>(top);
        } else {
            int top = 0, bottom = 0;
            if (!TopBottom(m, top, bottom)) continue;
            if (lowest >= bottom) {
                lowest = bottom;
                result = e.entity;
            }
            if (highest <= top) highest = top;
        }
    }
    // highest is read only here, as a sign that some entry gave a top.
    if (result == nullptr || highest == kNMin || lowest == kNMax) return nullptr;
    Fill(*result, out, kKindFoundation);
    // Measured from the current floor's bottom, not from that of floorId: an offset of -50, a
    // current floor bottom of 0 and lowest at -800 give a depth of 750.
    if (depth != nullptr)
        *depth = static_cast<int>(std::int64_t{bottomOffset} + SupportLookupFloorBottom(CurrentFloor()) - lowest);
    return result;
}

sys::HandledObject* FindColumnBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                    const sys::Point2d& p, SupportOutputs out) {
    const MemberBelow below = FirstCachedBelow(Cache::kColumn, stamp, floorId, p, ColumnBottom(column), RangeTop);
    if (below.member != nullptr) Fill(*below.member, out, kKindBelow);
    return below.member;
}

sys::HandledObject* FindBeamBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                  SupportOutputs out, int* depth) {
    const MemberBelow below = FirstCachedBelow(Cache::kBeam, stamp, floorId, p, ColumnBottom(column), RangeTop);
    if (below.member == nullptr) return nullptr;
    Fill(*below.member, out, kKindBeamOrColumnAbove);
    // The depth comes from the beam's whole range: top 3000 and low 2400 give 600.
    // FindBeamBelowInFloor takes the height of one span instead.
    if (depth != nullptr) *depth = static_cast<int>(std::int64_t{below.top} - below.low);
    return below.member;
}

sys::HandledObject* FindWallBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                  SupportOutputs out) {
    const MemberBelow below = FirstCachedBelow(Cache::kWall, stamp, floorId, p, ColumnBottom(column), WallTop);
    if (below.member != nullptr) Fill(*below.member, out, kKindBelow);
    return below.member;
}

sys::HandledObject* FindBeamAbove(int stamp, const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                  SupportOutputs out, int* top, int* bottom) {
    if (floorId == 0 || floorId != CurrentFloor()) return nullptr;
    const Slot* slot = SlotFor(Cache::kBeam, floorId, stamp, true);
    if (slot == nullptr) return nullptr;
    const int columnTop = ColumnTop(column);
    int best = kNMax, bestTop = 0;
    sys::HandledObject* result = nullptr;
    for (const std::uint32_t hit : slot->At(p)) {
        const SupportCacheEntry& e = slot->entries[hit];
        int t = 0, b = 0, unused = 0;
        if (!OutlineTest(e, p) || !ElevationsAt(*e.entity, p, t, b, unused)) continue;
        // The column's top must lie within the beam's height, ends included, and the beam reaching
        // lowest wins. With the top at 3000, beams from 2500 to 3100 and from 2400 to 3000 both
        // fit and the second is taken; on equal bottoms the first stays.
        if (t >= columnTop && columnTop >= b && b < best) {
            best = b;
            bestTop = t;
            result = e.entity;
        }
    }
    if (result == nullptr) return nullptr;
    Fill(*result, out, kKindBeamOrColumnAbove);
    if (top != nullptr) *top = bestTop;
    if (bottom != nullptr) *bottom = best;
    return result;
}

sys::HandledObject* FindColumnAbove(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                    const sys::Point2d& p, SupportOutputs out, int* height) {
    if (floorId == 0 || floorId != CurrentFloor()) return nullptr;
    sys::Database* database = OpenDatabase();
    // floorId is the column's own floor; the search runs on the one above it. When next is 0,
    // SlotFor answers null.
    const std::uint64_t next = database != nullptr ? database->NextFloorId(floorId) : 0;
    const Slot* slot = SlotFor(Cache::kColumn, next, stamp, true);
    if (slot == nullptr) return nullptr;
    const int columnTop = ColumnTop(column);
    for (const std::uint32_t hit : slot->At(p)) {
        const SupportCacheEntry& e = slot->entries[hit];
        int top = 0, bottom = 0;
        // A column above must start exactly at this column's top; the first such entry ends the
        // search.
        if (!OutlineTest(e, p) || !TopBottom(*e.entity, top, bottom) || bottom != columnTop) continue;
        Fill(*e.entity, out, kKindBeamOrColumnAbove);
        if (height != nullptr) *height = static_cast<int>(std::int64_t{top} - bottom);
        return e.entity;
    }
    return nullptr;
}

sys::HandledObject* FindSupportInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                       SupportOutputs out, int* depth) {
    if (floorId == 0) return nullptr;
    const int columnBottom = ColumnBottom(column);
    // Starts at the column's bottom and only ever goes down, so the depth at the end is never
    // negative.
    int lowest = columnBottom;
    sys::HandledObject* result = nullptr;
    const int ef = SupportLookupFloorBottom(floorId);
    const int mode = Mode();
    const auto firstOutlineHolds = [&p](const sys::HandledObject& m) {
        // Just the first outline counts here, while the cached lookup has an entry for each
        // outline. A member without outlines holds no point.
        const OutlineList outlines = Outlines(m);
        return !outlines.empty() && OutlineHolds(outlines.front(), p);
    };
    ForEachEntity(floorId, [&](sys::HandledObject& m) {
        int x = 0, y = 0, z = 0;
        if (Named(m, "ZrdBasicModelClass")) {
            // A member that does not answer at the point has nothing there: its buffer would
            // be read as elevations otherwise.
            if (!PlanBox(m).Contains(p) || !ElevationsAt(m, p, x, y, z)) return true;
            const std::int64_t b = std::int64_t{ef} + (mode == 1 ? z : y);
            const std::int64_t t = std::int64_t{ef} + x;
            // A member counts when lowest lies within its height, which lets members stack. From a
            // column bottom of 0, one from -600 to 0 moves lowest to -600, and a next one from
            // -1500 to -600 moves it to -1500; one from -1500 to -700 would leave a gap and is
            // ignored.
            if (b <= lowest && lowest <= t) {
                lowest = static_cast<int>(b);
                result = &m;
            }
        } else if (Named(m, "ZrdRaft")) {
            if (!firstOutlineHolds(m) || !ElevationsAt(m, p, x, y, z)) return true;
            if (mode == 1)
                lowest = std::min(lowest, z);
            else if (mode == 0)
                lowest = std::min(lowest, y);
            else
                return true;
            result = &m;
        } else if (IsSumpPitOrPier(m)) {
            if (!PlanBox(m).Contains(p) || !ElevationsAt(m, p, x, y, z) || mode != 1) return true;
            lowest = std::min(lowest, z);
            result = &m;
        } else if (IsSupportClassName(m.ClassName())) {
            int top = 0, bottom = 0;
            if (!firstOutlineHolds(m)) return true;
            TopBottom(m, top, bottom);
            if (bottom <= lowest) {
                lowest = bottom;
                result = &m;
            }
        } else if (Named(m, "ZrdFoucs")) {
            std::uint8_t support = 0;
            if (!m.GetProperty(118, &support) || support == 0) return true;
            // The first span over p alone counts.
            ForEachBeamSpanOver(m, p, [&](const SpanHeightQuery& height) {
                // The query gives the span's top and height, so the bottom is derived: a top of 0
                // and a height of 700 give -700.
                const std::int64_t bottom = std::int64_t{height.top} - height.height;
                if (bottom <= lowest) {
                    lowest = static_cast<int>(bottom);
                    result = &m;
                }
                return false;
            });
        }
        return true;
    });
    if (result == nullptr) return nullptr;
    Fill(*result, out, kKindFoundation);
    if (depth != nullptr) *depth = static_cast<int>(std::int64_t{columnBottom} - lowest);
    return result;
}

// Does without SlotFor, so the floor need not be one of the two that the wall cache covers.
sys::HandledObject* FindWallBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                         SupportOutputs out) {
    const MemberBelow below = FirstBelowInFloor("CQiangGouJian", floorId, p, ColumnBottom(column), WallTop);
    if (below.member != nullptr) Fill(*below.member, out, kKindBelow);
    return below.member;
}

sys::HandledObject* FindColumnBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                           SupportOutputs out) {
    const MemberBelow below = FirstBelowInFloor("CZhuGouJian", floorId, p, ColumnBottom(column), RangeTop);
    if (below.member != nullptr) Fill(*below.member, out, kKindBelow);
    return below.member;
}

sys::HandledObject* FindBeamBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& p,
                                         SupportOutputs out, int* depth) {
    const int bottom = ColumnBottom(column);
    sys::HandledObject* found = nullptr;
    int foundDepth = 0;
    ForEachEntity(floorId, [&](sys::HandledObject& m) {
        if (!Named(m, "ZrdFoucs")) return true;
        ForEachBeamSpanOver(m, p, [&](const SpanHeightQuery& height) {
            // Spans of one beam can differ in top, so each span over the point is tried until one
            // meets the column's bottom. True moves on to the next span, false ends the spans.
            if (height.top != bottom) return true;
            found = &m;
            foundDepth = height.height;
            return false;
        });
        // The inner false ends only the spans, so the walk of the floor has to be stopped
        // separately here.
        return found == nullptr;
    });
    if (found == nullptr) return nullptr;
    Fill(*found, out, kKindBeamOrColumnAbove);
    if (depth != nullptr) *depth = foundDepth;
    return found;
}

// Has an effect only when floorId is the current floor or the one FindFloorBelow gives for it.
void BuildSupportCache(std::uint64_t floorId) {
    Build(Cache::kSupport, floorId);
}
// Covers the floors next to the current one, where columns above and below are sought.
void BuildColumnCache(std::uint64_t floorId) {
    Build(Cache::kColumn, floorId);
}
void BuildBeamCache(std::uint64_t floorId) {
    Build(Cache::kBeam, floorId);
}
void BuildWallCache(std::uint64_t floorId) {
    Build(Cache::kWall, floorId);
}

// Drops the slots' pointers to members. It is needed before members are removed, since a later
// lookup with the same stamp would hand out the old pointers.
void ClearSupportCaches() {
    ClearCalculationRun();
    for (Cache c : {Cache::kSupport, Cache::kColumn, Cache::kBeam, Cache::kWall}) {
        for (Slot* slot : {&Slots(c).a, &Slots(c).b}) {
            slot->index.Clear();
            slot->entries.clear();
            slot->floor = 0;
            slot->stamp = 0;
            // Makes the next lookup fill the slot whatever its stamp, 0 included.
            slot->built = false;
        }
    }
}

} // namespace pellimor
