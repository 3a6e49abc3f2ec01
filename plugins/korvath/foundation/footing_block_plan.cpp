/*
 * Draws a footing block in plan from geometry the caller has already worked out. One function
 * strokes the outlines it is given; the other takes the second tier's layout from the block and
 * measures it against the base corners. Both count on four corners in the order P0 to P3, with
 * P0-P1 along the length and P0-P3 along the width.
 */
#include "plugins/korvath/foundation/footing_block_plan.h"

#include <numbers>
#include <string>

#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

void DrawFootingBlockOutlines(sys::WorldDraw* draw, const FootingBlock& block,
                              const std::vector<std::vector<sys::Point2d>>& outlines) {
    draw->SetColor(255, 255, 255);
    // Four points are read from each outline whatever its size, so a shorter one must not be
    // passed.
    for (const auto& outline : outlines)
        draw->DrawPolyline(outline.data(), 4, 1.0, true);
    if (block.SectionKind() == FootingBlock::kSloped && outlines.size() > 1)
        for (std::size_t i = 0; i < 4; ++i)
            draw->DrawLine2d(outlines[0][i], outlines[1][i]);
}

void DrawSecondTierDimensions(sys::WorldDraw* draw, const FootingBlock& block, const std::vector<sys::Point2d>& base,
                              std::uint64_t firstKey) {
    const sys::Point2d u = block.LengthDirection();
    const sys::Point2d v = block.WidthDirection();
    const SecondTierPlacement t = block.SecondTierLayout();
    // The points form a chain from P0: on a 1400 base an offset of 400 and a size of 600 put d1 at
    // 400 and d2 at 1000, leaving 400 up to base[1].
    const sys::Point2d d1 = base[0] + u * t.offsetAlongLength;
    const sys::Point2d d2 = d1 + u * t.length;
    const sys::Point2d g1 = base[0] + v * t.offsetAlongWidth;
    const sys::Point2d g2 = g1 + v * t.width;
    const double r = block.rotation;
    const double across = r + std::numbers::pi / 2;
    // The row order is also the key order, so moving a row would give its text another key.
    const struct {
        sys::Point2d a, b;
        int which;
        bool alongLength;
    } dimensions[] = {
        {base[0], d1, FootingBlock::kNearOffset, true},  {d1, d2, FootingBlock::kTierSize, true},
        {d2, base[1], FootingBlock::kFarOffset, true},   {base[0], g1, FootingBlock::kNearOffset, false},
        {g1, g2, FootingBlock::kTierSize, false},        {g2, base[3], FootingBlock::kFarOffset, false},
    };
    std::uint64_t key = firstKey;
    for (const auto& d : dimensions) {
        const sys::Point2d mid = sys::Point2d::MidPoint(d.a, d.b);
        const sys::Point2d line = mid - (d.alongLength ? v : u) * 100.0;
        const std::wstring text = block.SecondTierText(d.which, d.alongLength);
        draw->SetTextKey(key++);
        draw->DrawDimensionEx(d.a, d.b, line, d.alongLength ? r : across, 0.0, 30.0, 50.0, text.c_str(), 100.0,
                              d.alongLength ? -100.0 : 10.0, 0, 0.7);
    }
}

} // namespace korvath
