// RebarListGroups: the shared bar groups of a rebar list. A bar whose category text has the
// form '&', two decimal digits (the group number), a letter (the group letter) and an
// optional name is not listed under its member but pooled with the like bars of other
// members; a list offers its bars one by one, sorts, then shows each group as a header and
// its items. The pane and the printed list build one collection per list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/text/natural_key.h"

namespace sys {
class Database;
class PartitionObj;
class ZrRebarBase;
} // namespace sys

// One bar of a group, or several like bars merged into it.
struct RebarListItem {
    sys::ZrRebarBase* bar = nullptr;   // owned by the database or by its member
    std::int32_t count = 0;            // bars this item stands for
    std::int32_t memberMultiplier = 1; // like members merged into a ranged item
    bool ranged = false;               // the shape carries a length range (merging only)
    std::uint32_t cutLength = 0;       // mm, measured once; 0 in groups of letter 'B'
    std::wstring memberLabel;
};

class RebarListGroup {
public:
    RebarListGroup(std::wstring groupName, char groupLetter, std::int32_t groupNumber);

    // Adds the bar; with merge, a like bar of the same member label adds to an item instead.
    // A list of one partition counts and measures the bar in that partition (null: whole).
    void AddItem(const std::wstring& label, sys::ZrRebarBase* bar, const sys::PartitionObj* partition, bool merge);

    std::vector<RebarListItem> items;
    std::wstring name;
    char letter = 0;
    std::int32_t number = 0;
    sys::NaturalKey nameKey;
};

class RebarListGroups {
public:
    // False, and nothing changes, when the category names no group (null, not '&', the
    // second or third character not a decimal digit, the fourth not a letter); else the bar
    // joins the group of the same letter, number and name (exact case), made when missing.
    bool AddBar(const wchar_t* category, const std::wstring& memberLabel, sys::ZrRebarBase* bar,
                const sys::PartitionObj* partition, bool merge);
    // Groups by letter, number, then the natural order of their names; the items of each
    // group as its letter says: 'A' longest first, 'B' by their members' labels (read from
    // the database; none: every label unknown), 'C' by kind, specification, longest first.
    void Sort(sys::Database* database);

    std::vector<RebarListGroup>& Groups() { return groups_; }
    const std::vector<RebarListGroup>& Groups() const { return groups_; }
    bool Empty() const { return groups_.empty(); }

private:
    std::vector<RebarListGroup> groups_;
};
