// The ramp slab's calculation: distribution bars along the ramp and main bars across each
// piece, top and bottom, their ends anchored into the columns and walls around it, merged into
// sets and stored in the floor; then one tie entity and one chair entity counting the grid
// over the unfolded slab. Main bars are radial on curved pieces and fanned at the bends of
// the centre line; sets of equal ends, of one series and of one graded run are merged.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "plugins/haldric/ramp/ramp_anchorage.h"
#include "plugins/haldric/ramp/ramp_corner_fan.h"
#include "plugins/haldric/ramp/ramp_geometry.h"
#include "plugins/haldric/ramp/ramp_layout.h"
#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace haldric {

namespace {

// Turns the ramp's centre line, outline and bar specs into stored bar entities. ComputeRebar cuts
// the ramp into pieces, where piece m belongs to edge m of the tracked centre line q and to track
// points m and m+1. DistributionBars and MainBars find bar paths on the pieces' top surface, and
// both hand them to MakeBars, which sinks them to their layer and makes one set per path. Merge
// then joins sets, and Store puts them in the floor and notes their ids. Main bars must be laid
// piece by piece from the start, because rem carries the unused spacing forward.
constexpr int kCover = 20;
constexpr int kEndCover = 50;

using Sets = std::vector<std::unique_ptr<CPDB_GangJin>>;
using Path = std::vector<RampVertex>;

// A zero vector stays zero, so its dot product with anything is 0 and direction tests on
// coinciding points fail instead of dividing by zero.
sys::Point2d Unit(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? sys::Point2d(v.x / l, v.y / l) : sys::Point2d(0.0, 0.0);
}

// The paths are taken by value because their levels are shifted here and their vertices are moved
// into the sets. Each set starts with a single bar; the grouping is left to Merge.
void MakeBars(const std::vector<sys::HandledObject*>& supports, std::vector<Path> paths, const sys::RebarSpacingSpec& spec,
              std::uint64_t owner, int thickness, bool top, const wchar_t* callout, Sets& out) {
    for (Path& path : paths)
        for (RampVertex& v : path) v.z += top ? -kCover : kCover - thickness;
    std::vector<int> startLegs, endLegs;
    AnchorBarEnds(supports, paths, spec.Spec(), kEndCover, startLegs, endLegs);
    const std::wstring name = std::wstring(callout) + L"@" + std::to_wstring(spec.Spacing() % 10000);
    std::size_t k = 0;
    for (Path& path : paths) {
        if (path.empty()) continue;
        auto set = std::make_unique<CPDB_GangJin>(owner);
        set->spec = spec;
        set->barName = name;
        set->bars.push_back(std::move(path));
        // k advances only for paths that hold vertices, so the leg lists are read as having no
        // entry for an empty path; a missing entry counts as no leg.
        const int s = k < startLegs.size() ? startLegs[k] : 0;
        const int e = k < endLegs.size() ? endLegs[k] : 0;
        // A positive leg goes down and a negative one up, as the drawing subtracts it from the
        // bar's level; bottom bars therefore store theirs negated.
        set->startLeg = top ? s : -s;
        set->endLeg = top ? e : -e;
        ++k;
        out.push_back(std::move(set));
    }
}

// The start section of piece 0 (its closing edge normally), left end first.
bool StartSection(const RampPiece& piece, const sys::Point2d& q0, const sys::Point2d& q1, sys::Point2d& left,
                  sys::Point2d& right) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d a = piece[i].vertex.point;
        const sys::Point2d b = piece[(i + 1) % n].vertex.point;
        // The centre line starts inside this edge when its two ends lie in opposite directions
        // from q0. If an end coincides with q0 the product is 0, and the two tests below take
        // over.
        const bool apart = Unit(a - q0).Dot(Unit(b - q0)) < -0.999;
        // The centre line may also run along a side of the ramp, so that the section begins or
        // ends at q0. The other end must then be more than 100 from q1, or the edge along the
        // centre line itself would be taken for the section.
        const bool atEnd = (b - q0).LengthSquared() < 0.001 && (a - q1).LengthSquared() > 10000.0;
        const bool atStart = (a - q0).LengthSquared() < 0.001 && (b - q1).LengthSquared() > 10000.0;
        if (apart || atEnd || atStart) {
            left = a;
            right = b;
            return true;
        }
    }
    return false;
}

