// STUB: the wall bar classes whose own fields, records, drawing and rebar-list views are still
// to come: the coping bars (压顶筋). Until then the class is
// registered under its class name so that projects keep their bars: a stored record is held as it was
// read and written back byte for byte, and nothing of it is interpreted. The calculation does
// not make them yet (its generation steps are stubs as well).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "plugins/durvane/common/opaque_record.h"

namespace durvane {

class PendingWallBar : public WallBar {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    bool IsDowel() const override { return false; }

    // The record as read, version byte included.
    OpaqueRecord record;
};

#define DURVANE_PENDING_WALL_BAR(ClassName)                                                                     \
    class ClassName final : public PendingWallBar {                                                           \
    public:                                                                                                    \
        static const sys::ClassDescriptor ClassDesc;                                                           \
        static sys::HandledObject* Create();                                                                   \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }                       \
    };

DURVANE_PENDING_WALL_BAR(CQiang_YDJin)

#undef DURVANE_PENDING_WALL_BAR

} // namespace durvane
