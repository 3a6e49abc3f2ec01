// The preview and the work of connecting two spans picked one after the other.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
}

namespace zelmont {

class ConnectBeamJig final : public sys::DrawJig {
public:
    std::uint64_t firstMember = 0, secondMember = 0;
    sys::Point2d firstPoint, secondPoint;
    int firstSpan = 0, secondSpan = 0;

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The unlocked member of the current floor whose span strictly contains the point; 0
    // for none.
    static std::uint64_t FindSpanAt(const sys::Point2d& point, int* span);
    bool PickSpan(const sys::Point2d& point);
    void Connect(sys::Transaction& transaction);
};

} // namespace zelmont
