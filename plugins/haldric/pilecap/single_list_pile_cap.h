// SingleListPileCap: the hexagonal and the irregular cap, whose bar sets all stand in one list
// of handles: listing them (by partition too) and forgetting them; and the prism both draw.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/haldric/pilecap/cap_prism_drawing.h"
#include "plugins/haldric/pilecap/pile_cap.h"

namespace haldric {

class SingleListPileCap : public PileCap {
public:
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    // Forgets the sets, handing their handles out when asked (copies).
    void ClearRebar(std::vector<std::uint64_t>* handles) override;

    std::vector<std::uint64_t> rebarIds;

protected:
    SingleListPileCap() = default;

    // The prism over outline from the cap's top height deep, in the cap's colour, with its
    // lock and number.
    CapPrism PrismOver(std::vector<sys::Point2d> outline, int height) const;
};

} // namespace haldric
