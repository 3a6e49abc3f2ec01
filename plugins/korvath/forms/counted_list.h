// CountInList: the footing and pile-cap side panels list each distinct placed record once,
// with how many members of the floor carry it. A record is offered to the entries in their
// order; the first that matches counts it once more, and no later entry sees it.
#pragma once

#include <vector>

namespace korvath {

// The entry that counted the record, or null when none matched (the caller then adds one).
template <class Entry, class Record>
Entry* CountInList(std::vector<Entry>& entries, const Record& record, bool (Entry::*matches)(const Record&)) {
    for (Entry& entry : entries)
        if ((entry.*matches)(record)) return &entry;
    return nullptr;
}

} // namespace korvath
