/*
 * Links the points of a wall's vertical bars to the bars that continue them by comparing plan
 * positions, and stores the partner's handle in each point, or 0 when there is none. The upper and
 * lower passes gather bars through the same helpers, work out the links from the bars as read, and
 * then write them to the writable copies. An offset belongs to the upper bar: its position plus
 * the offset is where the lower bar stands. The back-linking pass reads links already stored on
 * the committed bars, so the other two passes have to come first.
 */
#include "plugins/durvane/vertbars/floor_bar_links.h"

#include <cstdint>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/vertbars/wall_supports_below.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {

namespace {

// Joint kind 7 bars (丝 that run on) continue nothing.
constexpr int kNoLinkJoint = 7;

// A bar of the wall to link: the object read and, when it is a stored one, its handle.
struct WallBarRef {
    CQiang_LiJin* bar;
    // 0 marks a given bar: it can receive links, but no bar can name it, since a link is a handle.
    std::uint64_t handle;
};

// The given bars, then the wall's committed ones the database holds.
std::vector<WallBarRef> BarsOf(const CQiangGouJian& wall, const std::vector<CQiang_LiJin*>& given) {
    std::vector<WallBarRef> bars;
    for (CQiang_LiJin* bar : given)
        if (bar != nullptr) bars.push_back({bar, 0});
    if (sys::Database* database = OpenDatabase())
        for (std::uint64_t id : wall.verticalBars)
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(database->GetObject(id))) bars.push_back({bar, id});
    return bars;
}

// The ordinary bars of the walls, wall by wall, bars in list order, with their handles.
std::vector<WallBarRef> OrdinaryBarsOf(const std::vector<const sys::HandledObject*>& walls) {
    std::vector<WallBarRef> bars;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return bars;
    for (const sys::HandledObject* object : walls) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(object);
        if (wall == nullptr) continue;
        for (std::uint64_t id : wall->verticalBars)
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(database->GetObject(id));
                bar != nullptr && !bar->IsDowel())
                bars.push_back({bar, id});
    }
    return bars;
}

// The bar to write: a stored bar through the transaction's writable copy when it gives one.
CQiang_LiJin* Writable(const WallBarRef& ref, sys::Transaction* transaction) {
    // Given bars, and stored ones when there is no transaction, are changed directly.
    if (ref.handle == 0 || transaction == nullptr) return ref.bar;
    auto* copy = dynamic_cast<CQiang_LiJin*>(transaction->GetObject(ref.handle, true));
    return copy != nullptr ? copy : ref.bar;
}

// The handle of the first candidate (not of kind 7) with a point whose own position plus its
// offset lies at p.
std::uint64_t FirstOffsetMatch(const std::vector<WallBarRef>& candidates, const sys::Point2d& p) {
    // List order decides when several bars fit: the first match wins, not the closest.
    for (const WallBarRef& c : candidates)
        if (c.handle != 0 && c.bar->jointKind != kNoLinkJoint && c.bar->FindOffsetPoint(p) >= 0)
            return c.handle;
    return 0;
}

sys::Point2d Plan(const QiangBarPoint& p) {
    return sys::Point2d(p.bottom.x, p.bottom.y);
}

} // namespace

