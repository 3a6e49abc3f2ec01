/*
 * Builds the list's title in one pass over the categories: each checked one is appended after the
 * building name, then the fixed word and, if one is current, the partition.
 */
#include "host/print/print_list_title.h"

#include "tolvek/sys/partition/partition_task.h"

namespace host::print {
namespace {

// The checked state of the sub-kind of exactly that name; absent reads as unchecked.
bool SubKindChecked(const PrintCategory& category, const wchar_t* name) {
    for (const PrintSubKind& kind : category.subKinds)
        if (kind.name == name) return kind.checked;
    return false;
}

} // namespace

std::wstring RebarListTitle(const std::wstring& building, const std::vector<PrintCategory>& categories,
                            const sys::PartitionTask* partitions) {
    std::wstring title = building;
    bool first = true;
    for (const PrintCategory& category : categories) {
        if (!category.checked) continue;
        if (!first) title += L'、';
        first = false;
        title += category.name;
        if (category.name.rfind(L"柱", 0) == 0) {
            // With both sub-kinds checked, or neither, nothing is added, since the category name
            // alone then describes the print.
            const bool upper = SubKindChecked(category, L"上接"), dowel = SubKindChecked(category, L"插筋");
            if (upper && !dowel) title += L"(上接)";
            if (dowel && !upper) title += L"(插筋)";
        }
    }
    title += L"料表";
    const int n = partitions ? partitions->Selected() : 0;
    // Selected() counts from 1, so 0 means no current partition and n reads entry n - 1; an
    // unnamed second partition gives "(2分区)".
    if (partitions && n > 0 && n <= static_cast<int>(partitions->Paths().size())) {
        const std::wstring& name = partitions->Paths()[static_cast<std::size_t>(n - 1)].name;
        title += L'(';
        title += name.empty() ? std::to_wstring(n) + L"分区" : name;
        title += L')';
    }
    return title;
}

} // namespace host::print
