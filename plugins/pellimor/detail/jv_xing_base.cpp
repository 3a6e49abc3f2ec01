/*
 * Copies, compares, stores and shifts a rectangle's four corners, and compares outline point
 * lists. Both comparisons go position by position, so the same shape started at another corner
 * counts as different.
 */
#include "plugins/pellimor/detail/jv_xing_base.h"

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

bool JvXing_Base::SameCorners(const JvXing_Base& a, const JvXing_Base& b) {
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        const double dx = a.corners[i].point.x - b.corners[i].point.x;
        const double dy = a.corners[i].point.y - b.corners[i].point.y;
        // Written as a negated <= so that a NaN coordinate counts as different. An offset of (1,
        // 0) passes, (1, 0.1) gives 1.01 and fails; bulges are not compared.
        if (!(dx * dx + dy * dy <= 1)) return false;
    }
    return true;
}

bool SameOutlineLists(const std::vector<std::vector<sys::Point2d>>& a,
                      const std::vector<std::vector<sys::Point2d>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        // The sizes were matched above, so k is valid in both lists.
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (!(a[i][k].Subtract(b[i][k]).LengthSquared() <= 0.01)) return false;
    }
    return true;
}

void JvXing_Base::CloneInto(DY_Base& target) const {
    // Only the corners are copied here, while Clone copies the whole object.
    SameKind<JvXing_Base>(target).corners = corners;
}

std::unique_ptr<DY_Base> JvXing_Base::Clone() const {
    return std::make_unique<JvXing_Base>(*this);
}

void JvXing_Base::Read(sys::MemoryStream& stream) {
    // The result is unused because all accepted versions share one layout, but the call must stay:
    // it consumes the version byte and refuses newer records.
    ReadVersion(stream, kRecordVersion);
    for (sys::PolyVertex& corner : corners)
        corner = ReadVertex(stream);
}

void JvXing_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    for (const sys::PolyVertex& corner : corners)
        WriteVertex(stream, corner);
}

void JvXing_Base::ShiftOrigin(float dx, float dy) {
    for (sys::PolyVertex& corner : corners)
        corner.point = corner.point.Subtract(sys::Point2d(dx, dy));
}

} // namespace pellimor