// Lays bars parallel to the centre line over the ramp's whole length. The start section alone
// fixes their number and offsets, and each offset line is then cut piece by piece and joined into
// one path per bar.
void DistributionBars(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& q,
                      const std::vector<RampPiece>& pieces, const std::vector<sys::HandledObject*>& supports, bool top,
                      Sets& out) {
    const sys::RebarSpacingSpec spec = top ? ramp.topDistributionBar : ramp.bottomDistributionBar;
    sys::Point2d left, right;
    if (pieces.empty() || q.size() < 2 || !StartSection(pieces[0], q[0].point, q[1].point, left, right)) return;
    const sys::Point2d normal = EdgeLeftNormalAtStart(q[0], q[1].point);
    // Both distances are measured square to the centre line, so a skewed start section does not
    // widen the ramp: w is the full width, e the part between the section's left end and the
    // centre line.
    const double w = std::fabs((right - left).Dot(normal));
    const double e = std::fabs((q[0].point - left).Dot(normal));
    const BarSpacing spread = SpacingCount(w - 100.0, spec.Spacing());
    if (spread.count <= 0 || spread.spacing <= 0) return;
    std::vector<Path> paths;
    for (int k = 0; k < spread.count; ++k) {
        std::vector<sys::PolyVertex> offset;
        // Offsets count from the centre line, with the left end at -e. For e = 2000 and a spacing
        // of 150 the bars lie at -1950, -1800 and so on, the first one 50 in from the left edge.
        OffsetOpenPolyline(50.0 + k * spread.spacing - e, q, offset);
        Path path;
        for (std::size_t o = 0; o + 1 < offset.size() && o < pieces.size(); ++o) {
            const sys::Point2d along = Unit(offset[o + 1].point - offset[o].point);
            sys::PolyVertex from = offset[o], to = offset[o + 1];
            std::vector<RampVertex> crossings;
            CutPieceAlongBarSegment(pieces[o], from, to, crossings);
            // The crossings are put in order of travel, since the clean-up below compares
            // neighbours and the path is built by simple appending.
            std::stable_sort(crossings.begin(), crossings.end(), [&](const RampVertex& a, const RampVertex& b) {
                return a.vertex.point.Dot(along) < b.vertex.point.Dot(along);
            });
            // Of two crossings in one place the one that starts an arc is kept.
            for (std::size_t i = 0; i + 1 < crossings.size();) {
                if ((crossings[i + 1].vertex.point - crossings[i].vertex.point).LengthSquared() < 100.0) {
                    // Places less than 10 apart count as one. After a drop i stays where it is, so
                    // the survivor is compared with the next crossing too.
                    const std::size_t dropped = std::fabs(crossings[i + 1].vertex.bulge) > 0.0f ? i : i + 1;
                    crossings.erase(crossings.begin() + static_cast<std::ptrdiff_t>(dropped));
                } else {
                    ++i;
                }
            }
            // At the seam of two pieces both report the same point. The new piece's vertex
            // replaces the old one, because it carries the bulge of the edge that follows.
            if (!path.empty() && !crossings.empty() &&
                (path.back().vertex.point - crossings.front().vertex.point).LengthSquared() < 100.0)
                path.pop_back();
            path.insert(path.end(), crossings.begin(), crossings.end());
        }
        paths.push_back(std::move(path));
    }
    // Bars that met no piece are still in the list as empty paths; MakeBars skips them, and a
    // layer made of nothing else ends here.
    if (std::none_of(paths.begin(), paths.end(), [](const Path& p) { return !p.empty(); })) return;
    MakeBars(supports, std::move(paths), spec, ramp.Handle(), ramp.thickness, top,
             top ? L"分布筋(面筋)" : L"分布筋(底筋)", out);
}

