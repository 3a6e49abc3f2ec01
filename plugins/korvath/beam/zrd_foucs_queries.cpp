// The beam's answers to GetProperty codes and its query accessors. Span items are passed on
// to the spans (QueryBeamSpan); codes 100 to 109 copy parts of the concentrated notation.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/notation/diagonal_bar_spec.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "plugins/korvath/specs/wide_text_writer.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {

namespace {

// Limits the number in WriteLabelText only; GetNumber and GetFullName give it whole.
constexpr std::size_t kNumberCapacity = 19;

// The span caches that some span items build are derived data, not part of the beam's value;
// a query on a const beam may fill them.
BeamSpanModel& QuerySpan(const ZrdFoucs& beam, int i)
{
    // The index is not checked here, so callers either test it with ValidSpan or loop below
    // SpanCount().
    return const_cast<BeamSpanModel&>(beam.spans[static_cast<std::size_t>(i)]);
}

bool ValidSpan(const ZrdFoucs& beam, int i) { return i >= 0 && i < beam.SpanCount(); }

// Code 9: the probe is answered by the first span that finds a horizontal face above it.
bool Probe(const ZrdFoucs& beam, SpanProbe* out)
{
    // The reset to -1 lets the last line tell "no span wrote an answer" from "a span answered, but
    // found nothing". The first case returns true and the second false, so a stale value from the
    // caller must not survive.
    out->found = -1;
    for (int i = 0; i < beam.SpanCount(); ++i) {
        QueryBeamSpan(QuerySpan(beam, i), kSpanProbe, &beam, out);
        if (out->found == 1) return true;
    }
    // No span answered at all (no spans, no probe): nothing says the point is off the beam.
    return out->found == -1;
}

bool SpanLevels(const ZrdFoucs& beam, BeamSpanLevels* out)
{
    // The caller supplies the levels array, with room for two ints: the top goes in first, then
    // the bottom. It stays untouched when the index is out of range or the span's solid box is
    // empty.
    if (!ValidSpan(beam, out->index) || out->levels == nullptr) return false;
    sys::Bound3d box;
    QueryBeamSpan(QuerySpan(beam, out->index), kSpanSolidBox, &beam, &box);
    if (box.IsEmpty()) return false;
    out->levels[0] = sys::TruncToInt(box.max.z);
    out->levels[1] = sys::TruncToInt(box.min.z);
    return true;
}

bool SpanHeight(const ZrdFoucs& beam, BeamSpanHeight* out)
{
    if (!ValidSpan(beam, out->index)) return false;
    BeamSpanModel& span = QuerySpan(beam, out->index);
    // The section in force decides whether there is an answer at all, so it is tested before the
    // record is written to.
    const notation::BeamSection section = SpanSectionInForce(span, &beam);
    if (section.IsEmpty()) return false;
    out->height = section.MaxHeight();
    QueryBeamSpan(span, kSpanTopBottom, &beam, &out->levels);
    return true;
}

bool SpanWidth(const ZrdFoucs& beam, BeamSpanWidth* out)
{
    // The index does not arrive as an int in this record, so it is converted before the range
    // check and the converted value is used from there on.
    const int i = sys::TruncToInt(out->index);
    if (!ValidSpan(beam, i)) return false;
    const notation::BeamSection section = SpanSectionInForce(beam.spans[static_cast<std::size_t>(i)], &beam);
    if (section.IsEmpty()) return false;
    out->width = section.width;
    return true;
}

void SpanBoxes(const ZrdFoucs& beam, std::vector<BeamSpanBox>* out)
{
    // Entries are appended in span order and out is not cleared. A span without a centre line
    // still gets its entry, with no points and an empty box, so that entries stay in step with
    // span indices.
    for (const BeamSpanModel& span : beam.spans) {
        BeamSpanBox entry;
        entry.width = SpanSectionInForce(span, &beam).width;
        for (const sys::PolyVertex& v : span.centreLine) {
            entry.points.push_back(v.point);
            entry.box.Extend(v.point);
        }
        // An empty box is left as it is, since there is nothing to grow. The others grow by the
        // whole section width, not by half of it.
        if (!entry.box.IsEmpty()) entry.box = entry.box.Inflate(entry.width, entry.width);
        out->push_back(std::move(entry));
    }
}

bool IsSecondaryKind(BeamKind kind) { return kind == kBeamKindL || kind == kBeamKindJZL || kind == kBeamKindQL; }

// Code 122: the span carrying the concentrated notation places its text. The span builds
// its anchors, when they are missing, with the placement code as the leader code, as the
// plan drawing does.
bool AnnotationPoint(const ZrdFoucs& beam, sys::Point2d* out)
{
    // An index past the end goes back to the first span, and the beam keeps the change although
    // the query is const. With two spans, a stored 3 becomes 0. A negative index is not altered
    // here; ValidSpan stops it below.
    if (beam.annotationSpan >= beam.SpanCount()) const_cast<ZrdFoucs&>(beam).annotationSpan = 0;
    *out = sys::Point2d(beam.annotationPosition, 0);
    // The point serves as input as well as output: its x already holds the placement code when the
    // span receives it, so it has to be set before this call.
    if (ValidSpan(beam, beam.annotationSpan)) QueryBeamSpan(QuerySpan(beam, beam.annotationSpan), kSpanAnnotationPoint, &beam, out);
    return true;
}

} // namespace

