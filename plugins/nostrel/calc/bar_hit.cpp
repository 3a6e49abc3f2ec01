/*
 * Finds the concrete grade at a bar end, through the face's member or the footprint's; `ref` is
 * read as an address only for a footprint hit, and a missing link yields 0.
 */
#include "plugins/nostrel/calc/bar_hit.h"

#include "plugins/nostrel/calc/member_footprint.h"
#include "plugins/nostrel/raft/zrd_base.h"

namespace nostrel {

int BarHit::ConcreteGrade(bool useFace) const {
    if (onFootprint == 0 || useFace) {
        const ZrdBase* member = Member();
        return member != nullptr ? member->ConcreteGrade() : 0;
    }
    const auto* footprint = reinterpret_cast<const MemberFootprint*>(ref);
    const auto* owner =
        footprint != nullptr ? dynamic_cast<const sys::ZrRebarOwner*>(footprint->member) : nullptr;
    return owner != nullptr ? owner->ConcreteGrade() : 0;
}

} // namespace nostrel
