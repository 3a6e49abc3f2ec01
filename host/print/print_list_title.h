#pragma once
// The rebar list's title: the building, the printed categories, "料表" and the partition.

#include <string>
#include <vector>

#include "host/print/print_category.h"

namespace sys {
class PartitionTask;
}

namespace host::print {

// "<building><category>、<category>…料表(<partition>)": a 柱 category with only its "上接"
// or only its "插筋" sub-kind checked says which; the partition part is there only while one
// partition of the list is current, its name or "<n>分区" when it has none.
std::wstring RebarListTitle(const std::wstring& building, const std::vector<PrintCategory>& categories,
                            const sys::PartitionTask* partitions);

} // namespace host::print