// The key alone decides what out points at. The caller must pass an object of exactly the type
// that key's case casts to, because nothing here can check it. An unknown key returns false and
// leaves out untouched.
bool ZrdFoucs::GetProperty(int key, void* out) const
{
    if (out == nullptr) return false;
    const std::uint64_t floor = BlockId();
    switch (key) {
    case kBeamTopBottom: {
        auto* levels = static_cast<SpanTopBottom*>(out);
        // The range starts inverted, with the top at the low extreme and the bottom at the high
        // one, so that real levels can replace both. A beam without spans returns it that way, top
        // below bottom.
        int range[2] = {-2147483647, 2147483647};
        const int top = TopElevation();
        for (const BeamSpanModel& span : spans) span.AccumulateTopRange(range, top, this);
        levels->top = range[0];
        levels->bottom = range[1];
        return true;
    }
    case kSpanPlanBox:
    case kSpanSolidBox:
    case kSpanOutlinePolygon:
        // The spans are handed the same out one after another and nothing is reset in between, so
        // the caller must pass it in its starting state. The answer is true even for a beam
        // without spans.
        for (int i = 0; i < SpanCount(); ++i) QueryBeamSpan(QuerySpan(*this, i), key, this, out);
        return true;
    case kSpanProbe: return Probe(*this, static_cast<SpanProbe*>(out));
    case kBeamSpanCount: *static_cast<std::int32_t*>(out) = SpanCount(); return true;
    case kBeamSpanLevels: return SpanLevels(*this, static_cast<BeamSpanLevels*>(out));
    case kBeamSpanPlanBox:
    case kBeamSpanOutline: {
        auto* record = static_cast<BeamSpanRecord*>(out);
        // The outer record only selects the span; the span itself is given the inner record, which
        // therefore must not be null. kBeamSpanPointLevels differs in passing its whole record on.
        if (!ValidSpan(*this, record->index) || record->record == nullptr) return false;
        return QueryBeamSpan(QuerySpan(*this, record->index), key, this, record->record);
    }
    case kBeamNotationText: *static_cast<std::wstring*>(out) = notation.Format(true); return true;
    // This level is measured from FloorElevation, whereas TopElevation() starts from
    // FloorTopElevation, so the two are not interchangeable.
    case kBeamTop: *static_cast<std::int32_t*>(out) = AddLevels(FloorElevation(floor), TopElevationOffset()); return true;
    case kBeamRebarIds: *static_cast<std::vector<std::uint64_t>*>(out) = rebarIds; return true;
    case kBeamNotation: *static_cast<notation::BeamNotation*>(out) = notation; return true;
    // From here to kSpanBottomText the span codes, asked of the beam, copy its concentrated
    // notation as it stands. What applies to one particular span has to be asked with its index,
    // as kBeamSpanHeight and kBeamSpanWidth do.
    case kSpanSection: *static_cast<notation::BeamSection*>(out) = notation.Section; return true;
    case kSpanSideBars: *static_cast<SideBarSpec*>(out) = notation.SideBars; return true;
    case kSpanStirrups: *static_cast<StirrupSpec*>(out) = notation.Stirrups; return true;
    case kSpanTieBars: *static_cast<notation::TieBarSpec*>(out) = notation.Tie; return true;
    case kSpanDiagonalBars1: *static_cast<notation::DiagonalBarSpec*>(out) = notation.Diagonal; return true;
    case kSpanDiagonalBars2: *static_cast<notation::DiagonalBarSpec*>(out) = notation.Bent; return true;
    case kSpanHaunch: *static_cast<notation::HaunchSpec*>(out) = notation.Haunch; return true;
    case kSpanTopText: *static_cast<std::wstring*>(out) = notation.TopBars; return true;
    case kSpanBottomText: *static_cast<std::wstring*>(out) = notation.BottomBars; return true;
    case kBeamSpanHeight: return SpanHeight(*this, static_cast<BeamSpanHeight*>(out));
    case kBeamSpanWidth: return SpanWidth(*this, static_cast<BeamSpanWidth*>(out));
    case kBeamSpanBoxes: SpanBoxes(*this, static_cast<std::vector<BeamSpanBox>*>(out)); return true;
    case kBeamSpanPointLevels: {
        auto* record = static_cast<SpanPointLevels*>(out);
        if (!ValidSpan(*this, record->spanIndex)) return false;
        return QueryBeamSpan(QuerySpan(*this, record->spanIndex), key, this, out);
    }
    case kBeamIsFoundation: *static_cast<bool*>(out) = IsFoundationBeam(); return true;
    case kSpanAnnotationPoint: return AnnotationPoint(*this, static_cast<sys::Point2d*>(out));
    case kBeamSecondarySide: {
        auto* record = static_cast<BeamSecondarySide*>(out);
        // The kind is answered even when the index is out of range. sideFlag is written only for a
        // secondary kind with a valid span, so the caller should set it beforehand.
        record->isSecondary = IsSecondaryKind(Kind());
        if (record->isSecondary && ValidSpan(*this, record->index)) {
            SideBarSpec bars;
            // The span is asked rather than the beam's notation, because the flag concerns the
            // side bars of that one span.
            QueryBeamSpan(QuerySpan(*this, record->index), kSpanSideBars, this, &bars);
            record->sideFlag = (bars.flags & 0x01) != 0;
        }
        return true;
    }
    case kBeamSeismicGrade: *static_cast<std::int32_t*>(out) = FloorSeismicGrade(floor); return true;
    case kBeamConcreteGrade: *static_cast<std::int32_t*>(out) = ConcreteGrade(); return true;
    case kBeamLabelText: WriteLabelText(*static_cast<std::wstring*>(out)); return true;
    default: return false;
    }
}

