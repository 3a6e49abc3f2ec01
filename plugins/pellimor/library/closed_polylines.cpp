/*
 * Builds closed polylines from loose strokes. The strokes are cut into single segments, repeated
 * segments are dropped, and a loop is then sought from each segment that no earlier loop has used.
 * Removing duplicates has to come before the loop search, because a segment drawn twice could
 * otherwise count as two edges.
 */
#include "plugins/pellimor/library/closed_polylines.h"

#include <cmath>

#include "plugins/pellimor/library/junction_split.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_line.h"

namespace pellimor {
namespace {

// The test is strict and made per axis, so the reach is a square: with t = 1, offsets of 0.9 in
// both x and y still match, while exactly 1 in either does not.
bool Within(const sys::Point2d& a, const sys::Point2d& b, double t) {
    return std::abs(a.x - b.x) < t && std::abs(a.y - b.y) < t;
}

} // namespace

std::vector<StrokeSegment> SegmentsOfStrokes(const std::vector<const sys::CadEntity*>& strokes) {
    std::vector<StrokeSegment> segments;
    for (std::size_t n = 0; n < strokes.size(); ++n) {
        if (strokes[n] == nullptr) continue;
        // The cut needs the whole stroke list as well as the index n. The result is owned here and
        // freed at the end of each pass, so its vertices are copied into segments.
        const std::unique_ptr<sys::CadEntity> split = SplitAtJunctions(strokes, n);
        if (const auto* line = dynamic_cast<const sys::CadLine*>(split.get())) {
            segments.push_back({sys::PolyVertex(line->StartPoint()), sys::PolyVertex(line->EndPoint())});
        } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(split.get())) {
            for (int k = 0; k + 1 < poly->VertexCount(); ++k) segments.push_back({poly->GetVertex(k), poly->GetVertex(k + 1)});
        }
    }
    return segments;
}

void RemoveDuplicateSegments(std::vector<StrokeSegment>& segments) {
    const double t = CurrentRecognitionTolerances().PointTolerance;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The reference a stays valid through the erases below, since they only touch places after
        // i.
        const StrokeSegment& a = segments[i];
        for (std::size_t j = i + 1; j < segments.size();) {
            const StrokeSegment& b = segments[j];
            const bool same = Within(a.start.point, b.start.point, t) && Within(a.end.point, b.end.point, t);
            const bool reversed = Within(a.start.point, b.end.point, t) && Within(a.end.point, b.start.point, t);
            if (same || reversed)
                segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    }
}

// Only one direction is compared; a caller that also accepts a turned segment must pass the turned
// copy itself, as ClosedPolylinesFromStrokes does.
bool SameSegment(const StrokeSegment& a, const StrokeSegment& b) {
    constexpr double kOneUnit = 1.0;
    return Within(a.start.point, b.start.point, kOneUnit) && Within(a.end.point, b.end.point, kOneUnit);
}

std::vector<std::unique_ptr<sys::CadPolyline>> ClosedPolylinesFromStrokes(
    const std::vector<const sys::CadEntity*>& strokes) {
    std::vector<StrokeSegment> segments = SegmentsOfStrokes(strokes);
    RemoveDuplicateSegments(segments);
    std::vector<std::unique_ptr<sys::CadPolyline>> out;
    std::vector<StrokeSegment> used;
    std::vector<StrokeSegment> loop;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        // A loop segment may have been turned to run on from the one before it; it is still
        // the list's segment, so a turned one counts too (duplicates are gone by now).
        const StrokeSegment turned{segments[k].end, segments[k].start};
        bool taken = false;
        for (const StrokeSegment& u : used) taken = taken || SameSegment(u, segments[k]) || SameSegment(u, turned);
        // A segment already taken skips the search, so loop is filled only for a fresh start.
        if (taken || !FindOrientedEdgeLoop(segments, static_cast<int>(k), loop)) continue;
        std::vector<sys::PolyVertex> vertices;
        // The starts are enough because each segment begins where the one before it ends and the
        // polyline is closed: four sides of a square give four vertices, and the closing flag
        // supplies the last side.
        for (const StrokeSegment& s : loop) vertices.push_back(s.start);
        out.push_back(std::make_unique<sys::CadPolyline>(vertices.data(), static_cast<int>(vertices.size()), true, 1.0F));
        used.insert(used.end(), loop.begin(), loop.end());
    }
    return out;
}

} // namespace pellimor
