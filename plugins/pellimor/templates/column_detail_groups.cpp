#include "plugins/pellimor/templates/column_detail_groups.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/templates/column_detail_order.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {

namespace {

std::vector<DataBase_DaYang*> Entries(const DataListEx& list) {
    std::vector<DataBase_DaYang*> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.At(i));
    return out;
}

const std::wstring& Name(const DataBase_DaYang* entry) {
    static const std::wstring kNone;
    return entry->drawing != nullptr ? entry->drawing->name : kNone;
}

std::wstring CountedHeader(const std::wstring& head, std::size_t count) {
    return head + L" 共" + std::to_wstring(count) + L"个";
}

using SameRun = std::function<bool(const DataBase_DaYang*, const DataBase_DaYang*)>;

// Neighbours that belong together make one run.
std::vector<std::vector<DataBase_DaYang*>> Runs(const std::vector<DataBase_DaYang*>& sorted,
                                                const SameRun& same) {
    std::vector<std::vector<DataBase_DaYang*>> runs;
    for (DataBase_DaYang* entry : sorted) {
        if (runs.empty() || !same(runs.back().back(), entry)) runs.emplace_back();
        runs.back().push_back(entry);
    }
    return runs;
}

} // namespace

std::vector<DetailGroup> DetailsByOrder(const DataListEx& list) {
    std::vector<DetailGroup> groups;
    if (list.Count() == 0) return groups;
    groups.push_back({L"", Entries(list)});
    SortDetailsByName(groups.front().entries);
    return groups;
}

std::vector<DetailGroup> DetailGroupsByName(const DataListEx& list) {
    std::vector<DataBase_DaYang*> sorted = Entries(list);
    SortDetailsByName(sorted);
    std::vector<DetailGroup> groups;
    for (std::vector<DataBase_DaYang*>&run :
         Runs(sorted, [](const DataBase_DaYang*a, const DataBase_DaYang*b) { return Name(a) == Name(b); })) {
        std::stable_sort(run.begin(), run.end(), &CompareDetailElevations);
        groups.push_back({CountedHeader(Name(run.front()), run.size()), run});
    }
    return groups;
}

std::vector<DetailGroup> DetailGroupsByElevation(const DataListEx& list) {
    std::vector<DataBase_DaYang*> sorted = Entries(list);
    std::stable_sort(sorted.begin(), sorted.end(), &CompareDetailElevations);
    std::vector<DetailGroup> groups;
    const auto sameRange = [](const DataBase_DaYang* a, const DataBase_DaYang* b) {
        return !CompareDetailElevations(a, b) && !CompareDetailElevations(b, a);
    };
    for (std::vector<DataBase_DaYang*>& run : Runs(sorted, sameRange)) {
        SortDetailsByName(run);
        const ZhuDaYang* first = DrawingAs<const ZhuDaYang>(run.front());
        const std::wstring range = first != nullptr ? first->BottomText() + L"~" + first->TopText() : L"~";
        groups.push_back({CountedHeader(range, run.size()), run});
    }
    return groups;
}

int RemoveDuplicateDetails(DataListEx& list) {
    int removed = 0;
    for (int i = list.Count() - 1; i >= 0; --i) {
        const DataBase_DaYang* entry = list.At(i);
        if (entry->drawing != nullptr && entry->drawing->name.find(L"(重复)") != std::wstring::npos) {
            list.RemoveAt(i);
            ++removed;
        }
    }
    return removed;
}

} // namespace pellimor
