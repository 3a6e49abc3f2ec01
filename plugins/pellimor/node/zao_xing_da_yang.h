// ZaoXingDaYang: the detail drawing (大样) of a shaped node, the section a node member
// carries along its plan path. It adds the path offset to the column module's drawing: the
// distance by which the main outline's edges are taken inwards to give the bar path.
#pragma once

#include <memory>

#include "plugins/pellimor/detail/da_yang.h"

namespace pellimor {

class ZaoXingDaYang : public DaYang {
public:
    static constexpr int kNodeRecordVersion = 3;
    static constexpr int kDefaultPathOffset = 20;

    ZaoXingDaYang();

    // Copies notation, name and path offset into the target, whose items are replaced by
    // clones of this drawing's; returns the target.
    ZaoXingDaYang& Clone(ZaoXingDaYang& target) const;
    // The same into a new drawing.
    std::unique_ptr<ZaoXingDaYang> Clone() const;

    // A version byte and the path offset in front of the drawing's record. A newer version
    // throws "err" before anything changes; versions below 3 keep the offset as it is.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;

    // Outlines, stirrups and bar dots moved so that the main outline's box starts at the
    // origin (annotations stay), the main outline starting at its lowest-left vertex.
    void PlaceByOutline() override;

    // The normal spacing of the notation lies between 2 and 19: the number is a bar count.
    bool UsesBarCounts() const;

    int pathOffset = kDefaultPathOffset;
};

// Bar-count mode of a notation alone (the member keeps its own notation).
bool NotationUsesBarCounts(const sys::RebarAltDenseSpacingSpec& spec);

} // namespace pellimor
