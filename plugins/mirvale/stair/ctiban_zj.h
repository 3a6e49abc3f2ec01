// CTiBan_ZJ: the bars of a platform slab (板底筋X/Y, 板面筋X/Y), the beam bar's kind of pairs
// with legs laid directly in the floor's coordinates; its kind is not used.
#pragma once

#include "plugins/mirvale/stair/ctiliang_zj.h"

namespace mirvale {

class CTiBan_ZJ final : public CTiLiang_ZJ {
public:
    // Name "CTiBan_ZJ", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CTiBan_ZJ() = default;
    explicit CTiBan_ZJ(std::uint64_t ownerId) : CTiLiang_ZJ(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    // Orange (red when selected), then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The pairs in the floor's own coordinates; nothing without the stair.
    void DrawBars(sys::WorldDraw* draw, int colorMode) const override;
};

} // namespace mirvale