// Width of the ramp across the start section of piece 0, and the distance of the centre
// line from its left end.
bool StartWidth(const std::vector<sys::PolyVertex>& q, const std::vector<RampPiece>& pieces, double& w, double& e) {
    sys::Point2d left, right;
    if (pieces.empty() || q.size() < 2 || !StartSection(pieces[0], q[0].point, q[1].point, left, right)) return false;
    const sys::Point2d normal = EdgeLeftNormalAtStart(q[0], q[1].point);
    w = std::fabs((right - left).Dot(normal));
    e = std::fabs((q[0].point - left).Dot(normal));
    return true;
}

// A main bar before it is cut to the piece: a point it passes through and its unit direction
// across the ramp. On curved pieces the point lies on the outer radius and the direction points
// away from the arc's centre.
struct BarLine {
    sys::Point2d at;
    sys::Point2d direction;
};

// Radial bars on a curved piece, spaced by v along its outer edge, the first and last 50 in
// from the ramp's ends. False when the piece has no start section or no arc.
bool CurvedPieceLines(const std::vector<sys::PolyVertex>& q, std::size_t m, const RampPiece& piece, double v,
                      double& rem, std::vector<BarLine>& lines) {
    const bool first = m == 0;
    const bool last = m + 2 == q.size();
    sys::Point2d j, b;
    sys::Arc2d arc;
    if (!StartSection(piece, q[m].point, q[m + 1].point, j, b) ||
        !sys::Arc2d::FromBulge(q[m].point, q[m + 1].point, q[m].bulge, arc))
        return false;
    const sys::Point2d c = arc.center;
    // The section's end farther from the centre gives the outer radius. Spacing measured there is
    // the widest, so the bars stand closer together towards the inside.
    const double r = std::max((j - c).Length(), (b - c).Length());
    if (!(r > 0.0)) return false;
    double startAngle = arc.startAngle;
    double endAngle = arc.startAngle + arc.Sweep();
    // The 50 set-in as an angle: on a radius of 5000 it is 0.01 radians.
    const double a = 50.0 / r;
    // The ramp enters a counter-clockwise arc at startAngle and a clockwise one at endAngle, so
    // the set-ins at the ramp's first and last ends swap sides with the sign of the bulge.
    const bool ccw = q[m].bulge > 0.0f;
    if (ccw) {
        if (first) startAngle += a;
        if (last) endAngle -= a;
    } else {
        if (first) endAngle -= a;
        if (last) startAngle += a;
    }
    const double step = v / r;
    const double larc = r * (endAngle - startAngle);
    if (!(larc > 0.0)) return false;
    int count = 0;
    if (last) {
        // The last piece also gets a bar exactly at its end, so the count is rounded to keep the
        // final gap between half and one and a half spacings. For larc 1040 and v 150 there are 7
        // bars up to 900 and one at 1040.
        count = static_cast<int>(std::floor(larc / v + 0.5));
        rem = 0.0;
    } else {
        count = static_cast<int>(std::floor(larc / v)) + 1;
        // rem is zero or negative: minus the length left beyond the last bar. For larc 1000 and v
        // 150 the last bar is at 900 and rem is -100, so a straight piece that follows starts its
        // bars at rem + v = 50.
        rem = v * std::floor(larc / v) - larc;
    }
    auto at = [&](double angle) {
        const sys::Point2d p = c + sys::Point2d(std::cos(angle), std::sin(angle)) * r;
        lines.push_back({p, Unit(p - c)});
    };
    for (int i = 0; i < count; ++i) at(ccw ? startAngle + i * step : endAngle - i * step);
    if (last) at(ccw ? endAngle : startAngle);
    return true;
}

