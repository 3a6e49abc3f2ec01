// What a floor's loop asks for ahead of a beam's plan: the beam's own lines past those the loop
// asks for, its spans, then the centre lines, anchors and outlines the spans' plan reads.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace korvath {

namespace {

// A beam of more spans has its later spans read after the first ones' drawing, in time.
constexpr std::size_t kSpansAsked = 4;
// A span's plan reads its fields from the centre line to the label anchors; the solids and
// formwork caches after them are the 3D view's.
constexpr unsigned kSpanLines = 8;

std::size_t BytesBetween(const void* first, const void* end)
{
    return static_cast<std::size_t>(static_cast<const char*>(end) - static_cast<const char*>(first));
}

template <typename T>
void PrefetchHeld(const std::vector<T>& list, unsigned lines)
{
    sys::PrefetchLines(list.data(), list.size() * sizeof(T), lines);
}

} // namespace

void ZrdFoucs::PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step)
{
    if (renderMode != sys::kRenderPlan) return;
    const auto& beam = static_cast<const ZrdFoucs&>(member);
    const std::vector<BeamSpanModel>& held = beam.spans;
    const std::size_t asked = std::min(held.size(), kSpansAsked);
    if (step == sys::kPrefetchOwnBlocks) {
        // The number, the notation's placement, the flags and the spans' array lie past the
        // first four lines.
        sys::PrefetchLines(&beam.number, BytesBetween(&beam.number, &beam.spans + 1));
        // The notation's kind and texts, written out into the plan's note.
        sys::PrefetchLines(&beam.notation.Kind, BytesBetween(&beam.notation.Kind, &beam.notation.TopElevation + 1));
        for (std::size_t i = 0; i < asked; ++i) {
            const BeamSpanModel& span = held[i];
            sys::PrefetchLines(&span.centreLine, BytesBetween(&span.centreLine, &span.labelAnchors + 1), kSpanLines);
        }
        return;
    }
    for (const std::wstring* text : {&beam.notation.NameText, &beam.notation.TopBars, &beam.notation.BottomBars, &beam.number})
        sys::PrefetchLines(text->data(), text->size() * sizeof(wchar_t) + sizeof(wchar_t), 1);
    for (std::size_t i = 0; i < asked; ++i) {
        const BeamSpanModel& span = held[i];
        PrefetchHeld(span.centreLine, 2);
        PrefetchHeld(span.labelAnchors, 2);
        PrefetchHeld(span.outlineCache, 2);
    }
}

} // namespace korvath
