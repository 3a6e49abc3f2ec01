// The texts and symbols of a rebar sketch, drawn after its bar path: value texts of straight
// and arc pieces, joint symbols inside runs, end symbols, bend-angle figures, vertex labels,
// and the whole drawing of a one-vertex sketch (a ring or a spiral). Every text gets its
// sketch tag first so that a picking composite can tell which value lies under a point.
// Texts are black unless said otherwise.
#pragma once

#include <cstdint>

#include "tolvek/ui/sketch/sketch_composite.h"
#include "tolvek/ui/sketch/sketch_geometry.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

// A value in units of 10^-decimals (decimals 0 to 10), taken as unsigned 32 bits; trailing
// zeros of the fraction and a bare point are dropped. out holds at least 13 characters.
int FormatFixed(int value, int decimals, wchar_t* out);
// printf-style formatting of one integer into a 50-character buffer; answers the length.
int FormatInt(wchar_t* buffer, const char* format, int value);

// Value texts of every piece of a straight run from vertex first to last; joint vertices
// inside the run are moved to equal spacing (written into the array) and get their symbols
// and labels.
void DrawStraightRunLabels(SketchContext::Composite* target, SketchFont font, Vec2f u, float length,
                           SketchVertex* v, int first, int last, int tag, int decimals);
void DrawArcRunLabels(SketchContext::Composite* target, SketchFont font, const SketchArc& arc,
                      SketchVertex* v, int first, int last, int tag, int decimals);
// One straight piece's value text at the anchor, u the run's direction.
void DrawValueLabel(SketchContext::Composite* target, SketchFont font, Vec2f u, float x, float y, float angle,
                    const SketchVertex& vertex, int tag, int decimals);
void DrawArcValueLabel(SketchContext::Composite* target, const SketchVertex& vertex, Vec2f anchor,
                       SketchFont font, float angle, bool below, int tag, int decimals);
// The vertex's label text (at most 5 characters) beside P, kept readable from left to right.
void DrawVertexLabel(SketchContext::Composite* target, SketchFont font, const SketchVertex& vertex, Vec2f p,
                     float angle, Vec2f n, int tag);
void DrawJointMark(SketchContext::Composite* target, Vec2f u, Vec2f j, int type);
// The symbol of a non-hook end type at the vertex (u points into the bar) and its label.
void DrawEndMark(SketchContext::Composite* target, const SketchVertex& vertex, Vec2f u, int type,
                 SketchFont font, int tag);
// The bend angle figure of a corner whose bit 7 and angle byte are set; a incoming, b
// outgoing direction.
void DrawAngleLabel(SketchContext::Composite* target, SketchFont font, Vec2f a, Vec2f b,
                    const SketchVertex& vertex, int tag);
// A one-vertex sketch: a welded or lapped ring, or a spiral, in the vertex's box.
void DrawRingSketch(SketchContext::Composite* target, std::uint32_t colour, float width, SketchFont font,
                    const SketchVertex* vertex, int decimals, int tagByte);
// The diameter dimension left of x for a ring of radius r centred at height cy.
void DrawDiameterDimension(SketchContext::Composite* target, SketchFont font, float x, float cy, float r,
                           int d);

} // namespace ui
