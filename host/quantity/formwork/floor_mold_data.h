// FloorMoldData: one floor's formwork area and concrete volume formulas, member by member and
// partition by partition. No quantity is kept: readers evaluate the texts when they need a
// number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/quantity/formwork/mold_calculation_record.h"

// One formula pair of a member in one partition.
struct MoldEntry {
    // 0 the member as a whole; k >= 1 the k-th path (1-based) of the floor's partitions.
    int partition = 0;
    std::wstring areaFormula;   // "模板量计算式", square metres
    std::wstring volumeFormula; // cubic metres
};

class FloorMoldData {
public:
    using EntryList = std::vector<MoldEntry>;

    FloorMoldData() = default;
    explicit FloorMoldData(std::uint64_t floor) : floorId(floor) {}

    // Ascending member id; at most one entry per partition as long as the setters fill it.
    std::map<std::uint64_t, EntryList> members;
    std::uint64_t floorId = 0;
    // Set by editors of the texts, cleared by a successful write of the floor's file.
    bool modified = false;
    // What the floor's last calculation measured, kept in the file after the member records.
    MoldCalculationRecord calculation;

    void Clear() { members.clear(); }
    // Empties the member's list; the member stays in the map.
    void ClearMember(std::uint64_t member);
    // Gives the entry of that partition the text, appending {partition, text, ""} (or the
    // member with it) when there is none. The modified flag is the caller's.
    void SetAreaFormula(std::uint64_t member, int partition, const std::wstring& text);
    void SetVolumeFormula(std::uint64_t member, int partition, const std::wstring& text);
    // The member's list, or null when the member is not in the map.
    EntryList* Find(std::uint64_t member);
    const EntryList* Find(std::uint64_t member) const;
    // The member's entry of that partition, or null.
    MoldEntry* FindEntry(std::uint64_t member, int partition);

private:
    MoldEntry& EntryOf(std::uint64_t member, int partition);
};
