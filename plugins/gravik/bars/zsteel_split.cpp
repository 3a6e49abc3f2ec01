// Cutting the representative bars of a slab rebar group into stock pieces: the joint
// parameters of a bar type, the automatic split from the stock length, and the joint zones of
// top bars over their slabs in which no joint may lie.
#include <algorithm>
#include <cmath>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/stock_pieces.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"

namespace gravik {

namespace {

// A joint zone {from, to} in mm along the bar.
}
using Zones = std::vector<std::pair<std::int32_t, std::int32_t>>;
namespace {

// Stock pieces never shorter than the lap can cover a bar: without that the pieces would
// advance by nothing or go back.
bool CanAdvance(const ZSteelSpliceParams& p) { return p.stockLength - p.lapLength > 0; }

// The joint and lap come from the parameters alone, so all pieces made from one set carry the same
// joint; that is why such lists can be reversed without moving joints to other pieces.
ZSteelSegment Piece(const ZSteelSpliceParams& p, std::int32_t length) {
    return ZSteelSegment{p.jointKind, p.lapLength, length, 0, false};
}

void AppendLast(std::vector<ZSteelSegment>& out, const ZSteelSpliceParams& p, long long length, long long length2,
                long long pos) {
    // Here pos is the length covered so far, and the last piece starts one lap before it. A
    // remainder of 10 mm or less gives no piece. The length at the other edge differs from r by
    // exactly the difference of the two bar lengths.
    const long long r = length + p.lapLength - pos;
    if (r > 10) {
        ZSteelSegment last = Piece(p, static_cast<std::int32_t>(r));
        last.length2 = length2 > 0 ? static_cast<std::int32_t>(r + length2 - length) : 0;
        out.push_back(last);
    }
}

} // namespace

// The first piece has its own length, since the caller has taken the end allowance off it; full
// stock pieces follow, and the rest goes to AppendLast. With stock 9000, lap 500, first 8800 and
// length 20000 the pieces are 8800, 9000 and 3200. The list stays empty when stock does not exceed
// the lap.
std::vector<ZSteelSegment> PieceByStock(const ZSteelSpliceParams& p, std::int32_t first, std::int32_t length,
                                        std::int32_t length2) {
    std::vector<ZSteelSegment> out;
    if (!CanAdvance(p)) return out;
    long long pos = first;
    out.push_back(Piece(p, first));
    for (;;) {
        const long long next = pos + p.stockLength - p.lapLength;
        // A full piece that would end within 30 mm of the bar end, or past it, is not placed; the
        // last piece covers that stretch.
        if (next >= static_cast<long long>(length) - 30) break;
        pos = next;
        out.push_back(Piece(p, p.stockLength));
    }
    AppendLast(out, p, length, length2, pos);
    return out;
}

std::vector<ZSteelSegment> PieceByStockAvoiding(const ZSteelSpliceParams& p, std::int32_t first, Zones& zones,
                                                std::int32_t length, std::int32_t length2) {
    std::vector<ZSteelSegment> out;
    if (!CanAdvance(p)) return out;
    long long sum = 0;
    // Half the width of the zone kept around each placed joint: a lap of 300 gives 550, a lap of
    // 500 gives 700.
    const std::int32_t w = static_cast<std::int32_t>(std::max(1.4 * p.lapLength, 550.0));
    do {
        const bool isFirst = out.empty();
        const std::int32_t full = isFirst ? first : p.stockLength;
        std::int32_t n = full;
        for (bool moved = true; moved;) {
            moved = false;
            // This is the middle of the joint at the end of the piece, and it is the point tested
            // against the zones. Zone borders themselves are allowed.
            const long long c = sum + n - (isFirst ? 0 : p.lapLength) - p.halfLap;
            for (const auto& zone : zones) {
                if (!(zone.first < c && c < zone.second)) continue;
                // The piece is shortened in steps of 500 and tested against all zones again, since
                // leaving one may lead into another. Once it is below 3000 and still inside a zone
                // the search gives up and takes the full length, which also ends the loop.
                if (n >= 3000) {
                    n -= 500;
                    moved = true;
                } else {
                    n = full;
                }
                break;
            }
        }
        out.push_back(Piece(p, n));
        sum += n - (isFirst ? 0 : p.lapLength);
        // Each joint becomes a zone itself, added to the caller's list. AutoSplit passes the same
        // list for both representative bars, so the joints of the second keep away from those of
        // the first where the search finds room.
        zones.emplace_back(static_cast<std::int32_t>(sum - p.halfLap - w), static_cast<std::int32_t>(sum + w - p.halfLap));
    } while (sum + p.stockLength - p.lapLength < static_cast<long long>(length) - 30);
    AppendLast(out, p, length, length2, sum);
    return out;
}

// Cuts a bar by given lengths. The parameter needsSplit is used here to say that the lengths count
// from the bar's end: SplitGroupBar sets it so. The result is then built as if from the start and
// reversed at the end.
std::vector<ZSteelSegment> PieceByLengths(std::vector<int> lengths, const ZSteelSpliceParams& p, int a, int b) {
    std::vector<ZSteelSegment> out;
    if (lengths.empty()) return out;
    const bool fromEnd = p.needsSplit;
    // The given lengths are cut lengths, so the bar has to be covered together with both end
    // allowances.
    const long long need = static_cast<long long>(a) + p.leftAllowance + p.rightAllowance;
    long long sum = 0;
    for (const int l : lengths) sum += l;
    // If the given lengths fall short by more than one stock piece, the last of them is repeated,
    // otherwise stock is added. With 6000 and 9000, stock 12000 and a need of 30000, 27000 is too
    // little and the filler is 9000.
    const int filler = lengths.size() > 1 && sum + p.stockLength < need ? lengths.back() : p.stockLength;
    // A filler no longer than the lap would never reach the bar's length.
    while (filler > p.lapLength &&
           sum - static_cast<long long>(lengths.size() - 1) * p.lapLength < need) {
        lengths.push_back(filler);
        sum += filler;
    }
    // The drawn length of the first piece leaves out the part spent on the end where counting
    // begins.
    lengths[0] -= fromEnd ? p.rightAllowance : p.leftAllowance;
    long long pos = lengths[0];
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        out.push_back(Piece(p, lengths[i]));
        // Stops before the piece that would come within 30 mm of the bar end; the remainder below
        // replaces it, so surplus lengths are never used.
        if (i + 1 >= lengths.size() || pos + lengths[i + 1] - p.lapLength >= static_cast<long long>(a) - 30) break;
        pos += lengths[i + 1] - p.lapLength;
    }
    const long long r = static_cast<long long>(a) + p.lapLength - pos;
    if (r > 10) {
        ZSteelSegment last = Piece(p, static_cast<std::int32_t>(r));
        last.length2 = b > 0 ? static_cast<std::int32_t>(b + p.lapLength - pos) : 0;
        out.push_back(last);
    }
    if (fromEnd) std::reverse(out.begin(), out.end());
    return out;
}

