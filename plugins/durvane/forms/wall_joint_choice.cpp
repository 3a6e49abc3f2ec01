/*
 * Builds one joint choice on the first call and hands every caller the same object by reference.
 */
#include "plugins/durvane/forms/wall_joint_choice.h"

namespace durvane {

WallJointChoice& ModuleJointChoice() {
    static WallJointChoice choice;
    return choice;
}

} // namespace durvane
