// The calculation batch on the UI thread.
//
//   progress shown, main window disabled
//     -> transaction open -> code 10 to each module (a throw stops the walk)
//     -> each member computes its bars (a throw stops the computing)
//     -> code 11 to the modules called -> commit -> list emptied -> progress closed
//
// The transaction is committed on every path that reaches its end, also after a reported
// failure, so that the members computed before the failure keep their bars.
#include "host/frame/calculation_batch.h"

#include <string>

#include "host/frame/calc_context.h"
#include "host/project/progress_dialog.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/shell/plugin_message.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/partition/partition_edges.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Plug-in classes derive from their own copy of the library's member class, so members are
// recognised by class name, never by descriptor address.
constexpr const char* kMemberClass = "ZrRebarOwner";

std::wstring Widen(const char* text) {
    std::wstring out;
    for (const char* p = text ? text : ""; *p; ++p)
        out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return out;
}

void ShowBatchError(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), kCalculationCaption, MB_OK);
}

sys::InBlockTable* CurrentFloor(sys::InDatabase& database) {
    sys::HandledObject* object = database.Lookup(database.CurrentFloorId());
    if (!object || object->IsErased() || !object->IsKindOf(&sys::InBlockTable::ClassDesc))
        return nullptr;
    return static_cast<sys::InBlockTable*>(object);
}

// The batch's progress is the host's progress dialog, one step per member.
class DialogProgress final : public CalculationProgress {
public:
    void Start(int range) override { dialog_.Start(range); }
    void Step(bool step) override { dialog_.Tick(step); }
    void Finish() override { dialog_.Finish(); }

private:
    ProgressDlg dialog_;
};

} // namespace

void RunCalculationBatch() {
    sys::InDatabase* database = theAppF.document ? theAppF.document->GetInDatabase() : nullptr;
    if (!database)
        return;
    const HWND mainWindow = theAppF.GetMainWindow();
    DialogProgress progress;
    CalculationBatchHost host;
    host.database = database;
    host.modules = LoadedCalculationModules();
    host.progress = &progress;
    host.owner = mainWindow;
    RunCalculationBatch(host);
}

void RunCalculationBatch(CalculationBatchHost& host) {
    if (!host.database || !host.progress)
        return;
    sys::InDatabase& database = *host.database;
    const int startTick = static_cast<int>(GetTickCount());
    host.progress->Start(static_cast<int>(CalcMemberList.size()));

    std::vector<sys::PartitionEdge> edges;
    sys::PartitionTask* partitions = nullptr;
    if (sys::InBlockTable* floor = CurrentFloor(database)) {
        floor->PartitionEdges(edges);
        if (!edges.empty() && floor->Partitions().Paths().size() >= 2)
            partitions = &floor->Partitions();
    }
    const std::vector<sys::PartitionEdge>* sharedEdges = edges.empty() ? nullptr : &edges;

    sys::Transaction* transaction = database.BeginTransaction();
    CalcContext context;
    context.transaction = transaction;
    context.partitionEdges = sharedEdges;
    context.partitions = partitions;
    context.members = &CalcMemberList;

    std::vector<const CalculationModule*> called;
    for (const CalculationModule& module : host.modules) {
        if (!module.entryPoint)
            continue;
        called.push_back(&module);
        try {
            module.entryPoint(static_cast<int>(PluginMessage::CalculationBegin), &context);
        } catch (...) {
            ShowBatchError(host.owner, L"计算模块 " + module.name + L" 时出错！");
            break;
        }
    }

    for (std::size_t i = 0; i < CalcMemberList.size(); ++i) {
        const std::uint64_t id = CalcMemberList[i];
        if (id != 0) {
            // An id whose object is gone, or that names no member, is passed over like 0.
            sys::HandledObject* object = transaction->GetObject(id, true);
            if (object && object->IsKindOfName(kMemberClass)) {
                auto* member = static_cast<sys::ZrRebarOwner*>(object);
                try {
                    member->ComputeRebar(transaction, sharedEdges, partitions, startTick);
                } catch (...) {
                    std::wstring label;
                    try {
                        member->GetLabel(&label);
                    } catch (...) {
                        label.clear();
                    }
                    ShowBatchError(host.owner, L"计算构件 " + label + L" 时出错！\n程序集：" +
                                                   Widen(member->ClassName()));
                    break;
                }
            }
        }
        host.progress->Step(true);
    }

    // Every module that heard the beginning hears the end, even when one of them fails at
    // it: a module may hold state for the batch until code 11.
    for (const CalculationModule* module : called) {
        try {
            module->entryPoint(static_cast<int>(PluginMessage::CalculationEnd), &context);
        } catch (...) {
            ShowBatchError(host.owner, L"计算模块 " + module->name + L" 时出错！");
        }
    }

    try {
        transaction->Commit();
    } catch (...) {
        // A failed commit must not leave the transaction open for the next command.
        sys::InDatabase::InTransaction& open = database.CurrentTransaction();
        while (open.IsOpen()) {
            try {
                open.Abort();
            } catch (...) {
                break;
            }
        }
    }
    CalcMemberList.clear();
    host.progress->Finish();
}

std::vector<CalculationModule> LoadedCalculationModules() {
    std::vector<CalculationModule> out;
    // The module map is ordered by name, which is the order the modules hear the batch.
    for (const auto& [name, handle] : theAppF.modules) {
        CalculationModule module;
        module.name = Widen(name.c_str());
        module.entryPoint = FindEntryPoint(handle);
        out.push_back(std::move(module));
    }
    return out;
}
