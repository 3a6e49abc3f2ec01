// SortByNaturalName: the module's lists of named things (placed footings and pile caps,
// beam notations) ordered as a reader counts, "KL2" before "KL10"; things of equal names
// keep the order they had.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "tolvek/ui/text/natural_key.h"

namespace korvath {

// nameOf(const Entry&) answers the entry's name (a std::wstring).
template <class Entry, class NameOf> void SortByNaturalName(std::vector<Entry>& entries, NameOf nameOf) {
    std::vector<sys::NaturalKey> keys;
    keys.reserve(entries.size());
    for (Entry& entry : entries)
        keys.emplace_back(nameOf(entry).c_str(), &entry);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const sys::NaturalKey& key : keys)
        sorted.push_back(std::move(*static_cast<Entry*>(key.Item())));
    entries = std::move(sorted);
}

} // namespace korvath
