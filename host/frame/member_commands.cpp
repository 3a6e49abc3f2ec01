#include "host/frame/member_commands.h"

#include <algorithm>
#include <regex>
#include <string>

#include "host/frame/main_frame.h"
#include "host/frame/rebar_member.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application_messages.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

std::vector<std::uint64_t> RebarViewMembers;

namespace {

constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kKey = 3;
constexpr std::int32_t kHiddenFlag = 2;

sys::DocumentA* MemberOpenDocument() { return theAppF.document; }

bool RebarListPaneVisible() {
    TableViewPane* pane = HostInvokeFrame ? HostInvokeFrame->GetRebarListPane() : nullptr;
    return pane && pane->GetSafeHwnd() && pane->IsVisible();
}

LRESULT SendToFrame(WPARAM code, LPARAM argument) {
    if (!HostInvokeFrame || !HostInvokeFrame->GetSafeHwnd()) return 0;
    return ::SendMessageW(HostInvokeFrame->GetSafeHwnd(), MainFrameIvokeMessage(), code, argument);
}

// The typed query as a search expression; a query that is no valid expression is looked
// for as plain text.
std::wregex QueryExpression(const std::wstring& query) {
    try {
        return std::wregex(query, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        std::wstring escaped;
        for (wchar_t c : query) {
            if (std::wstring(L"\\^$.|?*+()[]{}").find(c) != std::wstring::npos) escaped += L'\\';
            escaped += c;
        }
        return std::wregex(escaped, std::regex::ECMAScript);
    }
}

} // namespace

void ShowMemberRebar() {
    sys::DocumentA* document = MemberOpenDocument();
    sys::Editor* editor = document ? document->GetEditor() : nullptr;
    if (!editor) return;
    static const char* const filter[] = {"ZrRebarOwner", nullptr};
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"current(color=0xFF)", filter);
    if (picked.Status() != kPicked) editor->GetEntities(picked, L"选择对象", filter);
    if (picked.Status() != kPicked) return;
    if (!RebarListPaneVisible()) RebarViewMembers.clear();

    sys::Transaction* transaction = document->GetDatabase()->BeginTransaction();
    RebarMemberList records;
    std::vector<std::uint64_t> shown;
    for (std::uint64_t id : picked.Ids()) {
        if (std::find(RebarViewMembers.begin(), RebarViewMembers.end(), id) != RebarViewMembers.end()) continue;
        RebarViewMembers.push_back(id);
        sys::ZrRebarOwner* member = sys::AsRebarOwner(transaction->GetObject(id, false));
        if (!member) continue;
        auto record = std::make_unique<RebarMember>();
        record->owner = member;
        member->CollectRebar(record.get(), 0, nullptr);
        if (record->Empty()) continue;
        shown.push_back(id);
        for (std::uint64_t bar : record->ids)
            if (bar != shown.back()) shown.push_back(bar);
        records.push_back(std::move(record));
    }
    if (!records.empty()) SendToFrame(1, reinterpret_cast<LPARAM>(&records));
    transaction->Commit();
    if (records.empty()) return;
    document->SetDisplayMode(2);
    document->SetStandardView(5, false);
    document->ZoomToEntities(shown.data(), static_cast<int>(shown.size()), 0.0);
}

void HideMembers() {
    sys::DocumentA* document = MemberOpenDocument();
    sys::Editor* editor = document ? document->GetEditor() : nullptr;
    if (!editor || !document->GetInDatabase() || document->CurrentFloorId() == 0) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"current", nullptr);
    std::wstring query;
    if (picked.Status() != kPicked) {
        theAppF.ShowPrompt(L"?选择要隐藏的构件");
        for (;;) {
            std::wstring prompt = L"选择构件(可输入查询字符)";
            if (!query.empty()) prompt += L":" + query;
            editor->GetEntities(picked, prompt.c_str(), nullptr);
            if (picked.Status() == kTyped) {
                query = picked.TypedText();
            } else if (picked.Status() == kKey && (picked.Key() == VK_BACK || picked.Key() == VK_DELETE)) {
                query.clear();
            } else {
                break;
            }
        }
        if (picked.Status() != kPicked) return;
    }

    sys::Transaction* transaction = document->GetDatabase()->BeginTransaction();
    auto* floor = dynamic_cast<sys::InBlockTable*>(transaction->GetObject(document->CurrentFloorId(), false));
    if (floor) {
        const bool filtered = !query.empty();
        const std::wregex expression = filtered ? QueryExpression(query) : std::wregex();
        for (std::uint64_t id : picked.Ids()) {
            sys::HandledObject* object = transaction->GetObject(id, false);
            if (filtered && sys::IsRebarOwner(object) &&
                !std::regex_search(sys::OwnerLabel(object), expression))
                continue;
            floor->SetEntryFlags(id, kHiddenFlag, true);
        }
    }
    transaction->Commit();
}

void ShowAllMembers() {
    sys::DocumentA* document = MemberOpenDocument();
    if (!document || !document->GetInDatabase() || document->CurrentFloorId() == 0) return;
    sys::Transaction* transaction = document->GetDatabase()->BeginTransaction();
    // Entry handle 0: every entry whose entity exists, is not erased and is no bar.
    if (auto* floor = dynamic_cast<sys::InBlockTable*>(transaction->GetObject(document->CurrentFloorId(), false)))
        floor->SetEntryFlags(0, kHiddenFlag, false);
    transaction->Commit();
}

void RequestMoldPane() { SendToFrame(3, 0); }
