#include "plugins/zelmont/entry/module_commands.h"

#include <memory>

#include "plugins/zelmont/common/host_access.h"
#include "plugins/zelmont/entry/draw_beam_panel.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace zelmont {

namespace {

// Made on the first click of "绘制梁" and kept until the module is detached.
std::unique_ptr<DrawBeamFrom>& Panel() {
    static std::unique_ptr<DrawBeamFrom> panel;
    return panel;
}

} // namespace

void OnShowDrawBeamPanel() {
    if (Panel() == nullptr) Panel() = std::make_unique<DrawBeamFrom>();
    sys::Editor* editor = sys::OpenEditor();
    if (editor != nullptr) editor->ShowPanel(Panel().get());
}

void DeleteDrawBeamPanel() {
    Panel().reset();
}

} // namespace zelmont
