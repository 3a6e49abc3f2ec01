/*
 * Rebuilds the foundation model first and looks up the host only afterwards to report, so without
 * a host the rebuild still takes place and just the message is dropped.
 */
#include "plugins/nostrel/entry/raft_solid_command.h"

#include <string>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/application.h"

namespace nostrel {

void RaftSolidCommand() {
    std::wstring errors;
    RegenerateFoundationModel(&errors, -5, 0);
    sys::Application* app = Host();
    if (app == nullptr) return;
    if (errors.empty())
        app->ShowMessage(L"模型已生成", L"模型", MB_OK);
    else
        app->ShowMessage(errors.c_str(), L"错误提示", MB_OK);
}

} // namespace nostrel
