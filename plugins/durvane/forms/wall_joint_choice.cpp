#include "plugins/durvane/forms/wall_joint_choice.h"

#include "plugins/durvane/settings/qiang_setting.h"

namespace durvane {

WallJointChoice& ModuleJointChoice() {
    static WallJointChoice choice = [] {
        WallJointChoice c;
        c.lengthText = ModuleWallSettings().VerticalLap;
        return c;
    }();
    return choice;
}

} // namespace durvane
