/*
 * Gathers the pieces that lie on one beam axis, starting from an annotation's first matched piece
 * or from a bare piece. BuildBeams sets current to the piece to grow from and offers candidates to
 * TryAdd, which marks each accepted piece as chained so that no later TryAdd takes it. Sort must
 * run before the chain is dealt out, as pieces join in search order.
 */
#include "plugins/korvath/recognition/beam_chain.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/recognition/beam_annotation.h"
#include "plugins/korvath/recognition/beam_piece.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"

namespace korvath {

BeamChain::BeamChain(BeamAnnotation& annotation) {
    annotations.push_back(&annotation);
    annotation.position = 0;
    // Without a matched piece current stays null, and TryAdd then adds nothing.
    if (annotation.pieces.empty()) return;
    BeamPiece* first = annotation.pieces.front();
    current = first;
    first->key = 0;
    first->status = kPieceChained;
    pieces.push_back(first);
    origin = first->centreStart;
    dir = first->Dir();
}

BeamChain::BeamChain(BeamPiece& piece) : current(&piece), origin(piece.centreStart), dir(piece.Dir()) {
    pieces.push_back(&piece);
    piece.key = 0;
    piece.status = kPieceChained;
}

void BeamChain::TryAdd(BeamPiece& q, double minCos) {
    if (current == nullptr) return;
    const BeamPiece& k = *current;
    const int w = k.width;
    const double a = std::abs(k.Dir().Dot(q.Dir()));
    if (q.status > kPieceMatched || a < minCos) return;
    bool add = false;
    const double across = (q.centreStart - k.centreStart).Dot(dir.Perpendicular());
    if (a > 0.99 && -w / 2 - 2 < across && across < w / 2 + 2) {
        add = true;
    } else {
        // Compares the facing ends: q's end edge is projected on k's normal and clipped to k's
        // width. For k and a parallel q, both 300 wide and 340 apart, 190..490 becomes lo 190 and
        // hi 152, which is within the 60 allowed.
        sys::Point2d p = k.centreStart;
        sys::Point2d qp = q.centreStart;
        if ((qp - p).Dot(k.Dir()) <= 0) {
            qp = q.CentreEnd();
        } else {
            p = k.CentreEnd();
        }
        const sys::Point2d s = q.Normal() * (q.width / 2.0);
        double lo = (qp - s - p).Dot(k.Normal());
        double hi = (qp + s - p).Dot(k.Normal());
        if (lo > hi) std::swap(lo, hi);
        lo = std::max(lo, -w / 2.0 - 2);
        hi = std::min(hi, w / 2.0 + 2);
        const double tolerance = a > 0.99 ? 60 : 2;
        add = !(lo > hi + tolerance);
    }
    if (!add) return;
    q.key = (q.centreStart - origin).Dot(dir);
    q.status = kPieceChained;
    pieces.push_back(&q);
    if (!q.annotations.empty()) {
        BeamAnnotation* first = q.annotations.front();
        // Keeps BuildBeams from starting a second chain for this annotation.
        first->grouped = true;
        first->position = TruncatedDrawnValue(q.key);
        annotations.push_back(first);
    }
}

void BeamChain::Sort() {
    std::stable_sort(pieces.begin(), pieces.end(), [](const BeamPiece* a, const BeamPiece* b) { return a->key < b->key; });
    std::stable_sort(annotations.begin(), annotations.end(),
                     [](const BeamAnnotation* a, const BeamAnnotation* b) { return a->position < b->position; });
}

} // namespace korvath
