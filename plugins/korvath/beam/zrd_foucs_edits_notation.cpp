// Beam edits of the concentrated notation and of citations: setting the notation from a
// text, matching another beam's notes, and citing another beam's rebar.
#include <algorithm>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

namespace {

// The class check must come before the static_cast, since an id may name an object of another
// kind. Callers treat nullptr as nothing to update.
ZrdFoucs* OpenBeamForWrite(sys::Transaction* transaction, std::uint64_t id)
{
    if (transaction == nullptr || id == 0) return nullptr;
    sys::HandledObject* object = transaction->GetObject(id, true);
    if (object == nullptr || !object->IsKindOf(&ZrdFoucs::ClassDesc)) return nullptr;
    return static_cast<ZrdFoucs*>(object);
}

} // namespace

// Clearing first keeps values of the old notation from surviving where the new text is silent. It
// also means that a failed parse does not bring the old notation back.
bool ZrdFoucs::SetNotationText(const std::wstring& text)
{
    notation.Clear();
    return notation::ParseBeamNotation(text, &notation);
}

void ZrdFoucs::FormatNotation(std::wstring* out, bool newlineOnly) const { *out = notation.Format(newlineOnly); }

// Spans are paired by index up to the shorter beam's count, and further spans keep their
// annotations. With three spans each, a reversed match gives spans 0, 1 and 2 the notes of 2, 1
// and 0.
void ZrdFoucs::MatchFrom(const ZrdFoucs* source, bool sameNameOnly, bool reversed)
{
    if (source == nullptr || source == this) return;
    // Must precede the assignment below, which overwrites this beam's name along with the rest of
    // the notation.
    if (sameNameOnly && source->notation.Name() != notation.Name()) return;
    notation = source->notation;
    const int m = std::min(SpanCount(), source->SpanCount());
    for (int i = 0; i < m; ++i) {
        const int from = reversed ? m - 1 - i : i;
        BeamSpanModel::CopyAnnotationsFrom(spans[static_cast<std::size_t>(i)],
                                           source->spans[static_cast<std::size_t>(from)], reversed);
    }
}

// The link is kept on both beams: the id of the source here, this beam's handle in the source's
// list. A source that itself cites another beam is refused.
void ZrdFoucs::CiteBeam(ZrdFoucs* source)
{
    if (source == nullptr || source == this || source->citedBeamId != 0) return;
    citedBeamId = source->Handle();
    ApplyDisplayDefaults(kBeamColourCited);
    std::vector<std::uint64_t>& citing = source->citingBeamIds;
    // Citing the same beam again must not list this one twice.
    if (std::find(citing.begin(), citing.end(), Handle()) == citing.end()) citing.push_back(Handle());
}

// A beam that cites leaves the cited beam's list and loses its own rebar; alsoCiting then has no
// effect. Otherwise, if asked, the beams citing this one lose theirs.
void ZrdFoucs::ReleaseCitations(sys::Transaction* transaction, bool alsoCiting)
{
    if (citedBeamId != 0) {
        if (ZrdFoucs* cited = OpenBeamForWrite(transaction, citedBeamId)) {
            std::vector<std::uint64_t>& citing = cited->citingBeamIds;
            citing.erase(std::remove(citing.begin(), citing.end(), Handle()), citing.end());
        }
        EraseRebar(transaction);
        return;
    }
    if (!alsoCiting) return;
    // ClearRebar of a citing beam ends its citation, which would change this list.
    const std::vector<std::uint64_t> citing = citingBeamIds;
    for (std::uint64_t id : citing) {
        if (ZrdFoucs* beam = OpenBeamForWrite(transaction, id)) beam->EraseRebar(transaction);
    }
    // Emptied even when some of the citing beams could not be opened.
    citingBeamIds.clear();
}

} // namespace korvath
