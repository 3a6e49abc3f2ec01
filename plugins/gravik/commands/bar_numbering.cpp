#include "plugins/gravik/commands/bar_numbering.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/gravik/bars/bar_group_numbering.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/number_pattern.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {

namespace {

constexpr int kPatternCapacity = 60;
const char* const kAllGroups[] = {"ZDJSteel", "ZMJSteel", "ZGJSteel", "ZFBJSteel", "ZJQJSteel", nullptr};
const char* const kTopBarGroups[] = {"ZGJSteel", nullptr};

std::wstring PanelPattern() {
    BanForm_DiJin* panel = SlabRebarDialog();
    if (panel == nullptr) return L"1+?#";
    wchar_t buffer[kPatternCapacity] = {};
    panel->NumberBox().GetText(buffer, kPatternCapacity);
    buffer[kPatternCapacity - 1] = 0;
    return buffer;
}

void ShowPattern(const std::wstring& text) {
    if (BanForm_DiJin* panel = SlabRebarDialog()) panel->NumberBox().SetText(text.c_str());
}

// 1 bottom bars, 2 top and support top bars, 3 distribution, 4 temperature, 5 strengthening
// bars and hidden beams.
int ListOf(int kind) {
    switch (kind) {
    case 1: return 0;
    case 2:
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 4;
    }
}

int RoundingOf(int list) {
    const SlabProjectSettings& s = ModuleSlabProjectSettings();
    switch (list) {
    case 0: return s.BottomBarRounding;
    case 1: return s.SupportTopBarRounding;
    case 2: return s.DistributionBarRounding;
    case 3: return s.TemperatureBarRounding;
    default: return 10;
    }
}

} // namespace

void NumberBarGroups() {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        const std::wstring text = PanelPattern();
        NumberPattern parts;
        const int s = ParseNumberPattern(text, parts);
        if (s < 0) return;
        const bool bySlab = ModuleSlabProjectSettings().NumberBySlab;
        if (sys::Application* app = Host()) app->ShowPrompt(bySlab ? L"?选取要编号的盖筋" : L"?选取要编号的钢筋");
        const std::wstring prompt = (bySlab ? L"选取盖筋: " : L"选取钢筋: ") + text;
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, prompt.c_str(), bySlab ? kTopBarGroups : kAllGroups);
        if (picked.Status() != 1) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        const bool clear = text == L"0";
        std::vector<ZSteel*> lists[5];
        for (const std::uint64_t id : picked.Ids()) {
            sys::HandledObject* copy = transaction->GetObject(id, true);
            if (copy == nullptr || copy->IsErased()) continue;
            bool isGroup = false;
            for (const char* const* c = kAllGroups; *c != nullptr; ++c) isGroup = isGroup || copy->IsKindOfName(*c);
            if (!isGroup) continue;
            auto* group = static_cast<ZSteel*>(copy);
            lists[s != 0 && !clear ? ListOf(group->kind) : 0].push_back(group);
        }
        if (clear || s == 0) {
            for (ZSteel* g : lists[0]) g->number = clear ? std::wstring() : text;
        } else {
            int k = 0;
            if (parts.marks == L"+") {
                for (const auto& list : lists) {
                    for (std::size_t j = 0; j < list.size(); ++j)
                        list[j]->number = parts.prefix + std::to_wstring(static_cast<long long>(s) + k + static_cast<long long>(j)) + parts.suffix;
                    k += static_cast<int>(list.size());
                }
            } else if (parts.marks == L"++") {
                for (const auto& list : lists)
                    for (ZSteel* g : list) g->number = parts.prefix + std::to_wstring(s) + parts.suffix;
                k = 1;
            } else if (parts.marks == L"+?") {
                for (int l = 0; l < 5; ++l) {
                    std::vector<ZSteel*>& list = lists[l];
                    if (list.empty()) continue;
                    const int step = RoundingOf(l);
                    std::stable_sort(list.begin(), list.end(),
                                     [step](const ZSteel* a, const ZSteel* b) { return SortsBefore(*a, *b, step); });
                    AssignNumbers(list, parts.prefix, parts.suffix, s, &k, step);
                }
            } else {
                k = 1;
            }
            ShowPattern(parts.prefix + std::to_wstring(static_cast<long long>(s) + k) + parts.marks + parts.suffix);
        }
        transaction->Commit();
    }
}

} // namespace gravik
