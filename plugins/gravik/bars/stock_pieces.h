// The piece builders of slab bars: pieces from the stock length, pieces that keep their
// joints out of the given zones, and the joint zones of a top bar over its slabs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/gravik/bars/zsteel.h"

namespace gravik {

std::vector<ZSteelSegment> PieceByStock(const ZSteelSpliceParams& p, std::int32_t first, std::int32_t length,
                                        std::int32_t length2);
// Adds a zone around every joint it makes.
std::vector<ZSteelSegment> PieceByStockAvoiding(const ZSteelSpliceParams& p, std::int32_t first,
                                                std::vector<std::pair<std::int32_t, std::int32_t>>& zones,
                                                std::int32_t length, std::int32_t length2);
// Pieces of the wanted lengths over a bar of a (b at the other edge of a skewed region, else 0),
// filled up to the bar with the stock length or the last wanted length; p.needsSplit set means
// pieced from the bar's end.
std::vector<ZSteelSegment> PieceByLengths(std::vector<int> lengths, const ZSteelSpliceParams& p, int a, int b);
// The pieces of one span between picked joints: mode 0 the first span (pieces put in front,
// working back from the point), 1 a middle span, 2 the last span.
void PieceSpan(std::vector<ZSteelSegment>& list, const ZSteelSpliceParams& p, double a, int mode);
std::vector<ZSteelSegment> PieceAtPoints(const std::vector<sys::Point2d>& points, const ZSteelSpliceParams& p,
                                         const sys::Point2d& from, const sys::Point2d& to);
// Everything but the middle third of each span between two crossings of from–to with the
// outlines of the current layer's slabs.
void TopBarJointZones(std::vector<std::pair<std::int32_t, std::int32_t>>& zones, const sys::Point2d& from,
                      const sys::Point2d& to);

} // namespace gravik
