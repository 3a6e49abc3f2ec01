/*
 * Forwards each ribbon callback to the function that shows the matching window and keeps no state
 * of its own. The column cap entry alone tests for an open project here; the other entries call
 * straight through, so what they do without one is decided by the functions they call.
 */
#include "plugins/pellimor/entry/ribbon_callbacks.h"

#include <memory>

#include "plugins/pellimor/caps/window/form_fz_zm.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/entry/module_state.h"
#include "plugins/pellimor/library/window/form_da_yang_ceng.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/node/window/form_fz_zx.h"
#include "plugins/pellimor/node/window/form_zao_xing.h"
#include "plugins/pellimor/renfang/window/form_fz_mk.h"
#include "plugins/pellimor/renfang/window/form_ren_fang_da_yang.h"
#include "plugins/pellimor/views/form_lj_syt.h"

namespace pellimor {

namespace {

bool ProjectOpen() {
    return OpenDocument() != nullptr;
}

} // namespace

void ShowColumnDetailLibrary() {
    ShowDetailLibrary();
}

void ShowConnectionSchematics() {
    // With no project the window shows the default schematic alone, over no floors.
    ShowConnectionSchematicWindow();
}

void ShowColumnPlacementPanel() {
    ShowPlacementPanel();
}

// With no open document the click is dropped without a message.
void ShowColumnCapPanel() {
    if (ProjectOpen()) ShowCapPlacement();
}

void ShowRenFangLibrary() {
    ShowRenFangLibraryWindow();
}

void ShowDoorPlacementPanel() {
    ShowRenFangPlacement();
}

void ShowNodeLibrary() {
    OpenNodeLibraryWindow();
}

void ShowNodeDrawingPanel() {
    OpenNodePlacement();
}

} // namespace pellimor