// Bars across a straight piece at spacing v, with fans at the bends of the centre line and
// the spacing carried over from the piece before through rem.
void StraightPieceLines(const std::vector<sys::PolyVertex>& q, std::size_t m, const RampPiece& piece, double v,
                        double width, bool top, const sys::Point2d& o, double& rem, std::vector<BarLine>& lines) {
    const bool first = m == 0;
    const bool last = m + 2 == q.size();
    const sys::Point2d t = o.Perpendicular();
    sys::Point2d a = q[m].point;
    sys::Point2d b = q[m + 1].point;
    std::vector<sys::Point2d> fanAt, fanDirection;
    bool startFan = false;
    bool endFan = false;
    if (m > 0) {
        const sys::PolyVertex& previous = q[m - 1];
        sys::Arc2d arc;
        const sys::Point2d c = std::fabs(previous.bulge) > 0.001 &&
                                       sys::Arc2d::FromBulge(previous.point, q[m].point, previous.bulge, arc)
                                   ? Unit(arc.center - q[m].point).Perpendicular()
                                   : Unit(previous.point - q[m].point);
        // Both directions given to the fan lead away from the corner: o along this piece and c
        // back along the previous one. At the end corner below this is mirrored, with -o for this
        // piece and the next edge's tangent for c.
        startFan = LayCornerFan(o, c, width, a, piece, v, 50.0, true, fanAt, fanDirection);
    }
    if (m + 2 < q.size()) {
        const sys::Point2d c = EdgeTangentAtStart(q[m + 2].point, q[m + 1]);
        endFan = LayCornerFan(-o, c, width, b, piece, v, 50.0, false, fanAt, fanDirection);
    }
    // Fans that crossed each other leave the piece to its parallel bars. A corner whose fan was
    // laid still takes a bar of its own: the first on the start corner (no spacing carried to
    // it), the last on the end corner.
    if (Unit(b - a).Dot(o) < -0.99) {
        fanAt.clear();
        fanDirection.clear();
        a = q[m].point;
        b = q[m + 1].point;
    }
    for (std::size_t i = 0; i < fanAt.size(); ++i) lines.push_back({fanAt[i], fanDirection[i]});
    // The first bar stands 50 in from the ramp's start, at the fan's own limit after a fan, or
    // otherwise where the previous piece's spacing runs on. With rem = 0 that is one full spacing
    // in, as the previous piece already has a bar at the joint.
    if (first)
        a = a + o * 50.0;
    else if (!startFan)
        a = a + o * (rem + v);
    if (last) b = b - o * 50.0;
    const double lp = (b - a).Length();
    // The top layer is laid first and must leave rem alone, since the bottom layer of the same
    // piece still needs the value from the piece before. The bottom layer then sets it for the
    // next piece.
    if (!top) rem = v * std::floor(lp / v) - lp;
    int count = static_cast<int>(std::floor(lp / v)) + 1;
    const bool atEnd = last || endFan;
    if (atEnd) {
        // Rounded for the same reason as on a last curved piece: a bar is added at b itself, and a
        // count rounded down plus one could put another right beside it.
        count = static_cast<int>(std::floor(lp / v + 0.5));
        if (!top) rem = 0.0;
    }
    for (int i = 0; i < count; ++i) lines.push_back({a + o * (i * v), t});
    if (atEnd) lines.push_back({b, t});
}

