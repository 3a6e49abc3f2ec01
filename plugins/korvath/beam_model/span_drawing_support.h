// Small pieces the span drawings share: the pen from a COLORREF-style word, 2D points as
// text positions, label anchors, direction angles and the CAD layer selection of the export
// sink.
#pragma once

#include <cstdint>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath::span_drawing {

// Every beam text is drawn narrowed to this width factor.
inline constexpr float kWidthFactor = 0.7f;

// Red in bits 0-7, green 8-15, blue 16-23; the bits above are ignored.
inline void SetPen(sys::WorldDraw* draw, std::uint32_t colour)
{
    draw->SetColor(static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                   static_cast<std::uint8_t>((colour >> 16) & 0xFF));
}

inline sys::Point3d At(const sys::Point2d& p) { return {p.x, p.y, 0.0}; }

// A label anchor of a span: its point, its unit direction and that turned 90° counter-
// clockwise (the side the top texts go to).
struct Anchor {
    sys::Point2d p;
    sys::Point2d d;
    sys::Point2d n;
};

inline Anchor AnchorOf(const sys::Line2d& line)
{
    const sys::Point2d d = line.Direction();
    return {line.Origin(), d, d.Perpendicular()};
}

inline float AngleOf(const sys::Point2d& direction) { return static_cast<float>(direction.Angle()); }

// Only the export sink takes layers; every other sink would read the key as a field code.
// `layer` must outlive the drawing call (a literal).
inline void SelectCadLayer(sys::WorldDraw* draw, const wchar_t* layer)
{
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(sys::CadLayerKey(layer));
}

} // namespace korvath::span_drawing
