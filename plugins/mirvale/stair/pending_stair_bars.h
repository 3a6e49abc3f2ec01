// STUB: the distribution bars of the "a" flight types (CTa_FB_GangJin, legs turned across the
// slab) and of flights with cross-section figures (CTc_FB_GangJin, bars along a figure) come with
// those flight types' work (Mirvale II). Until then each is registered under its class name so
// that a project keeps those bars: a stored record is held as it was read and written back byte
// for byte, nothing of it interpreted.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/rebar/zr_rebar.h"

namespace mirvale {

class PendingStairBar : public sys::ZrRebar {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    // Everything the record's stream holds (a record is read from a stream of its own).
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    std::vector<std::uint8_t> record;
};

#define MIRVALE_PENDING_STAIR_BAR(ClassName)                                                                    \
    class ClassName final : public PendingStairBar {                                                          \
    public:                                                                                                    \
        static const sys::ClassDescriptor ClassDesc;                                                           \
        static sys::HandledObject* Create();                                                                   \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }                       \
    };

MIRVALE_PENDING_STAIR_BAR(CTa_FB_GangJin)
MIRVALE_PENDING_STAIR_BAR(CTc_FB_GangJin)

#undef MIRVALE_PENDING_STAIR_BAR

} // namespace mirvale
