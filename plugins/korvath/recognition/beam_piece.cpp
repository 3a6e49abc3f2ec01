/*
 * Turns two chains of side lines into one piece with a centre line, width and end supports, and
 * later writes that piece out as a span. The constructors set the sides, place the centre between
 * them and then let Normalize fit it to their joint extent. BuildBeams may copy in-situ texts and
 * marks from a like-named beam's piece before AppendSpanTo hands them to the beam.
 */
#include "plugins/korvath/recognition/beam_piece.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/recognition/span_annotation_text.h"

namespace korvath {

namespace {

// A side line merged from the used lines of one chain; the first supports met are noted.
RecogLine MergeChain(const std::vector<RecogLine*>& chain, SupportPart** startMember, SupportPart** endMember) {
    RecogLine merged = *chain.front();
    for (const RecogLine* line : chain) {
        // TrimLineChains clears swallowed on the lines it cuts off without removing them from the
        // chain.
        if (!line->swallowed) continue;
        if ((line->end - merged.start).Dot(merged.direction) > merged.length) merged.SetEnd(line->end, 0);
        if ((line->start - merged.start).Dot(merged.direction) < 0) merged.SetEnd(line->start, 1);
        if (*startMember == nullptr && line->startSupport != nullptr) *startMember = line->startSupport;
        if (*endMember == nullptr && line->endSupport != nullptr) *endMember = line->endSupport;
    }
    return merged;
}

int CodeIndex(int code) {
    switch (code) {
    case kAnnotationTopMiddle:
        return 0;
    case kAnnotationBottomMiddle:
        return 1;
    case kAnnotationTopLeft:
        return 2;
    // Top right, and any code not named above, uses slot 3.
    default:
        return 3;
    }
}

} // namespace

BeamPiece::BeamPiece(const std::vector<RecogLine*>& chainA, const std::vector<RecogLine*>& chainB) {
    side1 = MergeChain(chainA, &startMember, &endMember);
    // side1 is merged first, so side2 supplies a support only for an end that side1 left without
    // one.
    side2 = MergeChain(chainB, &startMember, &endMember);
    const RecogLine& firstA = *chainA.front();
    const RecogLine& firstB = *chainB.front();
    // Measured between the sides and rounded: 249.6 gives 250.
    width = static_cast<int>(std::floor(std::abs((firstA.start - firstB.start).Dot(firstA.normal)) + 0.5));
    SetCentreFromSides();
    Normalize();
}

BeamPiece::BeamPiece(const RecogLine& a, const RecogLine& b, int pieceWidth) : width(pieceWidth), side1(a), side2(b) {
    side1.startSupport = side1.endSupport = nullptr;
    side2.startSupport = side2.endSupport = nullptr;
    SetCentreFromSides();
    Normalize();
}

void BeamPiece::SetCentreFromSides() {
    // Moves half the distance across from side2, 150 for sides 300 apart; along the piece the
    // point stays at side2's start until Normalize runs.
    centreStart = side2.start + side2.normal * ((side1.start - side2.start).Dot(side2.normal) / 2);
}

// Expects both sides to run the same way. With side2 at 0..5000 and side1 at -200..4800 the start
// moves back 200 and length becomes 5200; a second call then changes nothing.
void BeamPiece::Normalize() {
    const sys::Point2d d = side1.direction;
    const sys::Point2d c = centreStart;
    const double s1 = (side1.start - c).Dot(d);
    const double e1 = s1 + side1.length;
    const double s2 = (side2.start - c).Dot(d);
    const double e2 = (side2.end - c).Dot(d);
    const double m = std::min(s1, s2);
    const double top = std::max(e1, e2);
    centreStart = centreStart + d * m;
    length = static_cast<int>(std::trunc(std::abs(top - m)));
}

bool BeamPiece::BothEndsSupported() const {
    return (startMember != nullptr || startBeam != nullptr) && (endMember != nullptr || endBeam != nullptr);
}

std::vector<CadTextPick*>& BeamPiece::Insitu(int code) {
    return insitu_[static_cast<std::size_t>(CodeIndex(code))];
}

const std::vector<CadTextPick*>& BeamPiece::Insitu(int code) const {
    return insitu_[static_cast<std::size_t>(CodeIndex(code))];
}

// The copied texts replace the piece's own, even with an empty list, but its own marks are kept if
// it has any.
void BeamPiece::CopyInsituFrom(const BeamPiece& source, bool reversed) {
    if (!reversed) {
        Insitu(kAnnotationTopLeft) = source.Insitu(kAnnotationTopLeft);
        Insitu(kAnnotationTopRight) = source.Insitu(kAnnotationTopRight);
        if (marks.empty()) marks = source.marks;
    } else {
        // Seen from the other end left and right swap, and a mark at 1500 on a piece of 6000 moves
        // to 4500.
        Insitu(kAnnotationTopLeft) = source.Insitu(kAnnotationTopRight);
        Insitu(kAnnotationTopRight) = source.Insitu(kAnnotationTopLeft);
        if (marks.empty()) {
            for (BeamMark mark : source.marks) {
                mark.pos = length - mark.pos;
                marks.push_back(mark);
            }
        }
    }
    Insitu(kAnnotationTopMiddle) = source.Insitu(kAnnotationTopMiddle);
    Insitu(kAnnotationBottomMiddle) = source.Insitu(kAnnotationBottomMiddle);
}

void BeamPiece::AppendSpanTo(ZrdFoucs& beam) {
    Normalize();
    BeamSpanModel span(centreStart, CentreEnd());
    for (int code : {kAnnotationTopLeft, kAnnotationTopRight, kAnnotationTopMiddle, kAnnotationBottomMiddle}) {
        const std::vector<CadTextPick*>& texts = Insitu(code);
        // A position without texts is left unset on the span; several texts are joined in list
        // order, each followed by a blank.
        if (texts.empty()) continue;
        std::wstring text;
        for (const CadTextPick* t : texts)
            text += t->text + L" ";
        SetAnnotationText(span, code, text, nullptr);
    }
    for (const BeamMark& mark : marks)
        span.FindOrAddMark(mark.pos, mark.len, mark.kind != 0, &beam, mark.spec);
    beam.AppendSpan(span);
    status = kPieceConsumed;
}

} // namespace korvath
