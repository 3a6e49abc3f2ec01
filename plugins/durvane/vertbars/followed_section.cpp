/*
 * Looks a wall up by name in the current section list and fills the floors only on a match,
 * leaving the caller's list untouched otherwise.
 */
#include "plugins/durvane/vertbars/followed_section.h"

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

const WallSectionRecord* FollowedSection(const CQiangGouJian& wall, std::vector<SectionFloor>& floors) {
    if (wall.fromSection == 0) return nullptr;
    for (const WallSectionRecord& section : CurrentSectionList()) {
        if (section.name != wall.memberName) continue;
        FillSectionFloors(floors);
        return &section;
    }
    return nullptr;
}

} // namespace durvane
