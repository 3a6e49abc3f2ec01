/*
 * Draws one beam span in a fixed order: edges, then the name, the notes, the crossing marks and
 * the notation. DrawBeamPlan takes the section width in force, has the span build its label
 * anchors with it, and passes the width or its half to the helpers. Those place texts off the
 * anchors: 0 and 2 carry the support notes, 1 the name and the top and bottom notes, 3 the
 * notation. The helpers index the anchors unchecked, so DrawBeamPlan's size tests must come before
 * them. Drawing can change the span, since it may fill the outline cache and drop old anchors.
 */
#include "plugins/korvath/beam/span_plan_drawing.h"

#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_drawing_support.h"
#include "plugins/korvath/beam/span_formwork_texts.h"
#include "plugins/korvath/beam/span_mark_symbol.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/cad_layer_selection.h"

namespace korvath {

namespace {

using span_drawing::Anchor;
using span_drawing::AnchorOf;
using span_drawing::AngleOf;
using span_drawing::At;
using span_drawing::kWidthFactor;
using span_drawing::NotationPlacement;
using span_drawing::PlaceNotation;

constexpr float kNoteHeight = 100.0f;
constexpr float kNotePitch = 170.0f;
constexpr float kLabelHeight = 200.0f;
constexpr float kNotationHeight = 200.0f;
constexpr float kNotationPitch = 230.0f;
constexpr float kNumberHeight = 300.0f;
// Both offsets are added to half the width. For a span 300 wide, w2 is 150, so the top note goes
// 150 + 215 = 365 along the anchor's normal and the bottom note 150 + 20 = 170 against it.
constexpr int kTopOffset = 215;
constexpr int kNoteOffset = 20;
// The editable field of the beam's number in the drawing.
constexpr std::uint64_t kNumberField = 2;

void DrawNote(sys::WorldDraw* draw, const std::wstring& text, const sys::Point2d& at, const sys::Point2d& direction,
              int alignment)
{
    if (text.empty()) return;
    draw->DrawTextScaled(At(at), text.c_str(), kNoteHeight, AngleOf(direction), alignment, kWidthFactor,
                         kNotePitch);
}

// An arc span becomes two open bulge polylines with a line across each end, so its arcs stay arcs;
// a straight span is one closed polygon.
void DrawEdges(BeamSpanModel& span, sys::WorldDraw* draw, int width)
{
    draw->SetColor(0, 255, 255);
    SelectCadLayer(draw, L"Layer:梁边线");
    if (span.HasArcSegment()) {
        // Integer halving matches the truncation in BuildOutline: a width of 305 gives 152 on each
        // side.
        const int w2 = width / 2;
        std::vector<sys::PolyVertex> right;
        std::vector<sys::PolyVertex> left;
        // OffsetCentreLine appends to its output, so both lists must start empty. A negative
        // distance moves the line to the right of the direction of travel.
        span.OffsetCentreLine(right, -w2);
        span.OffsetCentreLine(left, w2);
        // An empty centre line yields no offset points, and front() and back() below need at least
        // one.
        if (right.empty() || left.empty()) return;
        draw->DrawBulgePolyline(right.data(), static_cast<int>(right.size()), 1.0, false);
        draw->DrawBulgePolyline(left.data(), static_cast<int>(left.size()), 1.0, false);
        draw->DrawLine2d(right.front().point, left.front().point);
        draw->DrawLine2d(right.back().point, left.back().point);
        return;
    }
    // The width only counts while the cache is empty, so whatever changes the section has to empty
    // the cache first.
    if (span.outlineCache.empty()) span.BuildOutline(width);
    draw->DrawPolyline(span.outlineCache.data(), static_cast<int>(span.outlineCache.size()), 1.0, true);
}

// False when a formwork span has nothing to show below its middle: the rest of the notes
// and the marks are then left out.
bool DrawNotes(BeamSpanModel& span, sys::WorldDraw* draw, bool formwork, const ZrdFoucs* beam, int w2)
{
    SelectCadLayer(draw, L"Layer:梁原位标注");
    const Anchor a0 = AnchorOf(span.labelAnchors[0]);
    const Anchor a1 = AnchorOf(span.labelAnchors[1]);
    const Anchor a2 = AnchorOf(span.labelAnchors[2]);

    const std::wstring top = SpanTopNoteText(span, formwork);
    DrawNote(draw, top, a1.p.Add(a1.n.Multiply(w2 + kTopOffset)), a1.d, 1);

    const std::wstring bottom = SpanBottomNoteText(span, formwork);
    // Only the formwork edition stops here. In the other one DrawNote skips an empty bottom text
    // and the support notes still follow.
    if (formwork && bottom.empty()) return false;
    DrawNote(draw, bottom, a1.p.Subtract(a1.n.Multiply(w2 + kNoteOffset)), a1.d, 9);
    if (formwork) return true;

    // `side` is 1 to go along the anchor's normal and -1 to go against it; `note` indexes
    // supportNotes.
    const auto support = [&](int note, const Anchor& a, double side, int alignment) {
        const notation::beamyuanwei& item = span.supportNotes[note];
        if (item.IsEmpty()) return;
        DrawNote(draw, item.Format(true), a.p.Add(a.n.Multiply(side * (w2 + kNoteOffset))), a.d, alignment);
    };
    support(0, a0, 1.0, 0);
    support(2, a2, 1.0, 2);
    // Notes 1 and 3 share the end anchors of 0 and 2 but lie across the body from them.
    if (beam->IsFoundationBeam()) {
        support(1, a0, -1.0, 8);
        support(3, a2, -1.0, 10);
    }
    return true;
}

void DrawMarks(BeamSpanModel& span, sys::WorldDraw* draw, int width)
{
    SelectCadLayer(draw, L"Layer:梁吊筋吊箍");
    // Only the points are copied, not the bulges, so on an arc span the symbols are laid out along
    // the chords.
    std::vector<sys::Point2d> line;
    line.reserve(span.centreLine.size());
    for (const sys::PolyVertex& v : span.centreLine)
        line.push_back(v.point);
    for (const SpanMark& mark : span.marks) {
        SpanMarkSymbol symbol;
        if (!BuildSpanMarkSymbol(line, mark, width, symbol)) continue;
        for (const auto& tick : symbol.ticks)
            draw->DrawPolyline(tick.data(), 2, SpanMarkSymbol::kLineWidth, false);
        if (symbol.hanger)
            draw->DrawPolyline(symbol.hangerLine.data(), 6, SpanMarkSymbol::kLineWidth, false);
        const float angle = AngleOf(symbol.direction);
        draw->DrawText(At(symbol.point), symbol.countText.c_str(), symbol.countHeight, angle, symbol.countAlignment,
                       kWidthFactor);
        if (symbol.hanger)
            draw->DrawText(At(symbol.point), symbol.hangerText.c_str(), SpanMarkSymbol::kHangerTextHeight, angle,
                           SpanMarkSymbol::kHangerTextAlignment, kWidthFactor);
    }
}

void DrawNotation(BeamSpanModel& span, sys::WorldDraw* draw, bool formwork, const ZrdFoucs* beam, int placement,
                  int w2)
{
    SelectCadLayer(draw, L"Layer:梁集中标注");
    const NotationPlacement n = PlaceNotation(span.labelAnchors[3], formwork, *beam, placement, w2);
    draw->DrawLine2d(n.leaderStart, n.leaderEnd);
    if (!n.label.empty()) {
        draw->SetTextKey(kNumberField);
        draw->DrawText(At(n.labelAt), n.label.c_str(), kNumberHeight, AngleOf(n.direction), n.alignment,
                       kWidthFactor);
    }
    draw->DrawTextScaled(At(n.textAt), n.text.c_str(), kNotationHeight, AngleOf(n.direction), n.alignment,
                         kWidthFactor, kNotationPitch);
}

} // namespace

void DrawBeamPlan(BeamSpanModel& span, sys::WorldDraw* draw, bool formworkEdition, const ZrdFoucs* beam,
                  int index, int placement, bool annotations)
{
    if (draw == nullptr || beam == nullptr) return;
    const int b = SpanSectionInForce(span, beam).width;
    const int w2 = b / 2;
    // Anchors built while another span carried the notation lack its leader anchor.
    if (placement >= 0 && !span.labelAnchors.empty() && span.labelAnchors.size() < 4) span.labelAnchors.clear();
    // This has to follow the clearing above and precede the size tests below, which decide what
    // may be drawn.
    span.BuildAnchorLines(placement, b, beam);

    DrawEdges(span, draw, b);
    draw->SetColor(0, 0, 0);
    // A centre line of fewer than two vertices has no anchors to place texts at.
    if (annotations && span.labelAnchors.size() >= 3) {
        std::wstring name;
        if (span.SpanName(name, beam, index) > 0) {
            SelectCadLayer(draw, L"Layer:梁跨标号");
            const Anchor a1 = AnchorOf(span.labelAnchors[1]);
            draw->DrawText(At(a1.p), name.c_str(), kLabelHeight, AngleOf(a1.d), 5, kWidthFactor);
        }
        const bool notesDrawn = DrawNotes(span, draw, formworkEdition, beam, w2);
        if (notesDrawn && !formworkEdition && !span.marks.empty()) DrawMarks(span, draw, b);
        // The size test keeps labelAnchors[3] in range when DrawNotation reads it.
        if (placement >= 0 && span.labelAnchors.size() >= 4)
            DrawNotation(span, draw, formworkEdition, beam, placement, w2);
    }
    // The export sink keeps a layer until it is told otherwise: the next member drawn
    // without a layer of its own must not land on the beam's.
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(0);
}

} // namespace korvath
