// PTPickJig: the preview of span-by-span beam drawing: the band of every run picked so far
// and of the run whose last point follows the cursor.
#pragma once

#include <vector>

#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class PTPickJig final : public sys::DrawJig {
public:
    // The band is one wider than the section on each side, so that it shows around a beam
    // drawn over the plan's own edge lines.
    explicit PTPickJig(int width);

    // A new run [p, p]; its second point is the cursor point.
    void StartRun(const sys::Point2d& p);
    // The cursor point of the last run is fixed at p and p follows the cursor again.
    void AddPoint(const sys::Point2d& p);
    // Drops the cursor point and builds the run's band; a run that never got a second
    // click is dropped.
    void EndRun();
    // The run offset by +halfWidth, then by -halfWidth in reverse: a closed band.
    void BuildOutline(const std::vector<sys::Point2d>& run, std::vector<sys::Point2d>& outline) const;

    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    std::vector<std::vector<sys::Point2d>> spans;
    std::vector<std::vector<sys::Point2d>> outlines;
    bool picking = true;
    int halfWidth = 0;
};

} // namespace korvath
