// sys::DrawRebarSketch: turns a sketch's vertex array into one stroked bar path with rounded
// corners, circular arcs and end hooks, then draws its value texts, joint and end marks,
// angle figures and labels (sketch_annotations.h). Painting, measuring and picking differ
// only in the composite drawn into.
//
// Path pieces carry the index of the vertex at which they end (the start hook 0, corner
// fillets kTagFillet); texts carry tagByte << 16 | kind << 8 | vertex index. The drawer
// neither scales nor fits: sizes are sketch units. It writes the evenly spaced positions of
// joint vertices back into the array.
#pragma once

#include <cstdint>

#include "tolvek/ui/sketch/sketch_composite.h"
#include "tolvek/ui/sketch/sketch_geometry.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace sys {

// Counts above 250 are cut to 250; below 1 nothing is drawn; 1 draws a ring or spiral.
void DrawRebarSketch(ui::SketchContext::Composite* target, std::uint32_t colour, float width,
                     ui::SketchFont font, ui::SketchVertex* vertices, int count, int decimals, int tagByte);

} // namespace sys

namespace ui {

constexpr int kMaxSketchVertices = 250;

// The straight run a (length la) meets run b (length lb) at K: the path up to the corner and
// a fillet of radius 5, or a sharp corner for turns under 10 or over 170 degrees and where
// the fillet would take half a run.
void DrawCornerFillet(Vec2f a, Vec2f b, Vec2f* pen, Vec2f k, float la, float lb,
                      SketchContext::Composite* target, int tag);

// The arc from first to last with the bulge into out, with the start and end hooks when it
// begins or ends the bar. False (nothing drawn) when the two points coincide. A null target
// only computes the arc.
bool DrawArcRun(const SketchVertex& first, const SketchVertex& last, float bulge, bool isFirst, bool isLast,
                SketchContext::Composite* target, SketchArc* out, int tag);

// The hook of the end type at P, u the unit direction of travel there, length the adjacent
// straight piece. pen, when given: at the end the path first runs from it to P; at the start
// it follows P when pulled back. False for types that are no hook.
bool DrawHook(int type, Vec2f* pen, Vec2f p, Vec2f u, float length, bool sideBit, bool atStart, bool pullBack,
              SketchContext::Composite* target, int tag);

} // namespace ui
