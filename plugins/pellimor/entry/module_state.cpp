#include "plugins/pellimor/entry/module_state.h"

#include "platform/user/message.h"
#include "plugins/pellimor/column/column_display.h"
#include "plugins/pellimor/renfang/door_member_drawing.h"
#include "plugins/pellimor/node/window/form_zao_xing.h"
#include "plugins/pellimor/node/node_sweep_drawing.h"

namespace pellimor {

ModuleState::ModuleState() {
    DefaultStirrupSpec = sys::RebarSpacingSpec::FromText(L"C8@200");
    QuickDrawIvoke = RegisterWindowMessageW(L"QuickDraw_Ivoke");
    BindColumnNameDisplay(&ShowColumnName);
    BindColumnBarDetailDisplay(&ShowColumnBarDetail);
    BindNodeNameDisplay(&ShowNodeName);
    BindRenFangNameDisplay(&ShowRenFangName);
}

ModuleState& Module() {
    static ModuleState state;
    return state;
}

namespace {

// The state is built when the module is loaded, before the host's first code.
[[maybe_unused]] const bool kBuiltAtLoad = (Module(), true);

} // namespace

namespace {

// The project lifecycle's handle on the node library window (node/window/form_zao_xing.h).
class NodeLibraryWindowHandle final : public ProjectWindowHandle {
public:
    void Reset(bool close) override { ResetNodeLibraryWindow(close); }
};

} // namespace

std::unique_ptr<ProjectWindowHandle> CreateNodeLibraryWindow() {
    return std::make_unique<NodeLibraryWindowHandle>();
}

} // namespace pellimor
