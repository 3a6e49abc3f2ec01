// Small pieces the span drawings share: the pen from a COLORREF-style word, 2D points as
// text positions, label anchors, direction angles, the CAD layer selection of the export
// sink and where the collective notation goes.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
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

// The collective notation: a leader out from the span's leader anchor, then the beam's
// number (none in the formwork edition, whose leader stops short and whose text carries
// the number) and the notation text beside the leader's end, read along the anchor or
// against it where the placement flips the notation. Each drawing keeps its own pen,
// keys and text sizes.
struct NotationPlacement {
    std::wstring text;
    std::wstring label; // empty: no number is drawn
    sys::Point2d leaderStart;
    sys::Point2d leaderEnd;
    sys::Point2d labelAt;
    sys::Point2d textAt;
    sys::Point2d direction;
    int alignment = 0;
};

inline constexpr double kFormworkLeaderCut = 370.0;

// Fills `out`, whose strings keep their storage: the plan places the notation every frame.
inline void PlaceNotation(const sys::Line2d& leaderAnchor, bool formwork, const ZrdFoucs& beam, int placement,
                          int w2, NotationPlacement& out)
{
    const Anchor a3 = AnchorOf(leaderAnchor);
    const sys::Point2d r = a3.n.Negated();
    const double leader = static_cast<double>(beam.leaderLength) + w2;
    sys::Point2d t;
    if (!formwork) {
        // What the beam answers for its notation text, written into the kept string.
        beam.notation.FormatInto(out.text, true);
        beam.GetNumber(&out.label);
        t = a3.p;
    } else {
        beam.WriteLabelText(out.text);
        out.label.clear();
        t = a3.p.Add(r.Multiply(leader - kFormworkLeaderCut));
    }
    out.leaderStart = a3.p.Add(r.Multiply(leader));
    out.leaderEnd = t;
    const bool flipped = (placement & 1) != 0;
    out.direction = flipped ? a3.d.Negated() : a3.d;
    out.alignment = flipped ? 0 : 8;
    t = t.Add(out.direction.Multiply(50.0));
    out.labelAt = sys::Point2d();
    if (!out.label.empty()) {
        out.labelAt = t;
        t = t.Add(r.Multiply(320.0));
    }
    out.textAt = t;
}

inline NotationPlacement PlaceNotation(const sys::Line2d& leaderAnchor, bool formwork, const ZrdFoucs& beam,
                                       int placement, int w2)
{
    NotationPlacement out;
    PlaceNotation(leaderAnchor, formwork, beam, placement, w2, out);
    return out;
}

} // namespace korvath::span_drawing
