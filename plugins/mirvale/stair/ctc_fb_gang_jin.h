// CTc_FB_GangJin: the distribution bars of a flight with cross-section figures, one entity per
// figure: the figure's shape in the section plane repeated at each (y, z) position, turned
// with the slope there.
//
// Record: the CATLT_FB_GangJin record, then u8 3 | u8 startHook | u8 endHook | u16 shapes,
// each u16 n + n (point as two doubles, f32 bulge). A second version below 3 ends after the
// hooks.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace mirvale {

class CTc_FB_GangJin final : public CATLT_FB_GangJin {
public:
    static constexpr std::uint8_t kOwnVersion = 3;
    // Name "CTc_FB_GangJin", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CTc_FB_GangJin() = default;
    explicit CTc_FB_GangJin(std::uint64_t ownerId) : CATLT_FB_GangJin(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Needs two positions each; vertices within 0.1 mm and bulges within 0.01.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void DrawBars(sys::WorldDraw* draw) const override;
    // The first shape as a hoop, a straight bar or a sketch of its own; nothing without shapes.
    void DescribeShape(Perform* visitor, int width, int height) const override;

    // The hook codes as the drawing and the sketch take them: the byte less one, 0 for none.
    int StartCode() const { return startHook != 0 ? startHook - 1 : 0; }
    int EndCode() const { return endHook != 0 ? endHook - 1 : 0; }

    std::uint8_t startHook = 0;
    std::uint8_t endHook = 0;
    std::vector<std::vector<sys::PolyVertex>> shapes;

protected:
    void ReadRecord(sys::ReadStream& s) override;
};

} // namespace mirvale
