// A span on screen in plan: band, hatch of a locked beam, in-situ notes with placeholders,
// name, the beam's notation and the crossing marks.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_display.h"
#include "plugins/korvath/beam/span_drawing_support.h"
#include "plugins/korvath/beam/span_formwork_texts.h"
#include "plugins/korvath/beam/span_mark_symbol.h"
#include "plugins/korvath/beam/span_note_placeholders.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace korvath {

namespace {

using span_drawing::Anchor;
using span_drawing::AnchorOf;
using span_drawing::AngleOf;
using span_drawing::At;
using span_drawing::kWidthFactor;
using span_drawing::NotationPlacement;
using span_drawing::PlaceNotation;
using span_drawing::SetPen;

// Red sits in the low byte: 0x17C75D is read as 0x5D, 0xC7, 0x17, that is 93, 199, 23.
constexpr std::uint32_t kPlaceholderGrey = 0x7F7C6F; // (111, 124, 127)
constexpr std::uint32_t kValueGreen = 0x17C75D;      // (93, 199, 23)
constexpr std::uint32_t kYellow = 0x00EEEE;          // (238, 238, 0)
constexpr std::uint32_t kWhite = 0xFFFFFF;

constexpr float kNoteHeight = 200.0f;
constexpr float kNotePitch = 230.0f;
// Both offsets are measured from the edge of the band, so the top note stands 195 further out than
// the support notes and clears their row.
constexpr int kTopOffset = 215;
constexpr int kNoteOffset = 20;
constexpr int kHatchType = 2;
constexpr double kHatchSpacing = 50.0;

// The texts a span writes as it is drawn, kept from span to span and frame to frame so that
// writing them again allocates nothing; each is written whole before it is drawn.
struct PlanTexts {
    std::wstring note;
    NotationPlacement notation;
    std::wstring name;
};

// One set for the module, taken by whichever thread draws while it is free; a thread that finds
// it taken writes into a set of its own. Not thread_local: a thread-local with a destructor holds
// the module loaded past its unload, and the next load would run on its stale statics.
struct SharedPlanTexts {
    std::mutex taken;
    PlanTexts texts;
};

SharedPlanTexts& ModulePlanTexts()
{
    // Constructed on the first call; the language makes that safe when two threads arrive
    // together.
    static SharedPlanTexts shared;
    return shared;
}

// One in-situ note: under its key, its value in green or the placeholder in grey.
void DrawNote(sys::WorldDraw* draw, std::uint32_t key, const sys::Point2d& at, const sys::Point2d& direction,
              int alignment, const std::wstring& value, const wchar_t* placeholder)
{
    const bool empty = value.empty();
    SetPen(draw, empty ? kPlaceholderGrey : kValueGreen);
    // The entity key stays set after the text is drawn; DrawNotes puts it back to 0 once its last
    // note is out.
    draw->SetEntity(key);
    draw->SetTextKey(key);
    draw->DrawTextScaled(At(at), empty ? placeholder : value.c_str(), kNoteHeight, AngleOf(direction), alignment,
                         kWidthFactor, kNotePitch);
}

// Fills the span's band and draws its outline, as one closed line or, in the editable mode, edge
// by edge. The outline is built on first need and kept in the span for later draws.
void DrawBand(BeamSpanModel& span, std::uint64_t drawMode, sys::WorldDraw* draw, int index, int width)
{
    // The setting is a percentage that is handed on as the opacity: 30 gives 0.3.
    const double opacity = ModuleBeamSettings().transparency / 100.0;
    // A single arc is drawn from its two ends and bulge alone. It builds no outline and gets no
    // separately keyed edges, even in the editable mode.
    if (span.centreLine.size() == 2 && span.HasArcSegment()) {
        const sys::PolyVertex& a = span.centreLine[0];
        draw->DrawArcBand2d(a.point, span.centreLine[1].point, a.bulge, width, 0.0f, opacity);
        return;
    }
    if (span.outlineCache.empty()) span.BuildOutline(width);
    const std::vector<sys::Point2d>& outline = span.outlineCache;
    const int n = static_cast<int>(outline.size());
    // Without this an empty outline would reach edge(n - 1) with index -1.
    if (n == 0) return;
    draw->FillPolygon2d(outline.data(), n, 0, opacity);
    if ((drawMode & kDrawModeEditable) == 0) {
        draw->DrawPolyline(outline.data(), n, 1.0, true);
        return;
    }
    // Each edge under the index of its start point; the closing edge (from the last point)
    // first.
    const auto edge = [&](int k) {
        // Span 2, outline point 3 gives 0xE0000 + 2 + 0x300 = 0xE0302. The span index must stay
        // below 256, or it runs into the bits of the point.
        draw->SetEntity(kSpanEdgeKey + static_cast<std::uint32_t>(index) + (static_cast<std::uint32_t>(k) << 8));
        draw->DrawLine2d(outline[static_cast<std::size_t>(k)], outline[static_cast<std::size_t>((k + 1) % n)]);
    };
    edge(n - 1);
    for (int k = 0; k + 1 < n; ++k)
        edge(k);
    // Ends the last edge's key so that what is drawn next is not picked as that edge.
    draw->SetEntity(0);
}

void DrawLockedHatch(BeamSpanModel& span, sys::WorldDraw* draw, int width)
{
    SetPen(draw, kWhite);
    // A count of 0 stands for a pattern not built yet. The pattern is kept across draws, so a
    // changed outline shows in the hatch only once fillCache is emptied as well.
    if (span.fillCache.count == 0) {
        // DrawBand leaves a single arc without an outline, so it may still have to be built here.
        if (span.outlineCache.empty()) span.BuildOutline(width);
        const std::vector<sys::Point2d>& outline = span.outlineCache;
        sys::BuildPatternFill(span.fillCache, outline.data(), static_cast<int>(outline.size()), kHatchType,
                              kHatchSpacing);
    }
    draw->DrawVertexBuffer(span.fillCache);
}

// Writes the notes one after another into the same text buffer and draws each before the next is
// written. Anchor 1 carries the top and bottom notes, anchors 0 and 2 the support notes at the
// start and end. Needs at least three anchors, which DrawSpanPlan checks.
void DrawNotes(BeamSpanModel& span, sys::WorldDraw* draw, bool formwork, const ZrdFoucs* beam, int index,
               int w2, std::wstring& text)
{
    const Anchor a0 = AnchorOf(span.labelAnchors[0]);
    const Anchor a1 = AnchorOf(span.labelAnchors[1]);
    const Anchor a2 = AnchorOf(span.labelAnchors[2]);
    const std::uint32_t base = kSpanNoteKey + static_cast<std::uint32_t>(index);

    SpanTopNoteTextInto(span, formwork, text);
    // For a width of 300, w2 is 150 and the top note stands 365 from the anchor point, the bottom
    // note 170 on the other side.
    DrawNote(draw, base + kTopNoteItem, a1.p.Add(a1.n.Multiply(w2 + kTopOffset)), a1.d, 1, text, kTopPlaceholder);

    SpanBottomNoteTextInto(span, formwork, text);
    DrawNote(draw, base + kBottomNoteItem, a1.p.Subtract(a1.n.Multiply(w2 + kNoteOffset)), a1.d, 9, text,
             kBottomPlaceholder);

    if (!formwork) {
        struct Support {
            int note;
            const Anchor* anchor;
            double side;
            int alignment;
        };
        // The order matters: notes 0 and 2 on the top note's side come first, so a count of 2
        // draws just those, and a foundation beam's count of 4 adds notes 1 and 3 on the opposite
        // side.
        const Support supports[4] = {{0, &a0, 1.0, 0}, {2, &a2, 1.0, 2}, {1, &a0, -1.0, 8}, {3, &a2, -1.0, 10}};
        const int count = beam != nullptr && beam->IsFoundationBeam() ? 4 : 2;
        for (int k = 0; k < count; ++k) {
            const Support& s = supports[k];
            const notation::beamyuanwei& note = span.supportNotes[s.note];
            // The buffer still holds the text drawn before, so an empty note has to clear it or
            // that text would appear here in place of the placeholder.
            if (note.IsEmpty())
                text.clear();
            else
                note.FormatInto(text, true);
            const sys::Point2d at = s.anchor->p.Add(s.anchor->n.Multiply(s.side * (w2 + kNoteOffset)));
            // The key is looked up by note number, not by loop position: k = 1 draws note 2 under
            // item 0x400.
            DrawNote(draw, base + kSupportNoteItems[s.note], at, s.anchor->d, s.alignment, text,
                     kSupportPlaceholder);
        }
    }
    draw->SetEntity(0);
}

// Draws the leader, the label if there is one, and the notation text. It reads anchor 3 and
// dereferences beam, so the caller has to make sure of both.
void DrawNotation(BeamSpanModel& span, sys::WorldDraw* draw, bool formwork, const ZrdFoucs* beam, int placement,
                  int w2, NotationPlacement& n)
{
    SetPen(draw, kYellow);
    PlaceNotation(span.labelAnchors[3], formwork, *beam, placement, w2, n);
    draw->DrawLine2d(n.leaderStart, n.leaderEnd);
    if (!n.label.empty()) {
        // The label has a text key of its own but no entity key; the entity key set below belongs
        // to the notation text alone.
        draw->SetTextKey(kBeamNumberKey);
        draw->DrawText(At(n.labelAt), n.label.c_str(), 300.0f, AngleOf(n.direction), n.alignment, kWidthFactor);
    }
    draw->SetEntity(kBeamNotationKey);
    draw->SetTextKey(kBeamNotationKey);
    draw->DrawTextScaled(At(n.textAt), n.text.c_str(), kNoteHeight, AngleOf(n.direction), n.alignment,
                         kWidthFactor, kNotePitch);
    draw->SetEntity(0);
}

// Turns each crossing mark into a symbol laid along the span and draws its ticks, the hanger line
// if it has one, and the texts under keys that lead back to the mark.
void DrawMarks(BeamSpanModel& span, sys::WorldDraw* draw, int index, int width)
{
    // The symbols are placed along the vertices alone; bulges are not passed on.
    std::vector<sys::Point2d> line;
    line.reserve(span.centreLine.size());
    for (const sys::PolyVertex& v : span.centreLine)
        line.push_back(v.point);
    SetPen(draw, kWhite);
    for (std::size_t m = 0; m < span.marks.size(); ++m) {
        SpanMarkSymbol symbol;
        // A mark that yields no symbol is skipped, but the others keep their numbers, because the
        // keys use the position in span.marks.
        if (!BuildSpanMarkSymbol(line, span.marks[m], width, symbol)) continue;
        SetPen(draw, kWhite);
        for (const auto& tick : symbol.ticks)
            draw->DrawPolyline(tick.data(), 2, SpanMarkSymbol::kLineWidth, false);
        if (symbol.hanger)
            draw->DrawPolyline(symbol.hangerLine.data(), 6, SpanMarkSymbol::kLineWidth, false);
        // Span 1, mark 2 gives slot 0x201, hence 0x1F0201 for the count and 0x3F0201 for the
        // hanger text.
        const std::uint32_t slot = static_cast<std::uint32_t>(index) + (static_cast<std::uint32_t>(m) << 8);
        const float angle = AngleOf(symbol.direction);
        draw->SetEntity(kMarkCountKey + slot);
        draw->SetTextKey(kMarkCountKey + slot);
        draw->DrawText(At(symbol.point), symbol.countText.c_str(), symbol.countHeight, angle,
                       symbol.countAlignment, kWidthFactor);
        if (symbol.hanger) {
            draw->SetEntity(kMarkHangerKey + slot);
            draw->SetTextKey(kMarkHangerKey + slot);
            draw->DrawText(At(symbol.point), symbol.hangerText.c_str(), SpanMarkSymbol::kHangerTextHeight, angle,
                           SpanMarkSymbol::kHangerTextAlignment, kWidthFactor);
        }
    }
    draw->SetEntity(0);
}

} // namespace

