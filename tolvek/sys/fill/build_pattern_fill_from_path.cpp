// sys::BuildPatternFillFromPath and sys::PatternFill::AddPath: a bulged path cut into chords
// first, then filled as a polygon.
#include "tolvek/sys/fill/build_pattern_fill_from_path.h"

#include <vector>

#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace sys {

namespace {

// Gives an empty vector for a null path or a count below 1, which both callers take as a sign to
// leave the fill alone.
std::vector<Point2d> Chords(const PolyVertex* path, int count) {
    std::vector<Point2d> points;
    if (path != nullptr && count > 0) TessellateBulgePolyline(path, count, true, points);
    return points;
}

} // namespace

void BuildPatternFillFromPath(PatternFill& fill, const PolyVertex* path, int count, int pattern, double spacing) {
    const std::vector<Point2d> points = Chords(path, count);
    // This return has to come before BuildPatternFill, which frees the fill first and would lose
    // the points it holds.
    if (points.empty()) return;
    BuildPatternFill(fill, points.data(), static_cast<int>(points.size()), pattern, spacing);
}

void PatternFill::AddPath(const PolyVertex* path, int n, double spacing) {
    // AddPolygon makes the same check; here it saves cutting chords that would be dropped.
    if (points == nullptr || count <= 0) return;
    const std::vector<Point2d> chords = Chords(path, n);
    if (chords.empty()) return;
    AddPolygon(chords.data(), static_cast<int>(chords.size()), spacing);
}

} // namespace sys
