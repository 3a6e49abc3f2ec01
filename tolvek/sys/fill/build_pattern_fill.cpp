// sys::BuildPatternFill and sys::PatternFill::AddPolygon: the segments of all hatch lines of
// one polygon, or its triangles, gathered first and appended to the fill in one step.
#include "tolvek/sys/fill/build_pattern_fill.h"

#include <vector>

#include "tolvek/sys/draw/hatch_fill.h"
#include "tolvek/sys/fill/pattern_tess.h"

namespace sys {

namespace {

class GatheredSegments : public HatchSegmentSink {
public:
    void Segment(const Point2d& a, const Point2d& b) override {
        points.push_back(a);
        points.push_back(b);
    }

    std::vector<Point2d> points;
};

void AppendAll(PatternFill& fill, const std::vector<Point2d>& points) {
    fill.Append(points.data(), static_cast<unsigned>(points.size()));
}

// Appends the fill of the polygon by type; answers the pattern the points stand for (the
// type for segments, 0 for triangles).
int AppendFill(PatternFill& fill, const Point2d* polygon, int n, int type, double spacing) {
    GatheredSegments segments;
    if (HatchSegments(polygon, n, type, spacing, segments)) {
        AppendAll(fill, segments.points);
        return type;
    }
    if (polygon == nullptr || n < 1) return 0;
    PatternTess tess;
    tess.SetNormal(0, 0, 1);
    tess.BeginPolygon();
    tess.BeginContour();
    for (int i = 0; i < n; ++i)
        tess.AddVertex(polygon[i].x, polygon[i].y, const_cast<Point2d*>(&polygon[i]));
    tess.EndContour();
    tess.EndPolygon();
    AppendAll(fill, tess);
    return 0;
}

} // namespace

void BuildPatternFill(PatternFill& fill, const Point2d* polygon, int n, int type, double spacing) {
    fill.Free();
    const int pattern = AppendFill(fill, polygon, n, type, spacing);
    if (fill.count > 0) fill.pattern = pattern;
}

void PatternFill::AddPolygon(const Point2d* polygon, int n, double spacing) {
    if (points == nullptr || count <= 0) return;
    // A solid fill keeps pattern 0, which stands for "any other type" again.
    AppendFill(*this, polygon, n, pattern, spacing);
}

} // namespace sys
