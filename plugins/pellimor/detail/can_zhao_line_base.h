// CanZhaoLine_Base: a reference line (参照线) of a detail, from start to end.
#pragma once

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class CanZhaoLine_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 2;

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kReferenceLineItem; }
    // u8 version 2 (0 and 1 alike); start and end as f32 x, y, bulge.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;

    sys::PolyVertex start;
    sys::PolyVertex end;

    void Assign(const CanZhaoLine_Base& other) {
        start = other.start;
        end = other.end;
    }
};

} // namespace pellimor
