// Building the beams: annotations matched to their pieces, each piece's in-situ texts and
// marks read, pieces chained along their axes and dealt out to the annotations by span count,
// name-only beams given the in-situ texts of their fully annotated twin, and one beam member
// created per result in the run's transaction.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/recognition/beam_chain.h"
#include "plugins/korvath/recognition/beam_recognizer.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

constexpr int kErrorColourGroup = 3;

// Whether b may not follow a in one beam: they butt against different beams, or b lies too
// far across or along from a's end.
bool Breaks(const BeamPiece& a, const BeamPiece& b) {
    if (a.endBeam != nullptr && b.startBeam != a.endBeam) return true;
    if (b.startBeam != nullptr && b.startBeam != a.endBeam) return true;
    const sys::Point2d e = a.CentreEnd();
    return std::abs((b.centreStart - e).Dot(a.Normal())) > 1000 || std::abs((b.centreStart - e).Dot(a.Dir())) > 4000;
}

bool BreaksAtEnds(const BeamPiece& a, const BeamPiece& b) {
    if (a.endBeam != nullptr && b.startBeam != nullptr && a.endBeam != b.startBeam) return true;
    const sys::Point2d e = a.CentreEnd();
    return std::abs((b.centreStart - e).Dot(a.Normal())) > 1000 || std::abs((b.centreStart - e).Dot(a.Dir())) > 4000;
}

void DealOut(BeamChain& chain, std::vector<RecognizedBeam>& beams) {
    for (std::size_t ai = 0; ai < chain.annotations.size(); ++ai) {
        BeamAnnotation* annotation = chain.annotations[ai];
        RecognizedBeam r{annotation, {}};
        if (ai + 1 < chain.annotations.size()) {
            int n = annotation->spanCount;
            bool taken = false;
            while ((n > 0 || !taken) && !chain.pieces.empty()) {
                BeamPiece* b = chain.pieces.front();
                if (!r.pieces.empty() && Breaks(*r.pieces.back(), *b)) break;
                if (taken && !b->annotations.empty()) break;
                if (!b->annotations.empty()) taken = true;
                --n;
                r.pieces.push_back(b);
                chain.pieces.erase(chain.pieces.begin());
            }
            beams.push_back(std::move(r));
            continue;
        }
        for (std::size_t i = 0; i + 1 < chain.pieces.size();) {
            if (BreaksAtEnds(*chain.pieces[i], *chain.pieces[i + 1])) {
                r.pieces.assign(chain.pieces.begin(), chain.pieces.begin() + static_cast<std::ptrdiff_t>(i + 1));
                chain.pieces.erase(chain.pieces.begin(), chain.pieces.begin() + static_cast<std::ptrdiff_t>(i + 1));
                beams.push_back(std::move(r));
                r = RecognizedBeam{annotation, {}};
                i = 0;
                continue;
            }
            ++i;
        }
        r.pieces.insert(r.pieces.end(), chain.pieces.begin(), chain.pieces.end());
        chain.pieces.clear();
        beams.push_back(std::move(r));
    }
}

bool LengthsMatch(const RecognizedBeam& a, const RecognizedBeam& b, bool reversed) {
    const std::size_t m = a.pieces.size();
    for (std::size_t i = 0; i < m; ++i) {
        const BeamPiece& other = *b.pieces[reversed ? m - 1 - i : i];
        if (std::abs(a.pieces[i]->length - other.length) >= 50) return false;
    }
    return true;
}

} // namespace

void BeamRecognizer::BuildBeams() {
    std::vector<BeamPiece*> all = PiecePointers();
    for (auto& annotation : annotations)
        annotation->MatchPiece(all);
    for (BeamPiece* piece : all) {
        piece->CollectInsituAnnotations(*this);
        piece->FindHangerMarks(*this);
        piece->FindStirrupMarks(*this);
    }
    std::vector<BeamChain> chains;
    for (auto& annotation : annotations) {
        if (annotation->grouped) continue;
        BeamChain chain(*annotation);
        if (chain.current != nullptr) {
            for (BeamPiece* piece : all)
                chain.TryAdd(*piece, 0.99);
        }
        chains.push_back(std::move(chain));
    }
    std::vector<RecognizedBeam> beams;
    for (BeamChain& chain : chains) {
        for (std::size_t i = 0; i < chain.pieces.size(); ++i) {
            chain.current = chain.pieces[i];
            for (BeamPiece* piece : all)
                chain.TryAdd(*piece, 0.6);
        }
        chain.Sort();
        DealOut(chain, beams);
    }
    for (BeamPiece* piece : all) {
        if (piece->status >= kPieceChained) continue;
        BeamChain chain(*piece);
        for (BeamPiece* other : all)
            chain.TryAdd(*other, 0.9);
        chain.Sort();
        beams.push_back(RecognizedBeam{nullptr, chain.pieces});
    }
    // Name-only beams take the in-situ texts of the fully annotated beam of the same name.
    for (const RecognizedBeam& r1 : beams) {
        if (r1.annotation == nullptr || r1.annotation->copied) continue;
        for (RecognizedBeam& r2 : beams) {
            if (&r2 == &r1 || r2.annotation == nullptr || !r2.annotation->copied) continue;
            if (r2.pieces.size() != r1.pieces.size() || r2.annotation->name != r1.annotation->name ||
                r2.annotation->spanCount != r1.annotation->spanCount)
                continue;
            const std::size_t m = r1.pieces.size();
            if (LengthsMatch(r1, r2, false)) {
                for (std::size_t i = 0; i < m; ++i)
                    r2.pieces[i]->CopyInsituFrom(*r1.pieces[i], false);
            } else if (LengthsMatch(r1, r2, true)) {
                for (std::size_t i = 0; i < m; ++i)
                    r2.pieces[m - 1 - i]->CopyInsituFrom(*r1.pieces[i], true);
            }
        }
    }
    for (const RecognizedBeam& r : beams) {
        if (r.pieces.empty()) continue;
        auto beam = std::make_unique<ZrdFoucs>();
        int expected = 0;
        std::wstring text;
        bool synthetic = false;
        if (r.annotation != nullptr) {
            text = r.annotation->FullText();
            expected = r.annotation->spanCount;
        }
        if (r.annotation == nullptr || (r.annotation->section.width == 0 && r.annotation->lines.empty())) {
            text = r.annotation != nullptr ? r.annotation->name + L"\n" : L"";
            wchar_t section[32];
            std::swprintf(section, 32, L" %dx0", r.pieces.front()->width);
            text += section;
            expected = 0;
            synthetic = true;
        }
        beam->SetNotationText(text);
        for (BeamPiece* piece : r.pieces)
            piece->AppendSpanTo(*beam);
        if (static_cast<int>(r.pieces.size()) != expected || synthetic) beam->ApplyDisplayDefaults(kErrorColourGroup);
        const std::uint64_t id = AppendEntityToFloor(beam.get(), transaction);
        // A beam the floor did not take has no id: listing it would point the marks and the
        // in-situ texts at nothing.
        if (id == 0) continue;
        createdBeams.push_back(id);
        createdTexts.push_back(text);
        if (!autoMarks || transaction == nullptr) continue;
        // The automatic marks read the new beam back from the floor; a floor that no longer
        // opens ends the run here, with the beams made so far kept.
        if (OpenFloorBlock() == nullptr) return;
        // Opened for writing: the marks are added to the beam itself.
        auto* object = transaction->GetObject(id, true);
        if (object != nullptr && object->IsKindOfName("ZrdFoucs")) AddExistingBeam(static_cast<sys::Entity*>(object), true);
    }
}

} // namespace korvath