void LinkBarsAcrossFloors(CQiangGouJian& wall, const std::vector<CQiang_LiJin*>& given, bool upper,
                          sys::Transaction* transaction) {
    const std::vector<WallBarRef> own = BarsOf(wall, given);
    std::vector<WallBarRef> candidates;
    if (upper) {
        for (const WallBarRef& ref : own)
            if (!ref.bar->IsDowel()) candidates.push_back(ref);
    } else {
        std::vector<const sys::HandledObject*> above;
        WallsAboveOverlapping(wall, above);
        candidates = OrdinaryBarsOf(above);
    }
    for (const WallBarRef& ref : own) {
        // One test serves both modes: with upper set it keeps the dowels, without it the ordinary
        // bars.
        if (ref.bar->IsDowel() != upper || ref.bar->EndsBelowWallItem()) continue;
        // Worked out before the writable copy is asked for; a point without a match gets 0, which
        // clears a link it held.
        std::vector<std::uint64_t> links;
        links.reserve(ref.bar->points.size());
        for (const QiangBarPoint& p : ref.bar->points)
            links.push_back(FirstOffsetMatch(candidates, Plan(p)));
        CQiang_LiJin* target = Writable(ref, transaction);
        // Both sizes bound the loop, so a copy with fewer points is not overrun.
        for (std::size_t k = 0; k < links.size() && k < target->points.size(); ++k)
            target->points[k].upperLink = links[k];
    }
}

void LinkBarEndsAcrossFloors(CQiangGouJian& wall, const std::vector<CQiang_LiJin*>& given, bool upper,
                             sys::Transaction* transaction) {
    // Dowels get no lower link here, so the upper mode has nothing to do.
    if (upper) return;
    std::vector<const sys::HandledObject*> below;
    WallsBelowOverlapping(wall, below);
    std::vector<WallBarRef> candidates;
    for (const WallBarRef& c : OrdinaryBarsOf(below))
        if (!c.bar->EndsBelowWallItem()) candidates.push_back(c);
    for (const WallBarRef& ref : BarsOf(wall, given)) {
        if (ref.bar->IsDowel() || ref.bar->jointKind == kNoLinkJoint) continue;
        std::vector<std::uint64_t> links;
        for (const QiangBarPoint& p : ref.bar->points) {
            // The lower bar is sought at the point's own place plus its offset: a point at x 100
            // with offset 20 looks for a bar at x 120. The upper pass makes the same comparison
            // from below, through FindOffsetPoint on the upper bar.
            const sys::Point2d at = Plan(p).Add(p.offset);
            std::uint64_t found = 0;
            for (const WallBarRef& c : candidates)
                if (c.bar->FindPoint(at) >= 0) {
                    found = c.handle;
                    break;
                }
            links.push_back(found);
        }
        CQiang_LiJin* target = Writable(ref, transaction);
        for (std::size_t k = 0; k < links.size() && k < target->points.size(); ++k)
            target->points[k].lowerLink = links[k];
    }
}

void LinkPartnersBack(const CQiangGouJian& wall, sys::Transaction* transaction) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || transaction == nullptr) return;
    auto partner = [&](std::uint64_t id) -> CQiang_LiJin* {
        if (id == 0) return nullptr;
        const auto* read = dynamic_cast<const CQiang_LiJin*>(database->GetObject(id));
        // The owner is checked on the object as read, so that a dowel's link into its own wall
        // opens nothing for writing.
        if (read == nullptr || read->OwnerId() == wall.Handle()) return nullptr;
        return dynamic_cast<CQiang_LiJin*>(transaction->GetObject(id, true));
    };
    for (std::uint64_t id : wall.verticalBars) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(database->GetObject(id));
        if (bar == nullptr) continue;
        // A copy, so that changes made through the transaction cannot disturb the points being
        // walked.
        const std::vector<QiangBarPoint> points = bar->points;
        for (const QiangBarPoint& p : points) {
            if (CQiang_LiJin* above = partner(p.upperLink)) {
                // The link does not tell which of the partner's points is meant. It is found again
                // by position, with the same test that made the link, and nothing is written when
                // none fits.
                const int k = above->FindOffsetPoint(Plan(p));
                if (k >= 0) above->points[static_cast<std::size_t>(k)].lowerLink = id;
            }
            if (CQiang_LiJin* below = partner(p.lowerLink)) {
                const int k = below->FindPoint(Plan(p).Add(p.offset));
                if (k >= 0) below->points[static_cast<std::size_t>(k)].upperLink = id;
            }
        }
    }
}

} // namespace durvane
