// sys::PatternFill: prepared points for sys::WorldDraw::DrawVertexBuffer.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct PolyVertex;

// A pattern other than 0: the points are line segments taken in pairs; 0: triangles taken
// in threes. An entity keeps its fill, builds it once (sys::BuildPatternFill, in the
// plug-ins' build) while its count is 0 and hands it to the drawing sink on every redraw.
// The points are owned and live on the C heap, so the fill grows with realloc; a copy
// copies them.
struct PatternFill {
    Point2d* points = nullptr;
    std::int32_t count = 0;
    std::int32_t pattern = 0;

    PatternFill() = default;
    PatternFill(const PatternFill& other);
    PatternFill& operator=(const PatternFill& other);
    PatternFill(PatternFill&& other) noexcept;
    PatternFill& operator=(PatternFill&& other) noexcept;
    ~PatternFill() { Free(); }

    // Frees the points; count and pattern become 0.
    void Free();
    // Puts n points behind the existing ones; n = 0 does nothing. When the array cannot grow
    // the fill stays as it was and the points are lost.
    void Append(const Point2d* added, unsigned n);
    // The fill of a further closed polygon with this fill's own pattern, appended; nothing
    // while the fill holds no points (only a fill whose first polygon produced something
    // takes further ones). Part of the plug-ins' build (tolvek/sys/fill).
    void AddPolygon(const Point2d* polygon, int n, double spacing);
    // The same for a closed path whose edges may be arcs (bulges), cut into chords first.
    // Part of the plug-ins' build (tolvek/sys/fill).
    void AddPath(const PolyVertex* path, int n, double spacing);
};

} // namespace sys