int ZrdFoucs::TopElevationOffset() const
{
    // An unset elevation counts as 0, level with the floor's top, so the marker value never enters
    // the level sums. Callers cannot tell it from an offset of 0 that was typed.
    return notation.TopElevation == notation::BeamNotation::kNoElevation ? 0 : notation.TopElevation;
}

int ZrdFoucs::TopElevation() const { return AddLevels(TopElevationOffset(), FloorTopElevation(BlockId())); }

void ZrdFoucs::GetName(std::wstring* out) const { *out = notation.Name(); }

void ZrdFoucs::GetFullName(std::wstring* out) const {
    *out = number;
    // The blank is added only after a number: "2" and "KL1" give "2 KL1", while an empty number
    // gives "KL1" with no leading blank.
    if (!number.empty()) *out += L' ';
    *out += notation.Name();
}

void ZrdFoucs::GetNumber(std::wstring* out) const { *out = number; }

void ZrdFoucs::WriteLabelText(std::wstring& out) const
{
    // This assignment discards what out held, so it has to come before the header is written. A
    // number of 25 characters keeps its first 19.
    out.assign(number, 0, kNumberCapacity);
    // The header is written as FormatHeader writes it on its own: its line breaks go between
    // its own parts, never after the number.
    WideTextWriter writer(out);
    notation.WriteHeaderText(writer);
}

// The lock is not tested here; SetTextField does that before it calls. The span caches are left
// alone, as they are when the property pane changes the number.
void ZrdFoucs::SetNumber(const std::wstring& text) { number = text; }

} // namespace korvath
