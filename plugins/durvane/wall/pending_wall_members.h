// STUB: the secondary-structure wall (ErCiCGGQiangGj, 二次结构墙), whose own fields, records,
// drawing and calculation come with the secondary-structure wall work. Until then it is
// registered under its class name and keeps a stored record as the bytes it was read from, so
// that projects keep these members unchanged.
#pragma once

#include "plugins/durvane/common/opaque_record.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace durvane {

template <class Base> class PendingMember : public Base {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override { record.Write(*stream); }
    void Read(sys::ReadStream* stream) override { record.Read(*stream); }

    OpaqueRecord record;
};

class ErCiCGGQiangGj final : public PendingMember<sys::ZrRebarOwner> {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};

} // namespace durvane
