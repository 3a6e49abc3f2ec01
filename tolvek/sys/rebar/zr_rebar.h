// sys::ZrRebar: the base of every bar entity a member creates: the sys::Entity part, the
// sys::ZrRebarBase interface and the handle of the owning member.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {

// Bars show on every layer: Layer answers 0 whatever was set. The other entity operations
// are the sys::Entity defaults, so a bare ZrRebar writes and reads nothing; the bar classes
// store the owner id in their own records. The host reaches the ZrRebarBase part by a
// run-time cast from sys::HandledObject.
class ZrRebar : public Entity, public ZrRebarBase {
public:
    // Name "ZrRebar", parent "Entity", factory Create.
    static const ClassDescriptor ClassDesc;

    ZrRebar() = default;
    // A bar of the member entity ownerId (plug-ins' build only).
    explicit ZrRebar(std::uint64_t ownerId);
    ~ZrRebar() override;

    // A new plain bar, null when memory runs out.
    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    int Layer() const override;

    std::uint64_t OwnerId() const override;
    void SetOwnerId(std::uint64_t owner) { ownerId_ = owner; }

protected:
    std::uint64_t ownerId_ = 0;
};

} // namespace sys
