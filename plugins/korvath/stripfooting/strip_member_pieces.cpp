// The pieces of other members inside a strip footing: beams and footings lying along it,
// which the distribution bars run round, and beams crossing it, between which the main bars
// are laid in runs of their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/stripfooting/strip_layout.h"

namespace korvath {

namespace {

// Cut points closer than this are one.
constexpr double kSameCut = 5.0;

} // namespace

// Appends to junctions. Positions run along t from the start and offsets along n, so the strip
// covers -wR to wL across. freeIntervals must be filled beforehand, since a piece along the strip
// is recorded only inside them; AddMainBarsBetweenBeams reads the crossing records afterwards.
// Pieces at other angles leave no record.
void StripLayout::AddMemberPieces(const std::vector<MemberPiece>& pieces) {
    const sys::Point2d s = PlanPoint(startPoint);
    const sys::Point2d t = PlanPoint(endPoint - startPoint).Normalized();
    const sys::Point2d n = t.Perpendicular();
    const double planEnd = std::fabs(PlanPoint(endPoint - startPoint).Dot(t));
    const int cover = settings.endCover;
    sys::Bound2d plan;
    if (!bounds.IsEmpty()) {
        plan.Extend(sys::Point2d(bounds.min.x, bounds.min.y));
        plan.Extend(sys::Point2d(bounds.max.x, bounds.max.y));
    }
    for (const MemberPiece& piece : pieces) {
        if (bounds.IsEmpty()) break;
        if (std::max<double>(bounds.min.z, piece.bottom - 5) > std::min<double>(bounds.max.z, piece.top + 5)) continue;
        if (!piece.box.Intersects(plan)) continue;
        const sys::Point2d* c = piece.corners;
        const double l = (c[3] - c[0]).Normalized().Dot(t);
        const double wd = (c[1] - c[0]).Length();
        JunctionRecord record;
        record.kind = 1;
        record.memberDirection = sys::Point3d(t.x, t.y, 0.0);
        record.width = static_cast<std::int32_t>(wd);
        if (std::fabs(l) >= 0.999) {
            double o1 = (c[0] - s).Dot(n);
            double o2 = (c[1] - s).Dot(n);
            if (o1 > o2) std::swap(o1, o2);
            // The overlap across the strip must reach twice the cover: with cover 40, a piece
            // sharing only 70 of the width is skipped.
            if (std::max<double>(o1, -wR) + 2 * cover > std::min<double>(o2, wL)) continue;
            // A piece may run against the strip's direction; l is then negative and c[0] is its
            // far end.
            const sys::Point2d& farCorner = l >= 0 ? c[3] : c[0];
            const sys::Point2d& nearCorner = l >= 0 ? c[0] : c[3];
            const double far = std::min<double>(static_cast<int>(std::fabs((farCorner - s).Dot(t))), planEnd);
            const double near = std::max(0.0, (nearCorner - s).Dot(t));
            record.role = 0;
            record.offset = static_cast<std::int32_t>(((c[0] + c[1]) * 0.5 - s).Dot(n));
            for (const auto& [f, g] : freeIntervals) {
                const double lo = std::max(near, f);
                const double hi = std::min(far, g);
                // A piece gives one record per free interval it reaches: 1000 to 5000 against
                // intervals 0 to 3000 and 3400 to 8000 gives 1000 to 3000 and 3400 to 5000.
                if (lo + 2 * cover < hi) {
                    JunctionRecord copy = record;
                    copy.position = lo;
                    copy.end = static_cast<std::int32_t>(hi);
                    junctions.push_back(copy);
                }
            }
        } else if (std::fabs(l) < 0.0003 && piece.beam) {
            double o1 = std::clamp<double>((c[0] - s).Dot(n), -wR, wL);
            double o2 = std::clamp<double>((c[3] - s).Dot(n), -wR, wL);
            if (o1 > o2) std::swap(o1, o2);
            // A beam wholly to one side has both ends clamped to the same edge: with wL 700, ends
            // at 900 and 2000 both become 700.
            if (o1 >= o2) continue;
            record.role = JunctionRecord::kRoleBeamAcross;
            record.offset = 0;
            // The lower side face, so that position plus width gives the other face when the main
            // bars are cut.
            record.position = std::min((c[0] - s).Dot(t), (c[1] - s).Dot(t));
            junctions.push_back(record);
        }
    }
}

void StripLayout::AddMainBarsBetweenBeams() {
    struct Cut {
        sys::Point3d point;
        double position = 0.0;
        bool end = false;
    };
    const int len = static_cast<int>(direction.Dot(endPoint - startPoint));
    std::vector<Cut> cuts{{startPoint, 0.0, true}, {endPoint, static_cast<double>(len), true}};
    for (const JunctionRecord& r : junctions) {
        if ((r.kind & 1) == 0 || r.kind == JunctionRecord::kNone || r.role != JunctionRecord::kRoleBeamAcross) continue;
        // Beams close to either end do not cut the bars: with width 300 and len 6000, only
        // positions from 299 to 5699 do.
        if (r.position < r.width - 1 || r.position > len - r.width - 1) continue;
        cuts.push_back({startPoint + direction * r.position, r.position, false});
        cuts.push_back({startPoint + direction * (r.position + r.width), r.position + r.width, false});
    }
    // Each cutting beam adds two points to the two ends, so this means that no beam cuts the
    // strip.
    if (cuts.size() <= 3) {
        AddMainBarRun(startPoint, endPoint, true, true);
        return;
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.position < b.position; });
    // Points within 5 of the next are dropped; the index still advances past the next one.
    for (std::size_t i = 1; i + 1 < cuts.size(); ++i)
        if (std::fabs(cuts[i].position - cuts[i + 1].position) < kSameCut)
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(i));
    const int half = section.transverseBars.number / 2;
    // Sorted cuts are taken in pairs, skipping the beams: widths of 300 at 3000 and 6000 in a
    // length of 10000 give runs 0 to 3000, 3300 to 6000 and 6300 to 10000.
    for (std::size_t i = 1; i < cuts.size(); i += 2)
        if (cuts[i].position - cuts[i - 1].position >= half) AddMainBarRun(cuts[i - 1].point, cuts[i].point, true, true);
}

} // namespace korvath
