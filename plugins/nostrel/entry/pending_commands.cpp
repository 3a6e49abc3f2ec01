// STUB: see pending_commands.h.
#include "plugins/nostrel/entry/pending_commands.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/add_concrete_solids_command.h"
#include "tolvek/sys/app/application.h"

namespace nostrel {

namespace {

void NotYet() {
    if (sys::Application* app = Host()) app->ShowPrompt(L"!此功能尚未提供");
}

} // namespace

void ShowRaftForm() {
    NotYet();
}
void CmdRaftSolid() {
    NotYet();
}
void CmdRaftRebarJD() {
    NotYet();
}
void CmdRaftRebarSNO() {
    NotYet();
}
void CmdAddTong() {
    AddConcreteSolidsCommand();
}
void CmdAddRebarSplit() {
    NotYet();
}

} // namespace nostrel
