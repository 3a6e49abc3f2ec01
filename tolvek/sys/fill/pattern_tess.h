// sys::PatternTess: the tessellator of solid pattern fills, collecting triangle corners.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/fill/tesselator.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Every vertex's data must point at a sys::Point2d. The collected corners (three per
// triangle) are the vector itself. Strip triangles keep the GL order (p0 p1 p2, p2 p1 p3,
// p2 p3 p4, ...); fan triangles come as (first, new, previous). Errors are ignored: the
// triangles made so far stay.
class PatternTess : public Tesselator, public std::vector<Point2d> {
public:
    PatternTess();
    // Frees the points that Combine made.
    ~PatternTess() override;

    void Begin(int type) override;
    void Vertex(void* data) override;
    void End() override;
    // A new point at the crossing, kept until the object is destroyed.
    void Combine(const double coords[3], void* const data[4], const float weights[4], void** out) override;

private:
    // The primitive type running; 0 outside one.
    int mode_ = 0;
    // Vertices held in the cache, 0 to 3.
    int count_ = 0;
    Point2d cache_[3];
    std::vector<std::unique_ptr<Point2d>> created_;
};

} // namespace sys
