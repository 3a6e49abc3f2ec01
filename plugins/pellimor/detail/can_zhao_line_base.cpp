/*
 * Copies, stores and shifts a line held as two end vertices. The reader and writer must both take
 * start before end, as the record does not tell them apart.
 */
#include "plugins/pellimor/detail/can_zhao_line_base.h"

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

void CanZhaoLine_Base::CloneInto(DY_Base& target) const {
    SameKind<CanZhaoLine_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> CanZhaoLine_Base::Clone() const {
    return std::make_unique<CanZhaoLine_Base>(*this);
}

void CanZhaoLine_Base::Read(sys::MemoryStream& stream) {
    ReadVersion(stream, kRecordVersion);
    start = ReadVertex(stream);
    end = ReadVertex(stream);
}

void CanZhaoLine_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    WriteVertex(stream, start);
    WriteVertex(stream, end);
}

void CanZhaoLine_Base::ShiftOrigin(float dx, float dy) {
    const sys::Point2d shift(dx, dy);
    // Only the point moves; the bulge does not depend on the origin.
    start.point = start.point.Subtract(shift);
    end.point = end.point.Subtract(shift);
}

} // namespace pellimor
