// pellimor::CZhuQingXie_Jig: the drag preview of the tilt command: the column drawn where the
// cursor moves its base point, with a rubber line from the base.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuGouJian;

class CZhuQingXie_Jig final : public sys::DrawJig {
public:
    CZhuQingXie_Jig(CZhuGouJian* column, const sys::Point2d& base) : column_(column), base_(base) {}

    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    CZhuGouJian* column_; // the stored column, not owned
    sys::Point2d base_;
};

} // namespace pellimor
