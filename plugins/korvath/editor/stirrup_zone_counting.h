// What of a span's ring sets and stirrup bars lies in one zone piece of the stirrup shape,
// for the zone labels and for the edits that change only one zone: counting rings and bars
// into tallies, the ring-size text, the bars of a record in a zone, and the leg-bar and
// kind-10 bar lengths the label edits set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/stirrup_set.h"
#include "plugins/korvath/editor/stirrup_zone_geometry.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

// The zone piece and how the drawing lies: the editor's view mode, the y the shape adds to
// beam coordinates, and whether the span has a single zone (which takes everything).
struct ZonePieceFrame {
    const Polyline2d* piece = nullptr;
    int viewMode = 0;
    double yOffset = 0.0;
    bool single = false;
};

struct RingTallyEntry {
    int count = 0;
    RebarSpec spec;
};

// A length above 0xFFFF holds two: shorter * 65536 + longer.
struct BarTallyEntry {
    int count = 0;
    RebarSpec spec;
    std::uint32_t length = 0;
};

// "%dx%d" (width, height), or "%dx%d/%d" (width, second height, height) for a tapered set.
std::wstring RingSizeText(const StirrupSet& set);

// A run of the set (first to last ring of a base point) parallel to a piece segment and
// overlapping it with 55 kept clear at both segment ends labels the zone: the count label (when
// given) becomes the zone's count and the spec, the size label the set's size, with "x%d" for
// more than one such run.
bool LabelRingZone(const StirrupSet& set, std::wstring* countLabel, int zoneCount, std::wstring& sizeLabel,
                   const ZonePieceFrame& frame);

// Adds the rings of the set's first base point that lie in the piece to the tally of their
// spec; the size label, while empty, takes the set's size (with "x%d" for the base points
// side by side with the first).
void CountRingsInZone(const StirrupSet& set, std::vector<RingTallyEntry>& tally, std::wstring& sizeLabel,
                      bool endZone, const ZonePieceFrame& frame);

// Adds the record's bars that lie in the piece to the tally entry of its spec and length.
void CountBarsInZone(const RebarShapeEdit& record, std::vector<BarTallyEntry>& tally, const ZonePieceFrame& frame);

// Offers a record to a zone: true with the record as it is when it lies wholly in the zone;
// of a record lying partly in it, the bars in the zone are moved into a new record appended
// to parts (and false is returned); false with nothing moved when it lies outside.
bool SplitBarsByZone(RebarShapeEdit& record, std::vector<RebarShapeEdit>& parts, int sectionWidth,
                     const ZonePieceFrame& frame);

// Every bar straight along its own direction: a + step * i, the last b when b is given,
// rising from a to b with side 1, falling from b to a with side 2, all a with side 0. With
// keepEnd the last point stays, else the first.
void SetLegLengths(RebarShapeEdit& record, int a, int b, bool keepEnd, int side);

// Every bar lengthened (or shortened) at both ends by half of what the first bar lacks of
// length; nothing when that half is below 0.4.
void SetLengthBothEnds(RebarShapeEdit& record, int length);

// The straight length of a bar, from its first to its last point.
double StraightBarLength(const RebarShapeLine& bar);

} // namespace korvath
