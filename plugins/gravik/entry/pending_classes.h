// STUB: the module's entity class whose own fields, record, drawing and rebar-list view come
// with later work: the single slab bar (ZBanSteel2) with the slab rebar edits. Until then it
// is registered under its class name so that projects keep it: a stored record is held as it
// was read and written back byte for byte.
#pragma once

#include "plugins/gravik/common/held_record.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace gravik {

template <typename Base> class PendingSlabClass : public Base {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override { record.Write(*stream); }
    void Read(sys::ReadStream* stream) override { record.Read(*stream); }

    HeldRecord record;
};

#define GRAVIK_PENDING_CLASS(ClassName, Base)                                                                  \
    class ClassName final : public PendingSlabClass<Base> {                                                   \
    public:                                                                                                    \
        static const sys::ClassDescriptor ClassDesc;                                                           \
        static sys::HandledObject* Create();                                                                   \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }                       \
    };

GRAVIK_PENDING_CLASS(ZBanSteel2, sys::ZrRebar)

#undef GRAVIK_PENDING_CLASS

} // namespace gravik