// Fills one span with pieces. Mode 0 is the stretch before the first point and grows backwards
// from it, mode 1 lies between two points, and any other mode runs from the last point to the end.
void PieceSpan(std::vector<ZSteelSegment>& list, const ZSteelSpliceParams& p, double a, int mode) {
    std::int32_t piece = p.stockLength;
    auto add = [&](std::int32_t length) {
        if (mode == 0) list.insert(list.begin(), Piece(p, length));
        else list.push_back(Piece(p, length));
    };
    while (p.stockLength - (mode == 1 ? p.lapLength : 0) < a) {
        // A full stock piece that would leave less than 100 mm is shortened. In mode 1 the closing
        // piece then becomes 3000: with stock 9000, lap 500 and a span of 8550 the pieces are 6550
        // and 3000.
        if (a + p.lapLength - p.stockLength < p.lapLength + 100)
            piece = mode == 1 ? WholeMm(a + 2.0 * p.lapLength - 3000) : (p.stockLength >= 12000 ? 9000 : 6000);
        // A piece no longer than the lap would never shorten the span.
        if (piece <= p.lapLength) break;
        add(piece);
        a = a + p.lapLength - piece;
    }
    // The points are the middles of laps, so a span between two of them needs half a lap at each
    // side, and a span with one free end only half a lap in all.
    if (a > 10) add(WholeMm(a + (mode == 1 ? p.lapLength : p.halfLap)));
}

