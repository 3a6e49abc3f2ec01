/*
 * Finds where beams meet a column on one floor and joins height ranges into separate zones.
 * FindBeamsAtColumn narrows the beam spans by plan box, then by outline, and only then asks a span
 * for its levels at one chosen point. The ranges it appends are raw: they may overlap and stand in
 * the order met, which is the kind of list MergeOverlappingRanges reduces and sorts. The two plan
 * measures read the column's section outlines and take no part in that path.
 */
#include "plugins/pellimor/column/column_zones.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

constexpr std::int32_t kNMax = 2147483647;

bool Covers(const ColumnZone& outer, std::int32_t v) {
    return outer.bottom <= v && v <= outer.top;
}

} // namespace

void MergeOverlappingRanges(std::vector<ColumnZone>& zones) {
    for (std::size_t i = 0; i < zones.size(); ++i) {
        for (std::size_t j = i + 1; j < zones.size();) {
            ColumnZone& a = zones[i];
            const ColumnZone b = zones[j];
            bool merged = false;
            if (Covers(b, a.bottom)) {
                a.bottom = b.bottom;
                merged = true;
            }
            if (Covers(b, a.top)) {
                a.top = b.top;
                merged = true;
            }
            // The two tests above catch a range that reaches past an end of a; this one catches a
            // range lying wholly inside a, which changes nothing in a but must still be erased.
            if (Covers(a, b.bottom) && Covers(a, b.top)) merged = true;
            if (!merged) {
                ++j;
                continue;
            }
            zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(j));
            // A grown range can now reach ranges already passed over, so the scan starts again
            // behind i. With {0,100}, {300,400}, {100,350} the third makes the first {0,350}, and
            // only the second look joins {300,400} to give {0,400}.
            j = i + 1;
        }
    }
    std::stable_sort(zones.begin(), zones.end(),
                     [](const ColumnZone& a, const ColumnZone& b) { return a.bottom < b.bottom; });
}

double MaxOutlineEdge(const CZhuGouJian& column) {
    double longest = 0;
    for (const BianKuang_Base& outline : column.sectionOutlines) {
        const int n = outline.VertexCount();
        for (int i = 0; i < n; ++i) {
            const sys::Point2d& p = outline.Vertex(i).vertex.point;
            const sys::Point2d& q = outline.Vertex((i + 1) % n).vertex.point;
            longest = std::max(longest, q.Subtract(p).Length());
        }
    }
    return longest + 0.5;
}

void PlanBoxIn(const CZhuGouJian& column, sys::Bound2d& box, const sys::Matrix44& matrix) {
    if (column.sectionOutlines.empty()) return;
    std::array<double, 4> extent{};
    column.sectionOutlines.front().TransformedExtent(extent, sys::Matrix44::Multiply(column.placement, matrix));
    box = sys::Bound2d(sys::Point2d(extent[2], extent[3]), sys::Point2d(extent[0], extent[1]));
}

sys::HandledObject* FindBeamsAtColumn(std::uint64_t floorId, const sys::Bound2d& K, std::int32_t Cb, std::int32_t L,
                                      bool constructionColumn, std::int32_t& Bb, std::int32_t& Bd,
                                      std::vector<ColumnZone>* intervals) {
    if (floorId == 0) return nullptr;
    const sys::Point2d Q((K.min.x + K.max.x) / 2, (K.min.y + K.max.y) / 2);
    const sys::Point2d corners[4] = {K.min, {K.max.x, K.min.y}, K.max, {K.min.x, K.max.y}};
    sys::HandledObject* result = nullptr;
    // Summed in 64 bits, so a high bottom plus a long column cannot overflow.
    const std::int64_t columnTop = std::int64_t{Cb} + L;
    ForEachOtherMember(floorId, K, [&](sys::HandledObject& beam) {
        if (!Named(beam, "ZrdFoucs")) return true;
        ForEachBeamSpanBox(beam, [&](std::int32_t j, const sys::Bound2d& spanBox) {
            // A construction column must have all four box corners inside the span's box; for
            // other columns it is enough that the boxes meet.
            if (constructionColumn) {
                if (!std::all_of(std::begin(corners), std::end(corners),
                                 [&spanBox](const sys::Point2d& c) { return spanBox.Contains(c); }))
                    return true;
            } else if (!spanBox.Intersects(K)) {
                return true;
            }
            std::vector<sys::PolyVertex> outline;
            BeamSpanOutlineQuery outlineQuery{j, &outline};
            beam.GetProperty(4001, &outlineQuery);
            const sys::Point2d centre((spanBox.min.x + spanBox.max.x) / 2, (spanBox.min.y + spanBox.max.y) / 2);
            bool found = false;
            sys::Point2d at;
            for (const sys::PolyVertex& v : outline) {
                if (!K.Contains(v.point)) continue;
                // Moves the vertex one hundredth of the way to the middle of the span's box, so
                // the levels are not asked for exactly on the outline's edge.
                at = sys::Point2d(v.point.x + (centre.x - v.point.x) * 0.01, v.point.y + (centre.y - v.point.y) * 0.01);
                found = true;
                break;
            }
            // With no span vertex inside the column box, as where a long span runs through, the
            // column's centre is tried instead.
            if (!found && !outline.empty() &&
                sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), Q) != 0) {
                at = Q;
                found = true;
            }
            if (!found) return true;
            BeamSpanElevationQuery levels;
            levels.point = sys::Point3d(at.x, at.y, 0);
            levels.span = j;
            beam.GetProperty(117, &levels);
            const std::int32_t Vt = levels.top, Vb = levels.bottom;
            // The span must reach from at or below the column bottom to at or above it, and a
            // later one wins only with a lower top. For a bottom at 3000, a span 2400 to 3000
            // gives Bb 2400 and Bd 600, and a following span 2500 to 3100 leaves them alone.
            if (Vt >= Cb && Vb <= Cb && (Bb == kNMax || Bd == kNMax || std::int64_t{Bb} + Bd > Vt)) {
                Bd = static_cast<std::int32_t>(std::int64_t{Vt} - Vb);
                Bb = Vb;
                result = &beam;
            }
            // This follows the last span met, so the returned beam need not be the one behind Bb
            // and Bd.
            if (Vb <= columnTop) result = &beam;
            // A span whose top only reaches the column bottom adds no range. Ranges are not
            // clipped to the column.
            if (intervals != nullptr && Vb <= columnTop && Vt > Cb) intervals->push_back({Vb, Vt});
            return true;
        });
        return true;
    });
    return result;
}

} // namespace pellimor
