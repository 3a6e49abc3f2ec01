/*
 * Answers the host's plugin codes and, on attach, registers what the module offers: commands,
 * display categories, ribbon buttons and the entity class. Registration goes through the
 * application instance read back from the host layer, and the edition decides whether the
 * categories and the ribbon are included. Detach clears the neighbour list and the panel, and
 * opening a project borrows the module variables.
 */
#include "plugins/zelmont/entry/zelmont_module.h"

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/commands/span_drawing_commands.h"
#include "plugins/zelmont/commands/span_editing_commands.h"
#include "plugins/zelmont/common/module_state.h"
#include "plugins/zelmont/entry/module_commands.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"
#include "tolvek/sys/plugin/plugin_message.h"

namespace zelmont {

namespace {

struct RibbonItem {
    const wchar_t* caption;
    const wchar_t* tooltip;
    const char* command; // null: the panel callback
    sys::CommandFunction run;
    int image;
};

// Rows become buttons in this order. A row with a null command registers no command, and its run
// pointer is not read.
constexpr RibbonItem kItems[] = {
    {L"绘制梁", L"显示绘制梁操作界面", nullptr, nullptr, 106},
    {L"边对齐", L"先选择需要对齐的线，再选择需要对齐的梁边线", "MBBDUI", OnMBBDUI, 103},
    {L"连接", L"将梁的两跨连接为一跨；或将两条梁连接为一条", "MBBCONN", OnMBBCONN, 104},
    {L"打断", L"将梁的一跨打断为两跨；或将一条梁打断为两条", "MBBBRK", OnMBBBRK, 105},
    {L"转换", L"弧跨↔直跨互转", "MBBZH", OnMBBZH, 102},
};

} // namespace

void RegisterBeamFormworkCommands(sys::Application* app) {
    sys::KeepFirstHostApplication(app);
    // The instance is read back instead of using the argument, and nothing is registered when
    // there is none.
    sys::Application* host = sys::AppInstance();
    if (host == nullptr) return;
    host->RegisterCommand("MBBDrawPT", OnMBBDrawPT);
    host->RegisterCommand("MBAutoDraw", OnMBAutoDraw);
    if (IsFormworkEdition()) {
        ModuleState& state = Module();
        host->RegisterComponentCategory(L"梁", "ZrdMBFouces", nullptr);
        // The host receives the addresses of these flags, so the state holding them must stay in
        // place while the host can still use them.
        host->RegisterComponentCategory(L"梁/集中标注", nullptr, &state.showCollectiveAnnotation);
        host->RegisterComponentCategory(L"梁/原位标注", nullptr, &state.showInSituAnnotation);
        for (const RibbonItem& item : kItems) {
            if (item.command != nullptr) {
                host->RegisterCommand(item.command, item.run);
                host->AddRibbonButton(L"梁", L"梁构件", item.caption, item.tooltip, item.command, item.image);
            } else {
                // The bytes belong to this local, so it has to live until AddRibbonButton returns.
                const sys::CallbackText text(OnShowDrawBeamPanel);
                host->AddRibbonButton(L"梁", L"梁构件", item.caption, item.tooltip, text.bytes, item.image);
            }
        }
    }
    host->RegisterEntityClass(&ZrdMBFouces::ClassDesc);
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        RegisterBeamFormworkCommands(static_cast<sys::Application*>(argument));
        break;
    case sys::kPluginDetach:
        ClearBeamFormNeighbours();
        DeleteDrawBeamPanel();
        break;
    case sys::kPluginProjectOpened:
        if (sys::Application* app = sys::AppInstance()) BorrowBeamModuleVariables(*app, IsFormworkEdition());
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace zelmont
