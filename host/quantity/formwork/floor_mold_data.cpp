/*
 * Keeps formula texts per member in a map of short lists, each searched linearly by partition.
 * Both setters go through EntryOf, which creates what is missing, while the Find methods and
 * ClearMember never add a member.
 */
#include "host/quantity/formwork/floor_mold_data.h"

void FloorMoldData::ClearMember(std::uint64_t member) {
    if (EntryList* list = Find(member)) list->clear();
}

// The returned reference is for immediate use, since a later append to the same list may move its
// entries.
MoldEntry& FloorMoldData::EntryOf(std::uint64_t member, int partition) {
    EntryList& list = members[member];
    for (MoldEntry& entry : list)
        if (entry.partition == partition) return entry;
    // Setting only an area formula for a new partition 2 leaves {2, text, ""}.
    list.push_back(MoldEntry{partition, {}, {}});
    return list.back();
}

void FloorMoldData::SetAreaFormula(std::uint64_t member, int partition, const std::wstring& text) {
    EntryOf(member, partition).areaFormula = text;
}

void FloorMoldData::SetVolumeFormula(std::uint64_t member, int partition, const std::wstring& text) {
    EntryOf(member, partition).volumeFormula = text;
}

FloorMoldData::EntryList* FloorMoldData::Find(std::uint64_t member) {
    const auto found = members.find(member);
    return found == members.end() ? nullptr : &found->second;
}

const FloorMoldData::EntryList* FloorMoldData::Find(std::uint64_t member) const {
    const auto found = members.find(member);
    return found == members.end() ? nullptr : &found->second;
}

MoldEntry* FloorMoldData::FindEntry(std::uint64_t member, int partition) {
    EntryList* list = Find(member);
    if (!list) return nullptr;
    for (MoldEntry& entry : *list)
        if (entry.partition == partition) return &entry;
    return nullptr;
}
