/*
 * Builds, copies and compares a beam member and keeps its span list, flag byte and display colour.
 * Spans are held by value in one ordered vector, which the accessors, the copy and the comparison
 * all walk, so a span's address holds only until that vector grows or is rebuilt. The yes/no
 * settings share the single `flags` byte, and each setter changes its own bits and leaves the
 * rest. Rebar calculation and the editor are reached through hooks, to which this class only
 * forwards.
 */
#include "plugins/korvath/beam/zrd_foucs.h"

#include <algorithm>
#include <new>

#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace korvath {

const sys::ClassDescriptor ZrdFoucs::ClassDesc{"ZrdFoucs", &sys::ZrRebarOwner::ClassDesc, &ZrdFoucs::Create};

ZrdFoucs::ZrdFoucs() { ApplyDisplayDefaults(kBeamColourDefault); }

ZrdFoucs::~ZrdFoucs() = default;

sys::HandledObject* ZrdFoucs::Create() { return new (std::nothrow) ZrdFoucs; }

const sys::ClassDescriptor* ZrdFoucs::GetClassDesc() const { return &ClassDesc; }

const wchar_t* ZrdFoucs::DisplayName() const { return L"梁"; }

void ZrdFoucs::ApplyDisplayDefaults(int group)
{
    const BeamSettings& settings = ModuleBeamSettings();
    int word = 0;
    switch (group) {
    case kBeamColourDefault: word = settings.colorDefault; break;
    case kBeamColourComputed: word = settings.colorComputed; break;
    case kBeamColourError: word = settings.colorError; break;
    case kBeamColourExported: word = settings.colorExported; break;
    case kBeamColourCited: word = settings.colorReferenced; break;
    // An unknown group leaves before SetColor, so the beam keeps its present colour instead of
    // turning to word 0.
    default: return;
    }
    SetColor(sys::Color(static_cast<std::uint32_t>(word)));
}

// The pointer leads into the vector's own storage: do not hold it across AppendSpan, which may
// move every span.
BeamSpanModel* ZrdFoucs::GetSpan(int i)
{
    if (i < 0 || i >= SpanCount()) return nullptr;
    return &spans[static_cast<std::size_t>(i)];
}

const BeamSpanModel* ZrdFoucs::GetSpan(int i) const
{
    if (i < 0 || i >= SpanCount()) return nullptr;
    return &spans[static_cast<std::size_t>(i)];
}

void ZrdFoucs::AppendSpan(const BeamSpanModel& span)
{
    // The copy is complete before the vector grows, so `span` may itself be an element of this
    // beam's list.
    BeamSpanModel copy;
    span.CopyTo(copy);
    spans.push_back(std::move(copy));
}

void ZrdFoucs::IndexOfSpan(const BeamSpanModel* span, int* index) const
{
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Addresses are compared, not contents: an equal copy of a span is not found.
        if (&spans[i] == span) {
            *index = static_cast<int>(i);
            return;
        }
    }
}

void ZrdFoucs::SetHandEdited(bool on)
{
    // The conditional works in int, hence the cast back to eight bits. Clearing 0x01 in flags 0x05
    // leaves 0x04, so the lock survives.
    flags = static_cast<std::uint8_t>(on ? flags | kFlagHandEdited : flags & ~kFlagHandEdited);
}

void ZrdFoucs::SetCalcIncomplete(bool on)
{
    flags = static_cast<std::uint8_t>(on ? flags | kFlagCalcIncomplete : flags & ~kFlagCalcIncomplete);
}

bool ZrdFoucs::IsMergeOn(int n) const
{
    if (n < 1 || n > 3) return false;
    // The bit means "no merging", so a clear bit reads as on. n = 1, 2, 3 map to bits 4, 5, 6:
    // with flags 0x20, bottom bars (n = 2) are off and the other two on.
    return (flags & (1u << (n + 3))) == 0;
}

void ZrdFoucs::ToggleMerge(int n)
{
    if (n < 1 || n > 3) return;
    flags = static_cast<std::uint8_t>(flags ^ (1u << (n + 3)));
}

bool ZrdFoucs::SetLocked(bool locked)
{
    if (locked) {
        flags = static_cast<std::uint8_t>(flags | kFlagLocked);
    } else {
        flags = static_cast<std::uint8_t>(flags & ~kFlagLocked);
        // A locked span is drawn hatched; the hatch must not outlive the lock.
        for (BeamSpanModel& span : spans) span.ResetCaches();
    }
    return true;
}

bool ZrdFoucs::IsFoundationBeam() const { return notation.IsFoundationBeam(); }

bool ZrdFoucs::IsCouplingBeam() const { return notation.IsCouplingBeam(); }

bool ZrdFoucs::SpecialEndMode() const
{
    // Taking the note type lets one test serve both the beam's notation and each span's
    // bottomNote.
    auto carries = [](const notation::fouces_bottom& n) {
        return n.Diagonal.bars.number != 0 || n.Bent.bars.number != 0;
    };
    if (carries(notation)) return true;
    return std::any_of(spans.begin(), spans.end(), [&](const BeamSpanModel& s) { return carries(s.bottomNote); });
}

sys::HandledObject* ZrdFoucs::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdFoucs Error !", [this](ZrdFoucs& to) {
        to.annotationSpan = annotationSpan;
        to.annotationPosition = annotationPosition;
        to.notation = notation;
        to.rebarIds = rebarIds;
        to.slopeLines = slopeLines;
        to.flags = flags;
        to.dimensionLines = dimensionLines;
        to.concreteGrade = concreteGrade;
        to.shapeMode = shapeMode;
        to.number = number;
        to.leaderLength = leaderLength;
        // For any other kind the target keeps the covers it already had.
        if (IsFoundationBeam()) {
            to.coverTop = coverTop;
            to.coverBottom = coverBottom;
            to.coverSides = coverSides;
        }
        // The target's old spans go first, since AppendSpan only adds at the end.
        to.spans.clear();
        to.spans.reserve(spans.size());
        for (const BeamSpanModel& span : spans) to.AppendSpan(span);
    });
}

bool ZrdFoucs::IsEqual(const sys::HandledObject* other) const
{
    if (other == nullptr) return false;
    if (other == this) return true;
    // The static_cast below relies on this check.
    if (!other->IsKindOf(&ClassDesc)) return false;
    if (!sys::Entity::IsEqual(other)) return false;
    const ZrdFoucs& o = *static_cast<const ZrdFoucs*>(other);
    if (annotationSpan != o.annotationSpan || annotationPosition != o.annotationPosition || !(notation == o.notation) ||
        rebarIds != o.rebarIds || spans.size() != o.spans.size() || GetColor().Differs(o.GetColor()) ||
        !(slopeLines == o.slopeLines) || shapeMode != o.shapeMode || flags != o.flags ||
        !(dimensionLines == o.dimensionLines) || concreteGrade != o.concreteGrade || number != o.number ||
        leaderLength != o.leaderLength) {
        return false;
    }
    // The notations have already compared equal here, so this beam's kind is taken for both.
    if (IsFoundationBeam() &&
        (coverTop != o.coverTop || coverBottom != o.coverBottom || coverSides != o.coverSides)) {
        return false;
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Indexing `o.spans` is within range because the sizes were compared above. Order counts:
        // the same spans in another sequence are unequal.
        if (!spans[i].IsEqual(&o.spans[i])) return false;
    }
    return true;
}

void ZrdFoucs::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                            sys::PartitionObj* partitions, int startTick) {
    sys::ComputeThroughHook(*this, transaction, edges, partitions, startTick);
}

void ZrdFoucs::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace korvath
