// The host-wide member list and the pickers that fill it on the command thread.
#include "host/frame/calc_context.h"

#include <algorithm>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

MemberIdList CalcMemberList;

int MemberFamilyRank(const wchar_t* displayName) {
    if (!displayName)
        return 0;
    switch (displayName[0]) {
    case L'承':
    case L'独':
    case L'筏':
    case L'基':
    case L'条':
    case L'自':
        return 1;
    case L'柱':
        return 2;
    case L'墙':
        return 3;
    case L'梁':
        return 4;
    case L'底':
        return 5;
    case L'盖':
        return 6;
    default:
        return 255;
    }
}

namespace {

enum class PickPurpose { kRebar, kFormwork };

// Members are picked from plug-in classes, which derive from their own copy of the
// library's member class: the filter and the kind test go by name.
constexpr const char* kMemberFilter[] = {"ZrRebarOwner", nullptr};

bool Keeps(PickPurpose purpose, const sys::ZrRebarOwner& member) {
    if (purpose == PickPurpose::kRebar)
        return !member.IsLocked();
    return (member.IsCalcExcluded() & 1) == 0;
}

void SelectComponents(PickPurpose purpose) {
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app ? app->GetDocument() : nullptr;
    if (!document)
        return;
    sys::Database* database = document->GetDatabase();
    sys::Editor* editor = document->GetEditor();
    if (!database || !editor)
        return;
    editor->SetStandardView(0);

    // "current" answers the selection made from the property pane's member tree without
    // asking, filtered to members; anything else (a click selection, none, a tree selection
    // without a member) needs the prompt.
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"current(color=0xFF)", kMemberFilter);
    if (picked.Status() != 1) {
        editor->GetEntities(picked, L"选择要计算的构件", kMemberFilter);
        if (picked.Status() != 1)
            return;
    }
    const std::vector<std::uint64_t> ids = picked.Ids();

    struct Chosen {
        std::uint64_t id;
        int rank;
    };
    std::vector<Chosen> chosen;
    for (std::uint64_t id : ids) {
        sys::HandledObject* object = database->GetObject(id);
        if (!object || !object->IsKindOfName("ZrRebarOwner"))
            continue;
        const auto& member = static_cast<const sys::ZrRebarOwner&>(*object);
        if (Keeps(purpose, member))
            chosen.push_back({id, MemberFamilyRank(member.DisplayName())});
    }
    if (chosen.empty())
        return;
    std::stable_sort(chosen.begin(), chosen.end(), [](const Chosen& a, const Chosen& b) { return a.rank < b.rank; });

    CalcMemberList.clear();
    for (const Chosen& c : chosen)
        CalcMemberList.push_back(c.id);
    PostMessageW(app->GetMainWindow(), RegisterWindowMessageW(L"CMainFrame_Ivoke"), 2,
                 purpose == PickPurpose::kRebar ? 0 : 1);
}

} // namespace

void SelectComponentsToCalculate() { SelectComponents(PickPurpose::kRebar); }

void SelectComponentsForFormwork() { SelectComponents(PickPurpose::kFormwork); }
