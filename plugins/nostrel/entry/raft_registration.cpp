/*
 * Registers the raft module with the host application: display filters first, then commands with
 * their ribbon buttons, then entity classes. RegisterRaftCommands is the entry point; it stores
 * the host, reads it back and passes it on together with the edition, which decides what the first
 * two steps leave out. Command names tie the pieces together, since a button refers to its command
 * by the same text that RegisterCommand was given.
 */
#include "plugins/nostrel/entry/raft_registration.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/entry/pending_commands.h"
#include "plugins/nostrel/raft/zrd_base_solid.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace nostrel {

namespace {

constexpr const wchar_t* kCategory = L"基础";
constexpr const wchar_t* kEditPanel = L"筏板基础编辑";
// The part after the colon is the caption of the 钢筋编辑 button added to kEditPanel below, so the two
// texts need to stay the same.
constexpr const wchar_t* kRebarEditPanel = L"筏板基础编辑:钢筋编辑";

// A slash in the path puts an entry beneath its parent. Parent entries name entity classes, with
// "|" between alternatives, and pass no toggle; child entries pass no class but the address of a
// toggle. Because addresses are handed over, the toggles must stay in place for as long as the
// host uses them.
void RegisterFilters(sys::Application& host, bool formwork) {
    DisplayToggles& t = ModuleDisplayToggles();
    host.RegisterComponentCategory(L"基础筏板", "ZrdRaft", nullptr);
    host.RegisterComponentCategory(L"基础筏板/显示名称", nullptr, &t.RaftNames);
    if (!formwork) {
        host.RegisterComponentCategory(L"基础筏板/拉钩", nullptr, &t.RaftTieBars);
        host.RegisterComponentCategory(L"基础筏板/马凳", nullptr, &t.RaftChairs);
    }
    // "ZrdCatchpit" and "ZrdXZD" are registered by no module and never match.
    host.RegisterComponentCategory(L"集水坑", formwork ? "ZrdCatch" : "ZrdCatch|ZrdCatchpit", nullptr);
    host.RegisterComponentCategory(L"集水坑/显示名称", nullptr, &t.PitNames);
    host.RegisterComponentCategory(L"下柱墩", formwork ? "ZrdZD" : "ZrdZD|ZrdXZD", nullptr);
    host.RegisterComponentCategory(L"下柱墩/显示名称", nullptr, &t.PierNames);
    host.RegisterComponentCategory(L"倒角", "ZrdDJ", nullptr);
    host.RegisterComponentCategory(L"砼量模型", "ZrdBaseSolid", nullptr);
    host.RegisterComponentCategory(L"砼量模型/动态实体", nullptr, &t.SolidDynamic);
    // Everything after this point concerns bars, which the formwork edition does not offer as a
    // filter.
    if (formwork) return;
    host.RegisterComponentCategory(L"基础钢筋", "ZrdAddRebar", nullptr);
    host.RegisterComponentCategory(L"基础钢筋/X向钢筋", nullptr, &t.RebarX);
    host.RegisterComponentCategory(L"基础钢筋/Y向钢筋", nullptr, &t.RebarY);
    host.RegisterComponentCategory(L"基础钢筋/主筋", nullptr, &t.RebarMain);
    host.RegisterComponentCategory(L"基础钢筋/其他钢筋", nullptr, &t.RebarOther);
}

void RegisterCommandsAndButtons(sys::Application& host, bool formwork) {
    // This button starts a function directly, so it carries the callback's text where the 计算模型
    // button carries a command name.
    const sys::CallbackText form(ShowRaftForm);
    host.AddRibbonButton(kCategory, L"基础构件", L"筏板基础", L"显示绘制基础模型操作界面", form.bytes, 113);
    host.RegisterCommand("RAFTSOLID", CmdRaftSolid);
    host.AddRibbonButton(kCategory, kEditPanel, L"计算模型", L"重新生成基础模型", "RAFTSOLID", 112);
    if (!formwork) {
        host.RegisterCommand("RAFTREBARJD", CmdRaftRebarJD);
        host.AddRibbonButton(kCategory, kEditPanel, L"角度设置", L"设置基础筏板、拉钩马凳的布筋角度", "RAFTREBARJD",
                             110);
        host.AddRibbonButton(kCategory, kEditPanel, L"钢筋编辑", L"筏板钢筋编辑工具", "", 0);
        host.RegisterCommand("RAFTREBARSNO", CmdRaftRebarSNO);
        host.AddRibbonButton(kCategory, kRebarEditPanel, L"编号", L"筏板钢筋编号", "RAFTREBARSNO", 111);
    }
    host.RegisterCommand("ADDTONG", CmdAddTong);
    // The formwork edition never adds the 钢筋编辑 button, so there this button goes on the plain edit
    // panel instead of beneath it.
    host.AddRibbonButton(kCategory, formwork ? kEditPanel : kRebarEditPanel, L"生成模型", L"生成基础砼量模板模型",
                         "ADDTONG", 114);
    if (formwork) return;
    host.RegisterCommand("ADDREBARSPLIT", CmdAddRebarSplit);
    host.AddRibbonButton(kCategory, kRebarEditPanel, L"分割", L"分割筏板钢筋", "ADDREBARSPLIT", 115);
}

} // namespace

// Takes no edition flag: ZrdAddRebar is registered even where its filters and commands are absent.
// Only ZrdCatch and ZrdBaseSolid also register a prefetch step for drawing.
void RegisterRaftClasses(sys::Application& host) {
    host.RegisterEntityClass(&ZrdRaft::ClassDesc);
    host.RegisterEntityClass(&ZrdCatch::ClassDesc);
    host.RegisterEntityClass(&ZrdZD::ClassDesc);
    host.RegisterEntityClass(&ZrdDJ::ClassDesc);
    host.RegisterEntityClass(&ZrdBaseSolid::ClassDesc);
    host.RegisterEntityClass(&ZrdAddRebar::ClassDesc);
    host.RegisterDrawPrefetch(&ZrdCatch::ClassDesc, &ZrdCatch::PrefetchDrawing);
    host.RegisterDrawPrefetch(&ZrdBaseSolid::ClassDesc, &ZrdBaseSolid::PrefetchDrawing);
}

void RegisterRaftCommands(void* app) {
    sys::KeepFirstHostApplication(static_cast<sys::Application*>(app));
    // The host kept may be an earlier one than app, so registration uses the value read back, and
    // nothing is registered when there is none.
    sys::Application* host = Host();
    if (host == nullptr) return;
    const bool formwork = IsFormworkEdition();
    RegisterFilters(*host, formwork);
    RegisterCommandsAndButtons(*host, formwork);
    RegisterRaftClasses(*host);
}

} // namespace nostrel
