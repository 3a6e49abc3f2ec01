// CTa_FB_GangJin: the distribution bars of the "a" flight types, each with a leg at both ends
// turned across the slab: to one side for the bottom layer's positions, to the other for the
// rest.
//
// Record: the CATLT_FB_GangJin record, then u8 2 | i32 legLength | i32 lowerCount.
#pragma once

#include <cstdint>

#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"

namespace mirvale {

class CTa_FB_GangJin final : public CATLT_FB_GangJin {
public:
    static constexpr std::uint8_t kOwnVersion = 2;
    // Name "CTa_FB_GangJin", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CTa_FB_GangJin() = default;
    explicit CTa_FB_GangJin(std::uint64_t ownerId) : CATLT_FB_GangJin(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Needs two positions each: their rounded distance, the spec, legs, lower count and name.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void DrawBars(sys::WorldDraw* draw) const override;
    // The legs and the width less 100 between them.
    void DescribeShape(Perform* visitor, int width, int height) const override;

    std::int32_t legLength = 0;
    std::int32_t lowerCount = 0;

protected:
    void ReadRecord(sys::ReadStream& s) override;
};

} // namespace mirvale
