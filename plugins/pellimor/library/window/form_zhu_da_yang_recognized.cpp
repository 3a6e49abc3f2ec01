// Form_ZhuDaYang: recognised details entering the chosen building's list.
#include <memory>
#include <vector>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/library/placement_lookup.h"
#include "plugins/pellimor/library/recognized_details_merge.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// The plan only knows three answers, so a result that is neither Yes nor No falls to the default
// and counts as Cancel.
DuplicateAnswer Ask(const std::wstring& message) {
    switch (Form_DaYang::Messages()(nullptr, message.c_str(), L"警告", MB_YESNOCANCEL)) {
    case IDYES: return DuplicateAnswer::kYes;
    case IDNO: return DuplicateAnswer::kNo;
    default: return DuplicateAnswer::kCancel;
    }
}

// The high and low first stubs of the bars, around the detail's outline.
void AssignStubLevels(ZhuDaYang& detail) {
    // Without an outline there is nothing to order the dots around, and the detail is left as it
    // is.
    const BianKuang_Base* outline = detail.FirstOutline();
    if (outline == nullptr) return;
    std::vector<DianJin_Base*> dots;
    detail.GetBarDots(dots);
    OrderBarDotsAroundOutline(*outline, dots);
}

} // namespace

void Form_ZhuDaYang::AddRecognizedDetails(std::vector<std::unique_ptr<ZhuDaYang>>& details) {
    DataListEx& list = BuildingList();
    const int startingCount = list.Count();
    std::vector<std::wstring> keys;
    // An entry that is no ZhuDaYang still gets an empty key, so that a key's index is also its
    // list index.
    for (int i = 0; i < list.Count(); ++i) {
        const auto* d = dynamic_cast<const ZhuDaYang*>(list.At(i)->drawing.get());
        keys.push_back(d != nullptr ? DetailListText(*d) : std::wstring());
    }
    std::vector<RecognizedDetail> recognized(details.size());
    // Holds pointers into recognized, which therefore gets its full size up front and is not
    // resized. A null detail keeps a null slot, so details, offered and steps share one index.
    std::vector<const RecognizedDetail*> offered(details.size(), nullptr);
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (details[i] == nullptr) continue;
        recognized[i] = {details[i]->name, DetailRange(*details[i])};
        offered[i] = &recognized[i];
    }
    const std::vector<RecognizedDetailStep> steps = PlanRecognizedDetails(keys, offered, &Ask);
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (details[i] == nullptr) continue;
        const RecognizedDetailStep& step = steps[i];
        if (step.action == RecognizedDetailStep::kDrop || step.action == RecognizedDetailStep::kSkip) {
            details[i].reset();
            continue;
        }
        ZhuDaYang& d = *details[i];
        AssignStubLevels(d);
        d.PlaceByOutline();
        // The index is applied to the list as it stands now, after the removals and additions of
        // earlier steps.
        if (step.action == RecognizedDetailStep::kReplace && step.replaced < static_cast<std::size_t>(list.Count())) {
            // The list must lose the entry whatever the tree shows, or it no longer matches the plan.
            const int at = static_cast<int>(step.replaced);
            if (HTREEITEM item = FindTreeItem(list.At(at)))
                RemoveEntryItem(item);
            else
                list.RemoveAt(at);
        }
        d.name = step.name;
        auto entry = std::make_unique<DataBase_DaYang>(std::move(details[i]));
        // AddEntry receives the released pointer. Selection is asked for in the last slot only,
        // not once per detail.
        AddEntry(entry.release(), true, i + 1 == details.size());
    }
    // Tests the count taken before the loop, because the additions have changed the list by now.
    if (startingCount == 0) SortByOrder();
}

} // namespace pellimor