// Lays both layers of main bars on piece m. The caller must ensure that q and the track points
// have an entry m+1. A track point's own bars take part in choosing the spec, so neighbouring
// pieces may differ.
void MainBars(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& q, std::size_t m, const RampPiece& piece,
              const std::vector<sys::HandledObject*>& supports, double width, double& rem, Sets& out) {
    const bool curved = std::fabs(q[m].bulge) > 0.001;
    for (bool top : {true, false}) {
        const RampTrackPoint& track = ramp.trackPoints[m];
        sys::RebarSpacingSpec spec = top ? track.TopMainBar(ramp.topMainBar) : track.BottomMainBar(ramp.bottomMainBar);
        const double u = spec.Spacing();
        const double dPlan = (q[m + 1].point - q[m].point).Length();
        const double dz = static_cast<double>(track.elevation) - ramp.trackPoints[m + 1].elevation;
        // The throw below is not caught in ComputeRebar, so it also skips merging and storing, and
        // no set of that run reaches the floor.
        const double l = dPlan > 0.0 ? u / dPlan * dz : 0.0;
        // Steeper than 1:1 leaves no spacing along the slope: the member's calculation fails.
        if (u * u - l * l < 0.0 || !(dPlan > 0.0)) throw "err";
        // Turns the spacing into one measured in plan. For 150 on a piece 10000 long with a drop
        // of 1500, l is 22.5 and the result 148 after cutting. The changed spec goes on to
        // MakeBars, so the bar's name shows 148 as well.
        spec.SetSpacing(static_cast<int>(std::floor(std::sqrt(u * u - l * l))));
        const double v = spec.Spacing();
        // A spec without spacing passes the check above, as 0 is not below 0, and ends here with
        // no bars for this layer; it would otherwise be divided by below.
        if (v <= 0.0) continue;
        const sys::Point2d o = EdgeTangentAtStart(q[m + 1].point, q[m]);
        const sys::Point2d t = o.Perpendicular();
        std::vector<BarLine> lines;
        if (curved) {
            if (!CurvedPieceLines(q, m, piece, v, rem, lines)) continue;
        } else {
            StraightPieceLines(q, m, piece, v, width, top, o, rem, lines);
        }
        std::vector<Path> paths;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const BarLine& line = lines[k];
            if (curved && k == 0 && !piece.empty()) {
                // The first radial bar stands on the start section: it is laid inward from the
                // outer edge for the section's length, level with it.
                RampVertex from, to;
                from.vertex = sys::PolyVertex(line.at, 0.0f);
                // The direction points outward, hence the minus. The piece's last and first
                // vertices bound its closing edge, whose length the bar takes.
                to.vertex = sys::PolyVertex(line.at - line.direction * (piece.back().vertex.point - piece.front().vertex.point).Length(), 0.0f);
                from.z = to.z = piece.front().z;
                paths.push_back({from, to});
                continue;
            }
            std::vector<RampVertex> crossings = CutPieceAlongLine(piece, line.at, line.direction);
            // Pairing neighbours as entry and exit works only on sorted crossings. Four crossings,
            // as on a notched piece, give two bars with the gap left free; an odd one at the end
            // is dropped.
            std::stable_sort(crossings.begin(), crossings.end(), [&](const RampVertex& x, const RampVertex& y) {
                return x.vertex.point.Dot(t) < y.vertex.point.Dot(t);
            });
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) paths.push_back({crossings[i], crossings[i + 1]});
        }
        if (paths.empty()) continue;
        MakeBars(supports, std::move(paths), spec, ramp.Handle(), ramp.thickness, top,
                 top ? L"主筋(面筋)" : L"主筋(底筋)", out);
    }
}

// j must be greater than i: set i takes the bars before set j is destroyed, and the sets behind j
// move up by one, so callers look at the same index again.
void MergeInto(Sets& sets, std::size_t i, std::size_t j) {
    sets[i]->AppendBars(*sets[j]);
    sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(j));
}

// The passes depend on their order. The first three compare only neighbours and so rely on the
// order in which the sets were made; the names are set next, and the last pass joins equal sets
// wherever they stand.
void Merge(Sets& sets) {
    // Neighbours of equal end lengths; the last set that took some in goes to the end.
    std::size_t lastMerged = sets.size();
    // Starting lastMerged at the size means "none": without a merge the size is unchanged and the
    // move below is skipped. Merging removes sets only behind i, so the index stays valid.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        while (i + 1 < sets.size() && sets[i]->HasSameEndLengths(*sets[i + 1])) {
            MergeInto(sets, i, i + 1);
            lastMerged = i;
        }
    }
    if (lastMerged < sets.size()) {
        auto moved = std::move(sets[lastMerged]);
        sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(lastMerged));
        sets.push_back(std::move(moved));
    }
    // Sets whose first bar is the next bar of the one before.
    for (std::size_t i = 0; i < sets.size(); ++i)
        while (i + 1 < sets.size() && sets[i]->ContinuesSeries(*sets[i + 1])) MergeInto(sets, i, i + 1);
    // Graded sets of the same run.
    for (std::size_t i = 0; i < sets.size(); ++i)
        while (i + 1 < sets.size() && sets[i]->IsSameGradedSet(*sets[i + 1])) MergeInto(sets, i, i + 1);
    for (auto& set : sets) {
        const int b = static_cast<int>(set->bars.size());
        // Compares the first and last bar of a set; MakeBars gives each set a bar, so b is at
        // least 1. Eleven bars from 3000 to 5000 with a repeat count of 1 differ by 2000 in 10
        // steps, and the name gets △200 in front.
        const int g = set->RoundedBarLength(0) - set->RoundedBarLength(b - 1);
        if (std::abs(g) / (b + 1) <= 10) continue;
        const int steps = b / set->RepeatCount() - 1;
        // A set with a single step position has no grading to state, and the division below would
        // be by zero.
        if (steps == 0) continue;
        set->barName = L"△" + std::to_wstring(std::abs(g / steps)) + L"," + set->barName;
    }
    // This comes after the naming, so the grading was judged on the smaller sets. j stays put
    // after a merge because the next set has moved into its place.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size();) {
            if (sets[i]->HasSameEndLengths(*sets[j]))
                MergeInto(sets, i, j);
            else
                ++j;
        }
    }
}

