/*
 * Stores bars in a fixed order: the transaction comes first, because its non-zero id decides
 * whether the handle list and the floor see the bar at all. The figure variant builds one bar set
 * per figure and sends it through that same step, so a refused set does not stop the ones after
 * it.
 */
#include "plugins/mirvale/staircalc/flight_bar_store.h"

#include <algorithm>
#include <cstddef>

#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {

void StoreFlightBar(sys::Transaction& transaction, sys::BlockTable* floor, sys::Entity& bar,
                    std::vector<std::uint64_t>* ids) {
    const std::uint64_t id = transaction.AddObject(&bar);
    if (id == 0) return;
    if (ids != nullptr) ids->push_back(id);
    if (floor != nullptr) floor->AppendEntity(&bar);
}

void StoreFigureDistributionBars(sys::Transaction& transaction, sys::BlockTable* floor, std::uint64_t ownerId,
                                 const sys::RebarSpacingSpec& spec, const std::wstring& name,
                                 const std::vector<GuJin_Base>& figures, const FlightBarLayout& layout,
                                 std::vector<std::uint64_t>* ids) {
    // A negative count becomes 0 before the unsigned cast and a large one is cut to the list's
    // size: 12 positions with a count of 20 give 12. Otherwise the end iterator below could pass
    // the list's end.
    const std::size_t bottomCount = std::min(layout.distributionPositions.size(),
                                             static_cast<std::size_t>(std::max(layout.distributionCount, 0)));
    for (const GuJin_Base& figure : figures) {
        CTc_FB_GangJin bars(ownerId);
        bars.spec = spec;
        bars.name = name;
        bars.positions.assign(layout.distributionPositions.begin(),
                              layout.distributionPositions.begin() +
                                  static_cast<std::ptrdiff_t>(bottomCount));
        bars.shapes.push_back(figure.path);
        bars.startHook = static_cast<std::uint8_t>(figure.startHook);
        bars.endHook = static_cast<std::uint8_t>(figure.endHook);
        StoreFlightBar(transaction, floor, bars, ids);
    }
}

} // namespace mirvale
