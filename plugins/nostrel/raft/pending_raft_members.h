// STUB: the raft module's other classes. The slope edge (ZrdDJ) and the concrete quantity solid
// (ZrdBaseSolid) are still to come with the raft members' work that follows the sump pit (Nostrel III). Until
// then each is registered under its class name and keeps a stored record as the bytes it was read from, so
// that projects keep these objects unchanged.
#pragma once

#include "plugins/nostrel/common/kept_record.h"
#include "plugins/nostrel/raft/zrd_base.h"

namespace nostrel {

template <class Base> class PendingRaftClass : public Base {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override { record.Write(*stream); }
    void Read(sys::ReadStream* stream) override { record.Read(*stream); }

    KeptRecord record;
};

#define NOSTREL_PENDING_CLASS(Name, Base)                                                                    \
    class Name final : public PendingRaftClass<Base> {                                                       \
    public:                                                                                                  \
        static const sys::ClassDescriptor ClassDesc;                                                         \
        static sys::HandledObject* Create();                                                                 \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }                     \
    };

NOSTREL_PENDING_CLASS(ZrdBaseSolid, sys::ZrRebarOwner)

#undef NOSTREL_PENDING_CLASS

} // namespace nostrel