// An id of 0 means the entity was not added, and nothing is recorded. Without a floor the entity
// still keeps its id in the list but is appended to no block.
void Store(sys::Entity& entity, sys::Transaction* transaction, sys::BlockTable* floor, std::vector<std::uint64_t>& ids) {
    const std::uint64_t id = transaction->AddObject(&entity);
    if (id == 0) return;
    if (floor != nullptr) floor->AppendEntity(&entity);
    ids.push_back(id);
}

} // namespace

void CPaoDao_GouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                   sys::PartitionObj*, int) {
    // These checks come before the erasing, so a locked ramp, or one without centre line or track
    // points, keeps the bars it has.
    if (locked != 0 || centreLine.empty() || trackPoints.empty() || transaction == nullptr) return;
    EraseBarSets(rebarIds, transaction);
    std::vector<sys::PolyVertex> q;
    TrackPointsOnCentreLine(*this, q);
    std::vector<RampPiece> pieces;
    BuildRampPieces(*this, q, pieces);
    const std::vector<sys::HandledObject*> supports = CollectRampSupports(outline);
    Sets sets;
    // The order of the calls is the order Merge sees: top and bottom distribution bars, then for
    // each piece its top and bottom main bars.
    DistributionBars(*this, q, pieces, supports, true, sets);
    DistributionBars(*this, q, pieces, supports, false, sets);
    double rem = 0.0;
    double width = 0.0, centre = 0.0;
    // Without a start section the main bars are still laid, with a width of 0 handed to the corner
    // fans.
    if (!StartWidth(q, pieces, width, centre)) width = 0.0;
    for (std::size_t m = 0; m + 1 < q.size() && m < pieces.size() && m + 1 < trackPoints.size(); ++m)
        MainBars(*this, q, m, pieces[m], supports, width, rem, sets);
    Merge(sets);
    sys::Database* database = sys::OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    for (auto& set : sets) Store(*set, transaction, floor, rebarIds);
    std::vector<RampPiece> flat;
    for (const RampPiece& piece : pieces) flat.push_back(FlattenPiece(piece));
    const std::vector<sys::PolyVertex> unfolded = UnfoldPieces(pieces, flat);
    if (tieSpec.IsValid()) {
        CPDB_LaGou ties(Handle(), tieSpec);
        // The clear height between the covers plus two bar diameters: 250 thick with a diameter of
        // 8 gives 250 - 40 + 16 = 226.
        ties.tieLength = thickness - kCover - kCover + 2 * (tieSpec.bar.diameter & 0x7F);
        ties.tieCount = CountGridPointsInOutline(unfolded, tieSpec);
        Store(ties, transaction, floor, rebarIds);
    }
    if (chairSpec.IsValid()) {
        CPDB_MaDeng chairs(Handle(), chairSpec);
        // A chair stands between the covers and carries the top main bar, so that diameter is
        // taken off: 250 - 40 - 14 = 196. The ramp's general top bar counts here, not the bars set
        // at single track points.
        chairs.tieLength = thickness - kCover - kCover - (topMainBar.diameterByte & 0x7F);
        chairs.tieCount = CountGridPointsInOutline(unfolded, chairSpec);
        Store(chairs, transaction, floor, rebarIds);
    }
}

} // namespace haldric
