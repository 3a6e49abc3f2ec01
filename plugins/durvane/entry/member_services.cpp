/*
 * Fills the process-wide slots through which wall members reach the bar calculation, the two
 * editors and the two member windows; until this has run, asking for the active calculation throws
 * and the editor hooks may be null.
 */
#include "plugins/durvane/entry/member_services.h"

#include "plugins/durvane/forms/member_window_openers.h"
#include "plugins/durvane/wall/member_windows.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/durvane/wallcalc/wall_bar_engine.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace durvane {

void InstallMemberServices() {
    SetModuleWallBarGeneration(&ModuleWallBarEngine());
    sys::EditorOpenerHook<CQiangGouJian>() = &OpenWallRebarEditor;
    sys::EditorOpenerHook<ErCiCGGQiangGj>() = &OpenSecondaryWallEditor;
    MemberWindows& windows = ModuleMemberWindows();
    windows.drawWallLayout = &DrawWallLayout;
    windows.editCoping = &EditCopingInDialog;
}

} // namespace durvane
