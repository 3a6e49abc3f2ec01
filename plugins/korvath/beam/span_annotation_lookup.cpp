// Slot texts of a span and the lookup of the text in force at a slot.
#include "plugins/korvath/beam/span_annotation_lookup.h"

#include <initializer_list>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

int BeamSpanModel::AnnotationText(std::wstring& out, wchar_t code) const
{
    const notation::beamyuanwei* slot = nullptr;
    switch (code) {
    case L'l': slot = &topNote; break;
    case L'm': slot = &bottomNote; break;
    case L'n': slot = &supportNotes[0]; break;
    case L'p': slot = &supportNotes[1]; break;
    case L'o': slot = &supportNotes[2]; break;
    case L'q': slot = &supportNotes[3]; break;
    default: return 0;
    }
    out = slot->Text();
    return static_cast<int>(out.size());
}

namespace {

// One place a text may come from: a slot of the span itself, a slot of a neighbour, or the
// beam's concentrated notation (asked with the slot's code, which is also the query code of
// the notation's top-bar text 'l' and bottom-bar text 'm').
struct Source {
    enum Where { Own, Previous, Next, Beam } where;
    wchar_t slot;
};

void Take(const Source& source, const BeamSpanModel& span, std::wstring& out, const ZrdFoucs* beam, int index,
          bool useNeighbours)
{
    switch (source.where) {
    case Source::Own: span.AnnotationText(out, source.slot); break;
    case Source::Previous:
    case Source::Next: {
        if (!useNeighbours || beam == nullptr) break;
        const BeamSpanModel* other = beam->GetSpan(source.where == Source::Previous ? index - 1 : index + 1);
        if (other != nullptr) other->AnnotationText(out, source.slot);
        break;
    }
    case Source::Beam:
        if (beam != nullptr) beam->GetProperty(source.slot, &out);
        break;
    }
}

int Resolve(std::initializer_list<Source> order, const BeamSpanModel& span, std::wstring& out, const ZrdFoucs* beam,
            int index, bool useNeighbours)
{
    out.clear();
    for (const Source& source : order) {
        if (!out.empty()) break;
        Take(source, span, out, beam, index, useNeighbours);
    }
    return static_cast<int>(out.size());
}

} // namespace

int ResolveAnnotationText(const BeamSpanModel& span, std::wstring& out, const ZrdFoucs* beam, int index,
                          wchar_t code, bool useNeighbours)
{
    using S = Source;
    // The second rows of the supports hold a foundation beam's bottom bars, which only a
    // foundation beam shares with its neighbour.
    const bool foundation = beam != nullptr && beam->IsFoundationBeam();
    const bool shareSecond = useNeighbours && foundation;
    switch (code) {
    case L'l': return Resolve({{S::Own, L'l'}, {S::Beam, L'l'}}, span, out, beam, index, useNeighbours);
    case L'm': return Resolve({{S::Own, L'm'}, {S::Beam, L'm'}}, span, out, beam, index, useNeighbours);
    case L'n':
        return Resolve({{S::Own, L'n'}, {S::Previous, L'o'}, {S::Own, L'l'}, {S::Beam, L'l'}}, span, out, beam, index,
                       useNeighbours);
    case L'o':
        return Resolve({{S::Own, L'o'}, {S::Next, L'n'}, {S::Own, L'l'}, {S::Beam, L'l'}}, span, out, beam, index,
                       useNeighbours);
    case L'p':
        return Resolve({{S::Own, L'p'}, {S::Previous, L'q'}, {S::Own, L'm'}, {S::Beam, L'm'}}, span, out, beam, index,
                       shareSecond);
    case L'q':
        return Resolve({{S::Own, L'q'}, {S::Next, L'p'}, {S::Own, L'm'}, {S::Beam, L'm'}}, span, out, beam, index,
                       shareSecond);
    case L'w': return Resolve({{S::Own, L'l'}}, span, out, beam, index, useNeighbours);
    case L'x': return Resolve({{S::Own, L'm'}}, span, out, beam, index, useNeighbours);
    case L'{':
        return Resolve({{S::Own, L'n'}, {S::Own, L'l'}, {S::Previous, L'o'}, {S::Beam, L'l'}}, span, out, beam, index,
                       useNeighbours);
    case L'|':
        return Resolve({{S::Own, L'o'}, {S::Own, L'l'}, {S::Next, L'n'}, {S::Beam, L'l'}}, span, out, beam, index,
                       useNeighbours);
    case L'}':
        return Resolve({{S::Own, L'p'}, {S::Own, L'm'}, {S::Previous, L'q'}, {S::Beam, L'm'}}, span, out, beam, index,
                       useNeighbours);
    case L'~':
        return Resolve({{S::Own, L'q'}, {S::Own, L'm'}, {S::Next, L'p'}, {S::Beam, L'm'}}, span, out, beam, index,
                       useNeighbours);
    default: return static_cast<int>(out.size());
    }
}

} // namespace korvath