std::vector<ZSteelSegment> PieceAtPoints(const std::vector<sys::Point2d>& points, const ZSteelSpliceParams& p,
                                         const sys::Point2d& from, const sys::Point2d& to) {
    std::vector<ZSteelSegment> list;
    for (std::size_t i = 0; i < points.size(); ++i) {
        PieceSpan(list, p, i == 0 ? (points[0] - from).Length() : (points[i] - points[i - 1]).Length(), i == 0 ? 0 : 1);
        // The last piece in the list at this moment ends at the point, so its joint is the marked
        // one. In mode 0 this holds because later pieces are put in front.
        if (!list.empty()) list.back().marked = true;
    }
    if (!points.empty()) PieceSpan(list, p, (to - points.back()).Length(), 2);
    return list;
}

// Finds where the bar crosses the slab outlines on the current layer and leaves the middle third
// between each pair of crossings free for joints. Crossings at 0, 6000, 6000 and 12000 on a bar of
// 12000 give zones of about 0 to 2000, 4000 to 8000 and 10000 to 12000.
void TopBarJointZones(Zones& zones, const sys::Point2d& from, const sys::Point2d& to) {
    zones.clear();
    sys::Database* db = OpenDatabase();
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    if (db == nullptr || document == nullptr || floor == nullptr) return;
    const std::int64_t layer = document->CurrentLayer();
    std::vector<sys::Point2d> points;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const sys::HandledObject* object = db->GetObject(floor->EntityAt(i));
        if (object == nullptr || !object->IsKindOfName("Gravik")) continue;
        const auto* slab = static_cast<const Gravik*>(object);
        if (slab->Layer() != layer) continue;
        const std::vector<sys::PolyVertex>& outline = slab->Outline();
        for (std::size_t k = 0; k < outline.size(); ++k) {
            sys::Point2d at;
            if (SegmentsCross(from, to, outline[k].point, outline[(k + 1) % outline.size()].point, &at))
                points.push_back(at);
        }
    }
    // Without an entry and an exit there are no zones, and AutoSplit then splits the plain way.
    if (points.size() < 2) return;
    const sys::Point2d d = to - from;
    std::sort(points.begin(), points.end(),
              [&](const sys::Point2d& a, const sys::Point2d& b) { return (a - from).Dot(d) < (b - from).Dot(d); });
    std::int32_t b = 0;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const double e = (points[i + 1] - points[i]).Length() / 3;
        const std::int32_t g = WholeMm((points[i] - from).Length() + e + 0.501);
        // A zone reaches from the last third of the slab before, or the bar's start, over the
        // support into the first third of this slab.
        zones.emplace_back(b, g);
        b = WholeMm(g + e);
        if (i == points.size() - 2) zones.emplace_back(b, WholeMm((to - from).Length()));
    }
}

