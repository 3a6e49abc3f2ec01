/*
 * Cuts a straight bar into pieces of the stock length and does the arithmetic around it.
 * FindStaggerCut proposes a first cut, CountPieces tells how many joints it would give, and
 * SplitFromStart or SplitFromEnd then writes the joints into the run's pieces. The loops walk down
 * straightLength by a stock length less the lap, so straightLength, stockLength, jointTemplate and
 * the end bends have to be set first.
 */
#include "plugins/nostrel/calc/raft_bar_run.h"

#include <cstdlib>

#include "plugins/nostrel/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace nostrel {

int BendTotal(const RaftBarEnd& end) {
    if (end.IsMechanical()) return 0;
    int total = 0;
    for (const RaftBarEndSegment& s : end.segments)
        total += s.length;
    return total;
}

RunLengths RaftBarRun::Lengths() const {
    // Measured from the end points and truncated, so it can be 1 less than the rounded
    // straightLength: 7999.7 gives 7999 here and 8000 there.
    return {BendTotal(startBends), static_cast<std::int32_t>((end.point - start.point).Length()), BendTotal(endBends)};
}

int StockLengthOf(sys::GradeDiameter gradeDiameter) {
    int stock = 0;
    sys::Application* app = Host();
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr)
        document->Query(15, &stock, gradeDiameter);
    return stock;
}

RaftBarRun::RaftBarRun(const BarHit& a, const BarHit& b, const sys::Point3d& normal, int position, int code,
                       sys::GradeDiameter gd)
    : cutNormal(normal), posIndex(position), gradeDiameter(gd), stockLength(StockLengthOf(gd)),
      layerCode(code), start(a), end(b) {
    facesTouched.push_back(a.face);
    if (b.face != a.face) facesTouched.push_back(b.face);
}

void RaftBarRun::SplitFromStart(int firstCut) {
    const int sb = BendTotal(startBends);
    const int b = jointTemplate.length;
    int c = (firstCut != 0 ? firstCut : stockLength - sb) - jointTemplate.EffectiveLength();
    if (c < 20) return;
    int r = straightLength;
    RaftJoint piece = jointTemplate;
    piece.position = c;
    // Expects pieces to be empty, because the step changes from the first cut to the full stock
    // length when the first joint goes in. CountPieces repeats this walk and has to stay in step
    // with it.
    while (c < r - b) {
        pieces.push_back(piece);
        r -= c;
        if (pieces.size() == 1) {
            piece.position = stockLength - b - jointTemplate.LapLength();
            c = stockLength - b;
            // A stock length no longer than the lap advances nothing: no further pieces.
            if (c <= 0) break;
        }
    }
}

void RaftBarRun::SplitFromEnd() {
    const int b = jointTemplate.length;
    int r = straightLength;
    const int c = stockLength - b;
    if (c <= 0) return;
    RaftJoint piece = jointTemplate;
    piece.position = c;
    const std::size_t before = pieces.size();
    while (c < r - b) {
        pieces.push_back(piece);
        r -= c;
    }
    // The remainder belongs at the bar's start, so the first new joint gets it. With a stock
    // length of 12000, a lap of 1000 and a straight length of 30000, two joints leave r = 8000,
    // and the first position is 7000 plus the end legs.
    if (pieces.size() > before) pieces[before].position = r - b + BendTotal(endBends);
}

int RaftBarRun::CountPieces(int firstCut) const {
    const int b = jointTemplate.length;
    int c = firstCut - b;
    if (c < 20) return 0;
    int r = straightLength, count = 0;
    while (c < r - b) {
        ++count;
        r -= c;
        c = stockLength - b;
        if (c <= 0) break;
    }
    return count;
}

bool FindStaggerCut(int a, int b, int c, int d, int e, int f, int g, int* firstCut, int* lastPiece) {
    // A stock length not longer than the lap never shortens the rest: no cut.
    if (g - d <= 0) return false;
    const int x = (g / 1000) * 1000;
    const int limit = g - c - d;
    static constexpr double kShares[6] = {1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6};
    for (int i = 0; i < 6; ++i) {
        const int h = i == 0 ? g : static_cast<int>(x * kShares[i]);
        const int cut = h - b;
        if (cut < d + 300) continue;
        int l = a - cut;
        while (l > limit)
            l -= g - d;
        if (l < 300) continue;
        // Without a neighbour's cut the first piece is compared with the bar's own last piece,
        // both without and with the legs. For a = 20000, b = c = 300, d = 1000, e = 1300 and g =
        // 12000, the first try gives cut 11700 and last piece 9300, which are 2400 apart and
        // accepted.
        if (f != 0) {
            if (std::abs(f - cut) < e) continue;
        } else if (std::abs(d + l - cut) < e || std::abs(c + d + l - h) < e) {
            continue;
        }
        *firstCut = cut;
        *lastPiece = d + l;
        return true;
    }
    return false;
}

int HalfStockPiece(int stockLength) {
    if (stockLength % 100 == 0) return static_cast<int>(stockLength * 0.5);
    return static_cast<int>(stockLength * 0.01) * 50;
}

} // namespace nostrel
