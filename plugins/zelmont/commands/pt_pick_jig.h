// The rubber-band preview of span drawing by points: the centre lines of the spans drawn so
// far, their outlines, and the span whose end follows the cursor.
#pragma once

#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace zelmont {

class PTPickJig final : public sys::DrawJig {
public:
    explicit PTPickJig(int halfWidth) : halfWidth(halfWidth) {}

    std::vector<std::vector<sys::Point2d>> spans;
    std::vector<std::vector<sys::Point2d>> outlines;
    bool rubber = false;
    int halfWidth = 0;

    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    void AddPoint(const sys::Point2d& p);
    void CloseSpan();
    static std::vector<sys::Point2d> OffsetCentreLine(const std::vector<sys::Point2d>& points, double d);
    std::vector<sys::Point2d> BuildOutline(const std::vector<sys::Point2d>& points) const;
    void Clear();
};

} // namespace zelmont
