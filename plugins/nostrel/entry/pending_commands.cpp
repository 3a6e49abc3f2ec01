// The command functions of the entry: each hands over to the command's own file.
#include "plugins/nostrel/entry/pending_commands.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/add_concrete_solids_command.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/entry/raft_rebar_commands.h"
#include "plugins/nostrel/entry/raft_rebar_split.h"
#include "plugins/nostrel/entry/raft_solid_command.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace nostrel {

void ShowRaftForm() {
    // The panel is made on the first click even with no project open, so its settings are
    // there when a project opens.
    RaftForm& form = ModuleRaftForm();
    if (sys::Editor* editor = sys::OpenEditor()) editor->ShowPanel(&form);
}
void CmdRaftSolid() {
    RaftSolidCommand();
}
void CmdRaftRebarJD() {
    RaftAngleCommand();
}
void CmdRaftRebarSNO() {
    RaftNumberCommand();
}
void CmdAddTong() {
    AddConcreteSolidsCommand();
}
void CmdAddRebarSplit() {
    RaftRebarSplitCommand();
}

} // namespace nostrel
