#include "plugins/durvane/entry/member_services.h"

#include "plugins/durvane/forms/member_window_openers.h"
#include "plugins/durvane/wall/member_windows.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/durvane/wallcalc/wall_bar_engine.h"

namespace durvane {

void InstallMemberServices() {
    SetModuleWallBarGeneration(&ModuleWallBarEngine());
    MemberWindows& windows = ModuleMemberWindows();
    windows.openWallEditor = &OpenWallRebarEditor;
    windows.drawWallLayout = &DrawWallLayout;
    windows.editCoping = &EditCopingInDialog;
    windows.openSecondaryWallEditor = &OpenSecondaryWallEditor;
}

} // namespace durvane
