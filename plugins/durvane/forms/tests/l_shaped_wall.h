// The wall the editing form's tests open: L-shaped, segment 0 along x to 3000, segment 1 up to
// y 2000, 200 thick, two rows.
#pragma once

#include <memory>

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

inline std::unique_ptr<CQiangGouJian> MakeLShapedWall() {
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->rowCount = 2;
    made->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                  WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0),
                  WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 2000), 0), 0, 0)};
    made->RebuildSegments(false, false);
    return made;
}

} // namespace durvane