// Gathers what splitting needs for one bar type: stock length, joint kind, lap and the length each
// end uses up. It leaves needsSplit at its default; AutoSplit and SplitGroupBar set it to their
// own use afterwards.
void ZSteel::SpliceParams(sys::GradeDiameter barType, ZSteelSpliceParams* out) const {
    if (out == nullptr) return;
    ZSteelSpliceParams p;
    p.stockLength = StockBarLength(barType);
    const float bend = BendDeduction(90, barType.Diameter());
    if (!leftEnd.empty())
        for (const std::int32_t v : EvalSlabLengthList(leftEnd, barType, leftThickness))
            p.leftAllowance = WholeMm(static_cast<float>(p.leftAllowance) + std::fabs(static_cast<float>(v)) + bend);
    if (!rightEnd.empty())
        for (const std::int32_t v : EvalSlabLengthList(rightEnd, barType, rightThickness))
            p.rightAllowance = WholeMm(static_cast<float>(p.rightAllowance) + std::fabs(static_cast<float>(v)) + bend);
    p.jointKind = JointKindOf(barType);
    if (p.jointKind == 0) {
        const sys::GradeDiameter lapBar =
            kind == kStrengtheningBars || kind == kHiddenBeam ? beamBars.Spec() : barType;
        // A lap joint is at least 300 long; the two beam kinds take the lap of their own bars.
        p.lapLength = std::max(EvalBottomBarLap(lapBar), 300);
    } else if (p.jointKind == 4 || p.jointKind == 5) {
        // Welded joints overlap by a multiple of the bar diameter.
        p.lapLength = RoundToStep(static_cast<double>(WeldFactor(p.jointKind == 4 ? 0 : 1)) * barType.diameter, 10);
    }
    if (p.lapLength > 0) {
        p.lapLength = RoundToStep(p.lapLength, 10);
        // Half the lap is taken after rounding to 10, so that both stay in step.
        p.halfLap = p.lapLength / 2;
    }
    *out = p;
}

// Splits one list by lengths the user gives. The old pieces are cleared first, so each early
// return leaves the bar uncut.
void ZSteel::SplitGroupBar(std::vector<int> lengths, int group, bool fromEnd) {
    std::vector<ZSteelSegment>& list = group == 2 ? segments2 : segments1;
    list.clear();
    rebarIds.clear();
    runs.clear();
    if (lengths.empty()) return;
    const int d = group == 2 ? endOffsets[3] - endOffsets[2] : endOffsets[1] - endOffsets[0];
    std::int32_t a = WholeMm((firstEnd - firstStart).Length() + d + 0.501);
    std::int32_t b = skewed ? WholeMm((lastEnd - lastStart).Length() + d + 0.501) : 0;
    // PieceByLengths expects the shorter length of a skewed region first and the longer as the
    // second one; 0 stands for a region that is not skewed.
    if (skewed && b < a) std::swap(a, b);
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    const sys::GradeDiameter type =
        beam ? beamBars.Spec() : (group == 2 && spec.HasSecondDiameter() ? spec.SecondSpec() : spec.Spec());
    ZSteelSpliceParams p;
    SpliceParams(type, &p);
    const int minimum = lengths[0] >= 1000 ? lengths[0] : 1000;
    // A bar shorter than the first given length, or than 1000, stays whole.
    if (static_cast<long long>(p.leftAllowance) + a + p.rightAllowance < minimum) return;
    p.needsSplit = fromEnd;
    list = PieceByLengths(std::move(lengths), p, a, b);
}

void ZSteel::SplitAtPoints(std::vector<sys::Point2d> points1, std::vector<sys::Point2d> points2, sys::Point2d barFrom,
                           sys::Point2d barTo) {
    segments1.clear();
    segments2.clear();
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    ZSteelSpliceParams p1, p2;
    SpliceParams(beam ? beamBars.Spec() : spec.Spec(), &p1);
    SpliceParams(beam ? beamBars.Spec() : spec.SecondSpec(), &p2);
    segments1 = PieceAtPoints(points1, p1, barFrom, barTo);
    // Points for the second bar count only when the group has more than one bar.
    if (barCount > 1 && !points2.empty()) segments2 = PieceAtPoints(points2, p2, barFrom, barTo);
    rebarIds.clear();
    runs.clear();
}

