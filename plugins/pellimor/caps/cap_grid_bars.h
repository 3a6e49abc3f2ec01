// The drop panel's bottom mesh bars (U-bars) and the cage's stirrups made from the row pieces
// that the outer outline cuts: one bar per piece, edge cover in from both ends, legs up into
// the slab, returns where an end lies on a free edge; U-bars ending in the column are fitted
// to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

struct CapGridFrame {
    std::uint64_t owner = 0;
    std::int32_t capTop = 0;
    std::int32_t panelHeight = 0;
    std::int32_t slabThickness = 100;
    std::int32_t edgeCover = 50;
    std::int32_t bottomCover = 50;
    std::int32_t topCover = 50;
    std::vector<sys::PolyVertex> columnOutline;
    double la = 0; // the U-bars' anchorage length
};

// Anchors the ends of the bar's first row that lie in the column: a bent anchorage becomes
// that end's leg, a straight one takes the leg away, either clears the end's return. False
// (drop the bar) without rows or with both ends in the column.
bool FitSpJinToColumn(CZM_SpJin& bar, const CapGridFrame& frame);

// One U-bar per pair of piece ends (z above 0.01: the end is on a free edge and gets a return
// of 15 d), fitted to the column; dropped bars are left out.
std::vector<std::unique_ptr<CZM_SpJin>> CreateSpJinBars(const sys::RebarSpacingSpec& spec,
                                                        const sys::Point2d& d,
                                                        const std::vector<sys::Point3d>& ends,
                                                        const std::wstring& name,
                                                        const CapGridFrame& frame);
// The cage's stirrups: one per pair, never fitted, without returns.
std::vector<std::unique_ptr<CZM_LongGuJin>> CreateLongGuJinBars(const sys::RebarSpacingSpec& spec,
                                                                const sys::Point2d& d,
                                                                const std::vector<sys::Point3d>& ends,
                                                                const std::wstring& name,
                                                                const CapGridFrame& frame);

} // namespace pellimor
