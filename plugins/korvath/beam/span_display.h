// How a span shows itself in a view: in plan as a filled band of the beam's colour with its
// in-situ notes (grey placeholders where a note is empty), its name, its crossing marks and,
// on the span that carries it, the beam's notation with its leader; in 3D as its solid, or
// cut at its joint zones for the formwork collector. Every note is drawn under its edit key
// so that a pick or double-click leads back to the item.
#pragma once

#include <cstdint>

namespace sys {
class WorldDraw;
} // namespace sys

namespace korvath {

class SpanEndColumns;
class BeamSpanModel;
class ZrdFoucs;

// Edit keys of the drawn items of span i (in its low byte).
constexpr std::uint32_t kSpanNoteKey = 0xF0000;       // + i + item << 8 (1 top .. 6, see below)
constexpr std::uint32_t kSpanEdgeKey = 0xE0000;       // + i + outline point << 8
constexpr std::uint32_t kMarkCountKey = 0x1F0000;     // + i + mark << 8
constexpr std::uint32_t kMarkHangerKey = 0x3F0000;    // + i + mark << 8
constexpr std::uint32_t kBeamNotationKey = 1;
constexpr std::uint32_t kBeamNumberKey = 2;
// Items of kSpanNoteKey: top, bottom, support 0, support 2, support 1, support 3.
constexpr std::uint32_t kTopNoteItem = 0x100;
constexpr std::uint32_t kBottomNoteItem = 0x200;
constexpr std::uint32_t kSupportNoteItems[4] = {0x300, 0x500, 0x400, 0x600};

// Bits of the draw mode that show every annotation whatever the display filters say; bit 2
// also draws the outline as separately keyed edges.
constexpr std::uint64_t kDrawModeAnnotations = 0x1;
constexpr std::uint64_t kDrawModeEditable = 0x4;

// placement: -1 unless this span carries the beam's notation, else the beam's placement
// code (bit 0: the text reads the other way). colour: red in bits 0-7. Texts follow the
// module's display filters and the band its opacity setting.
void DrawSpanPlan(BeamSpanModel& span, std::uint64_t drawMode, sys::WorldDraw* draw, bool formworkEdition,
                  const ZrdFoucs* beam, int index, int placement, std::uint32_t colour, bool locked);

// The span's solid in the beam's colour; for the formwork collector's second pass (kind 8)
// the pieces cut at its joint zones, each under the id of the member it is cast with.
// ends may be null.
void DrawSpanSolid(BeamSpanModel& span, sys::WorldDraw* draw, const ZrdFoucs* beam, int index,
                   std::uint32_t colour, const SpanEndColumns* ends);

} // namespace korvath
