// The member drawn: in plan its chain outlines, span texts and collective label; in the 3D
// views and the formwork collector its chains' solids.
#include <cstring>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/chain_solids.h"
#include "plugins/zelmont/beam/span_chain.h"
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/module_state.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/readable_direction.h"

namespace zelmont {

namespace {

constexpr std::uint32_t kPlanOption = 0x400;
constexpr std::uint32_t kPlanTextsOption = 0x800;

// The lowest byte is passed first: 0x102030 becomes SetColor(0x30, 0x20, 0x10).
void SetPen(sys::WorldDraw* draw, std::uint32_t colour) {
    draw->SetColor(static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                   static_cast<std::uint8_t>((colour >> 16) & 0xFF));
}

void DrawSpanTexts(ZrdMBFouces& beam, int i, sys::WorldDraw* draw) {
    BeamFormSpan& span = beam.spans[static_cast<std::size_t>(i)];
    sys::Point2d anchor = sys::Point2d::MidPoint(span.start, span.end);
    sys::Point2d d = (span.end - span.start).Normalized();
    EdgeArc arc;
    // On a curved span the text sits at the middle of the arc, not of the chord, and runs along
    // the tangent there, which is the radius turned by a right angle. If no arc can be found, the
    // chord's midpoint and direction stay.
    if (span.bulge != 0.0f && EdgeArcOf(span.start, span.end, span.bulge, &arc)) {
        anchor = arc.PointAt(0.5);
        d = (anchor - arc.center).Normalized().Perpendicular();
    }
    sys::MakeReadable(d);
    const float angle = static_cast<float>(d.Angle());
    const BeamFormSection effective = span.EffectiveSection();
    const bool wide = effective.width >= 300;
    const std::wstring size = effective.Format(1);
    // With a top offset two texts share one anchor and are kept apart by alignment alone: 1 and 9
    // from a width of 300 up, 6 and 4 below it. Adding i to the text key gives the spans of a
    // member different keys.
    if (span.section.HasTopOffset()) {
        const std::wstring top = span.section.Format(2);
        draw->SetTextKey(kTextSpanTop + i);
        draw->DrawText(sys::PointAtLevel(anchor, 0.0), top.c_str(), 150, angle, wide ? 1 : 6, 0.7f);
        draw->SetTextKey(kTextSpanSection + i);
        draw->DrawText(sys::PointAtLevel(anchor, 0.0), size.c_str(), 150, angle, wide ? 9 : 4, 0.7f);
    } else {
        draw->SetTextKey(kTextSpanSection + i);
        draw->DrawText(sys::PointAtLevel(anchor, 0.0), size.c_str(), 150, angle, 5, 0.7f);
    }
}

// Draws the chain that starts at *index and leaves *index at the span after it. The outline, chain
// end and hatch are cached on the chain's first span, so later draws reuse them until the caches
// are cleared.
void DrawChainPlan(ZrdMBFouces& beam, sys::WorldDraw* draw, int* index, bool texts, bool filled) {
    const int first = *index;
    BeamFormSpan& span = beam.spans[static_cast<std::size_t>(first)];
    if (filled) {
        SetPen(draw, beam.GetColor().Value());
    } else {
        draw->SetColor(0, 0, 0);
    }
    // A chainEnd of -1 marks an outline not yet tried. When the build yields nothing, chainEnd is
    // still set below, so the failed build is not repeated at each draw and the span's own outline
    // is used instead.
    if (span.outlineCache.empty() && span.chainEnd == -1) {
        int walk = first;
        BuildChainOutline(span, &walk, &span.outlineCache, nullptr, false);
        span.chainEnd = walk;
    }
    std::vector<sys::Point2d> own;
    const std::vector<sys::Point2d>* outline = &span.outlineCache;
    if (outline->empty()) {
        span.Outline(&own);
        outline = &own;
        span.chainEnd = first + 1;
    }
    const int count = static_cast<int>(outline->size());
    if (filled) draw->FillPolygon2d(outline->data(), count, 0, 0.7);
    draw->DrawPolyline(outline->data(), count, 1.0, true);
    if (beam.IsLocked()) {
        draw->SetColor(255, 255, 255);
        if (span.hatch.count == 0) sys::BuildPatternFill(span.hatch, outline->data(), count, 2, 50.0);
        draw->DrawVertexBuffer(span.hatch);
    }
    // At least one span is consumed even if the cached end does not lie beyond first; with first =
    // 2 and chainEnd = 2 the result is 3.
    const int end = span.chainEnd > first ? span.chainEnd : first + 1;
    if ((filled && ZrdMBFouces::IsAnnotationShown(0)) || (!filled && texts)) {
        if (filled) {
            draw->SetColor(255, 0, 0);
        } else {
            draw->SetColor(0, 0, 0);
        }
        for (int i = first; i < end && i < beam.SpanCount(); ++i)
            DrawSpanTexts(beam, i, draw);
    }
    *index = end;
}

// Relies on DrawPlan having returned early for a member without spans, since it indexes the last
// span when labelSpan lies past the end.
void DrawBeamLabel(ZrdMBFouces& beam, sys::WorldDraw* draw, bool filled) {
    int i = beam.labelSpan;
    if (i >= beam.SpanCount()) {
        beam.labelDirection = {};
        i = beam.SpanCount() - 1;
    }
    if (filled) {
        draw->SetColor(238, 238, 0);
    } else {
        draw->SetColor(0, 0, 0);
    }
    beam.spans[static_cast<std::size_t>(i)].PlaceLabel();
    const sys::Point2d p = beam.labelBase.Add(beam.labelDirection.Perpendicular().Multiply(beam.labelOffset));
    draw->DrawLine2d(beam.labelBase, p);
    sys::Point2d d = beam.labelDirection;
    bool side = (beam.labelPlace & 1) != 0;
    // The layout follows the stored side bit, so it is chosen before the flip below. Turning the
    // direction round to be readable also reverses its perpendicular, and swapping side keeps the
    // text on the same side of the leader.
    const std::wstring notation = side ? beam.FormatNotation(L'\n', true) : beam.FormatNotation(0, false);
    if (sys::MakeReadable(d)) side = !side;
    const float angle = static_cast<float>(d.Angle());
    const int alignment = side ? 0 : 8;
    sys::Point2d at = p.Add(d.Multiply(50));
    if (!beam.number.empty()) {
        draw->SetTextKey(kTextNumber);
        draw->DrawText(sys::PointAtLevel(at, 0.0), beam.number.c_str(), 300, angle, alignment, 0.7f);
        // The notation moves 320 past the number, which is drawn at size 300; without a number it
        // takes the number's place.
        at = at.Add(d.Perpendicular().Multiply(side ? 320 : -320));
    }
    draw->SetEntity(1);
    draw->SetTextKey(kTextNotation);
    draw->DrawTextScaled(sys::PointAtLevel(at, 0.0), notation.c_str(), 200, angle, alignment, 0.7f, 230);
    draw->SetEntity(0);
}

} // namespace

bool ZrdMBFouces::IsAnnotationShown(int which) {
    return which == 0 ? InSituAnnotationShown() : CollectiveAnnotationShown();
}

// When filled, the annotation switches decide which texts appear and the texts argument is
// ignored; when not filled, texts alone decides.
void ZrdMBFouces::DrawPlan(sys::WorldDraw* draw, bool texts, bool filled) {
    if (draw == nullptr || spans.empty()) return;
    AdoptSpans();
    int index = 0;
    while (index < SpanCount()) {
        const int before = index;
        DrawChainPlan(*this, draw, &index, texts, filled);
        if (index <= before) index = before + 1;
    }
    if ((filled && IsAnnotationShown(1)) || (!filled && texts)) DrawBeamLabel(*this, draw, filled);
}

void ZrdMBFouces::DrawSolids(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    AdoptSpans();
    const bool neighbourPass = draw->Kind() == sys::kDrawKindMoldNeighbour;
    // The neighbour list is shared, so it is emptied before collecting, to drop what an earlier
    // user left, and again after the last chain.
    if (neighbourPass) {
        // The grade zones need the columns around this member, and only those.
        ClearBeamFormNeighbours();
        CollectBeamFormNeighbours(this, 0, false);
    }
    SetPen(draw, GetColor().Value());
    int index = 0;
    while (index < SpanCount()) {
        const int before = index;
        DrawChainSolid(spans[static_cast<std::size_t>(index)], draw, &index);
        // Forces progress if the chain did not advance the index; otherwise this loop would never
        // end.
        if (index <= before) index = before + 1;
    }
    if (neighbourPass) ClearBeamFormNeighbours();
}

void ZrdMBFouces::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    if (draw->RenderMode() == sys::kRenderPlan) {
        DrawPlan(draw, true, true);
        return;
    }
    DrawSolids(draw);
}

// Reads a 32-bit flags word at byte 4 of the argument, which must therefore span at least 8 bytes;
// memcpy avoids any alignment demand. Flags of 0xC00 draw the plan with texts, 0x400 without them,
// and 0x800 alone draws nothing.
void ZrdMBFouces::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    std::uint32_t flags = 0;
    std::memcpy(&flags, static_cast<const unsigned char*>(argument) + 4, sizeof flags);
    if ((flags & kPlanOption) != 0) DrawPlan(draw, (flags & kPlanTextsOption) != 0, false);
}

} // namespace zelmont
