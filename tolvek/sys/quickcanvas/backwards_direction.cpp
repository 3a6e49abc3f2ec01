#include "tolvek/sys/quickcanvas/backwards_direction.h"

namespace sys {

bool IsBackwardsDirection(const Point2d& dir) {
    if (dir.x > 0) return dir.y < -0.9986;
    return !(dir.y > 0.9986);
}

} // namespace sys
