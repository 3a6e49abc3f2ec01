// STUB: the module's entity classes whose own code is still to come: the ramp slab's bar set
// CPDB_GangJin belongs to the ramp work (Haldric II). Until then it is registered under its
// class name and keeps its stored record as the bytes it was read from, so that projects
// keep these objects unchanged.
#pragma once

#include "plugins/haldric/common/kept_record.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace haldric {

template <class Base> class PendingClass : public Base {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override { record.Write(*stream); }
    void Read(sys::ReadStream* stream) override { record.Read(*stream); }

    KeptRecord record;
};

#define HALDRIC_PENDING_CLASS(Name, Base)                                                         \
    class Name final : public PendingClass<Base> {                                                \
    public:                                                                                       \
        static const sys::ClassDescriptor ClassDesc;                                              \
        static sys::HandledObject* Create();                                                      \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }          \
    };

HALDRIC_PENDING_CLASS(CPDB_GangJin, sys::ZrRebar)

#undef HALDRIC_PENDING_CLASS

} // namespace haldric