void ZSteel::AutoSplit(int which, bool fromEnd) {
    if (which == 0 || which == 1) segments1.clear();
    if (which == 0 || which == 2) segments2.clear();
    rebarIds.clear();
    runs.clear();
    splitInTwo = false;
    // These are drawn lengths: the start offset is subtracted and the end offset added, so a bar
    // drawn back at its start is longer.
    std::int32_t l1 = WholeMm((firstEnd - firstStart).Length() + 0.501 - endOffsets[0] + endOffsets[1]);
    std::int32_t l2 = WholeMm((lastEnd - lastStart).Length() + 0.501 - endOffsets[2] + endOffsets[3]);
    if (skewed) {
        if (l1 > l2) std::swap(l1, l2);
        if (layoutWidth != 0) {
            // The outermost bars lie one start distance inside the edges, so their lengths are
            // moved towards each other. Lengths of 6000 and 9000 over a width of 3000 with a start
            // distance of 50 become 6050 and 8950.
            const std::int32_t t = WholeMm(static_cast<double>(l2 - l1) / layoutWidth * startDistance);
            l2 -= t;
            l1 += t;
        }
    }
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    const sys::GradeDiameter t1 = beam ? beamBars.Spec() : spec.Spec();
    const sys::GradeDiameter t2 = beam ? beamBars.Spec() : spec.SecondSpec();
    const bool second = !beam && spec.HasSecondDiameter();
    ZSteelSpliceParams p1;
    SpliceParams(t1, &p1);
    // A bar that fits into one stock piece with up to 29 mm over is not cut: with stock 9000, 8600
    // and two allowances of 200 stay whole.
    if (static_cast<long long>(p1.leftAllowance) + l1 + p1.rightAllowance < static_cast<long long>(p1.stockLength) + 30)
        p1.needsSplit = false;
    // With one diameter the first bar decides for the group; with two, the second may need cutting
    // although the first does not.
    if (!second && !p1.needsSplit) return;
    ZSteelSpliceParams p2;
    SpliceParams(t2, &p2);
    if (static_cast<long long>(p2.leftAllowance) + l2 + p2.rightAllowance < static_cast<long long>(p2.stockLength) + 30)
        p2.needsSplit = false;
    if (!p1.needsSplit && !p2.needsSplit) return;
    Zones zones;
    if (ModuleSlabProjectSettings().TopBarJointZoning && kind == kTopBars) TopBarJointZones(zones, barStart, barEnd);
    if (!zones.empty()) {
        if (p1.needsSplit)
            segments1 = PieceByStockAvoiding(p1, p1.stockLength - p1.leftAllowance, zones, l1, skewed ? l2 : 0);
        if (p2.needsSplit && barCount > 1) {
            segments2 = skewed ? PieceByStockAvoiding(p2, p2.stockLength - p2.leftAllowance, zones, l1, l2)
                               : PieceByStockAvoiding(p2, p2.stockLength - p2.leftAllowance, zones, l2, 0);
            splitInTwo = true;
        }
        return;
    }
    if (p1.needsSplit) {
        // The first piece carries the bend of the end where counting begins, so it is shortened by
        // that allowance. Counting from the bar's end uses the right one, and the list is reversed
        // afterwards.
        const std::int32_t v = fromEnd ? p1.rightAllowance : p1.leftAllowance;
        segments1 = PieceByStock(p1, p1.stockLength - v, l1, skewed ? l2 : 0);
        if (beam) return;
        if (fromEnd) std::reverse(segments1.begin(), segments1.end());
    }
    // A second list is made only where it can differ from the first: the ends use up different
    // lengths, or the second bar has its own diameter.
    if (barCount > 1 && p2.needsSplit && !fromEnd && (p1.leftAllowance != p1.rightAllowance || second)) {
        // If both bars start within 500 mm of each other, the same split would put their joints
        // side by side. The second is then counted from its other end and reversed; a larger
        // offset already sets the joints apart.
        const bool near = std::llabs(static_cast<long long>(endOffsets[2]) - endOffsets[0]) < 500;
        const std::int32_t v = near ? p2.rightAllowance : p2.leftAllowance;
        segments2 = skewed ? PieceByStock(p2, p2.stockLength - v, l1, l2) : PieceByStock(p2, p2.stockLength - v, l2, 0);
        if (near) std::reverse(segments2.begin(), segments2.end());
        splitInTwo = true;
    }
}

} // namespace gravik