// Draws the fill first and the hatch over it, then the notes, name, notation and marks, so that
// the texts come after the band. Nothing is drawn without a draw target or a beam.
void DrawSpanPlan(BeamSpanModel& span, std::uint64_t drawMode, sys::WorldDraw* draw, bool formworkEdition,
                  const ZrdFoucs* beam, int index, int placement, std::uint32_t colour, bool locked)
{
    if (draw == nullptr || beam == nullptr) return;
    const int b = SpanSectionInForce(span, beam).width;
    // Integer half: a width of 225 gives 112.
    const int w2 = b / 2;
    // Anchors built for a span without the notation lack its leader anchor; the span may
    // carry the notation since (it was moved by a grip).
    if (placement >= 0 && !span.labelAnchors.empty() && span.labelAnchors.size() < 4) span.labelAnchors.clear();
    // Has to come after the clearing above and before the first text, since the notes, the name
    // and the notation take their places from these anchors.
    span.BuildAnchorLines(placement, b, beam);
    SetPen(draw, colour);

    DrawBand(span, drawMode, draw, index, b);
    if (locked) DrawLockedHatch(span, draw, b);

    // A centre line of fewer than two vertices has no anchors to place texts at.
    if (span.labelAnchors.size() < 3) return;
    const DisplayToggles& toggles = ModuleDisplayToggles();
    // Either bit overrides the filters for notes, notation and marks; the span name below follows
    // its own filter alone.
    const bool forced = (drawMode & (kDrawModeAnnotations | kDrawModeEditable)) != 0;

    SharedPlanTexts& shared = ModulePlanTexts();
    // Tried without waiting, and held until the function returns, because the notation further
    // down still writes into the shared set.
    const std::unique_lock<std::mutex> hold(shared.taken, std::try_to_lock);
    PlanTexts own;
    PlanTexts& texts = hold.owns_lock() ? shared.texts : own;
    if (toggles.beamInSitu != 0 || forced) DrawNotes(span, draw, formworkEdition, beam, index, w2, texts.note);

    if (toggles.beamSpanNumbers != 0) {
        std::wstring& name = texts.name;
        // A result of 0 or less means there is no name to draw. The name is placed on the anchor
        // point itself, without a sideways offset.
        if (span.SpanName(name, beam, index) > 0) {
            const Anchor a1 = AnchorOf(span.labelAnchors[1]);
            SetPen(draw, kYellow);
            draw->DrawText(At(a1.p), name.c_str(), kNoteHeight, AngleOf(a1.d), 5, kWidthFactor);
        }
    }

    // The size test guards the read of anchor 3 in DrawNotation.
    if (placement >= 0 && span.labelAnchors.size() >= 4 && (toggles.beamNotation != 0 || forced))
        DrawNotation(span, draw, formworkEdition, beam, placement, w2, texts.notation);

    // Marks are left out of the formwork edition, as the support notes are, even when a draw mode
    // bit forces annotations. DrawMarks takes the full width, not the half.
    if (!formworkEdition && (toggles.beamHangers != 0 || forced) && !span.marks.empty())
        DrawMarks(span, draw, index, b);
}

} // namespace korvath
