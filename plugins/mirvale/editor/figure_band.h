// A section figure drawn on the quick canvas as a bar would be bent: one line that runs
// round the figure's corners on arcs, wrap + width / 2 to one side of its vertices, with a
// hook at each end by its code (0 none, 2 90°, 3 135°, 4 180°; the sign is not drawn).
// Drawn into a pick renderer it names the part each stroke belongs to, so a hit test tells
// which end or segment was picked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

// The parts a figure's strokes are drawn under: the segment numbers from 1 (the segment
// leaving the first vertex), and its two hooks.
inline constexpr std::intptr_t kStartHookPart = 0x10000;
inline constexpr std::intptr_t kEndHookPart = 0x20000;

// Nothing for fewer than two vertices. Every stroke is drawn `width` wide; the item is set
// to the part before its strokes and back to 0 after the last.
void DrawFigureBand(sys::QuickDraw::IRender* renderer, const sys::PolyVertex* vertices,
                    std::size_t count, int startHook, int endHook, double wrap, double width);

} // namespace mirvale
