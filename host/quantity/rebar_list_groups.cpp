/*
 * Pools bars that share a category text into groups and orders the groups and their items. AddBar
 * parses the category, finds or makes the group and passes the bar to AddItem, which raises an
 * item's numbers when merging finds a like bar and appends an item otherwise. Sort belongs after
 * the adding: new groups and items are appended, so they stand last until it runs again.
 */
#include "host/quantity/rebar_list_groups.h"

#include <algorithm>

#include "host/quantity/bars_have_same_shape.h"
#include "host/quantity/list_bar_sketch.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}
bool IsLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

int SpecificationOrder(const sys::ZrRebarBase& a, const sys::ZrRebarBase& b) {
    sys::GradeDiameter sa, sb;
    a.GetGradeDiameter(&sa);
    b.GetGradeDiameter(&sb);
    if (sa.grade != sb.grade) return sa.grade < sb.grade ? -1 : 1;
    if (sa.diameter != sb.diameter) return sa.diameter < sb.diameter ? -1 : 1;
    return 0;
}

std::wstring MemberLabelOf(sys::Database* database, const sys::ZrRebarBase& bar) {
    if (!database) return std::wstring();
    return sys::OwnerLabel(database->GetObject(bar.OwnerId()));
}

} // namespace

// name must stay declared before nameKey: members are built in that order, and the key is made
// from name because groupName has been moved from by then.
RebarListGroup::RebarListGroup(std::wstring groupName, char groupLetter, std::int32_t groupNumber)
    : name(std::move(groupName)), letter(groupLetter), number(groupNumber), nameKey(name.c_str(), nullptr) {}

void RebarListGroup::AddItem(const std::wstring& label, sys::ZrRebarBase* bar, const sys::PartitionObj* partition,
                             bool merge) {
    if (!bar) return;
    std::uint16_t multiplier = 1;
    const int n = bar->GetCountIn(&multiplier, partition);
    const int m = multiplier == 0 ? 1 : multiplier;
    const bool ranged = merge && BarHasRange(*bar);
    if (merge) {
        for (RebarListItem& item : items) {
            // Items merge only within one member label and one ranged state. The item keeps its
            // first bar and that bar's cut length; only its numbers grow.
            if (item.memberLabel != label || item.ranged != ranged || !item.bar) continue;
            if (!BarsHaveSameShape(*item.bar, *bar, partition, ranged)) continue;
            // With 4 bars and a multiplier of 3, a plain item grows by 12, while a ranged one
            // keeps its count and adds 3 to memberMultiplier.
            if (ranged)
                item.memberMultiplier += m;
            else
                item.count += n * m;
            return;
        }
    }
    RebarListItem item;
    item.bar = bar;
    item.count = ranged ? n : n * m;
    item.memberMultiplier = ranged ? m : 1;
    item.ranged = ranged;
    // Groups of letter 'B' sort by label, so no length is measured for them.
    item.cutLength = letter == 'B' ? 0 : BarCutLength(*bar, partition);
    item.memberLabel = label;
    items.push_back(std::move(item));
}

bool RebarListGroups::AddBar(const wchar_t* category, const std::wstring& memberLabel, sys::ZrRebarBase* bar,
                             const sys::PartitionObj* partition, bool merge) {
    // The tests run left to right and stop at the first misfit, the terminator included, so a
    // short text is not read past its end. "&07Axyz" gives number 7, letter 'A' and name "xyz";
    // the name may be empty.
    if (!category || category[0] != L'&' || !IsDigit(category[1]) || !IsDigit(category[2]) ||
        !IsLetter(category[3]))
        return false;
    const std::int32_t number = (category[1] - L'0') * 10 + (category[2] - L'0');
    const char letter = static_cast<char>(category[3] & 0xFF);
    const std::wstring name = category + 4;
    for (RebarListGroup& group : groups_) {
        if (group.letter == letter && group.number == number && group.name == name) {
            group.AddItem(memberLabel, bar, partition, merge);
            return true;
        }
    }
    groups_.emplace_back(name, letter, number);
    groups_.back().AddItem(memberLabel, bar, partition, false);
    return true;
}

void RebarListGroups::Sort(sys::Database* database) {
    // Letters compare by code, so 'a' comes after 'Z'. Only the capitals 'A', 'B' and 'C' have an
    // item order below; items of other groups keep the order of adding.
    std::stable_sort(groups_.begin(), groups_.end(), [](const RebarListGroup& a, const RebarListGroup& b) {
        const auto la = static_cast<unsigned char>(a.letter), lb = static_cast<unsigned char>(b.letter);
        if (la != lb) return la < lb;
        if (a.number != b.number) return a.number < b.number;
        return a.nameKey.Less(b.nameKey);
    });
    for (RebarListGroup& group : groups_) {
        auto& items = group.items;
        switch (group.letter) {
        case 'A':
            std::stable_sort(items.begin(), items.end(), [](const RebarListItem& a, const RebarListItem& b) {
                return a.cutLength > b.cutLength;
            });
            break;
        case 'B': {
            // The labels are read again from the members, once per item.
            std::vector<std::pair<sys::NaturalKey, RebarListItem>> keyed;
            keyed.reserve(items.size());
            // Each label is read before its item is moved away, and the key travels with the item
            // so that comparing needs no database.
            for (RebarListItem& item : items) {
                const std::wstring label = item.bar ? MemberLabelOf(database, *item.bar) : std::wstring();
                keyed.emplace_back(sys::NaturalKey(label.c_str(), nullptr), std::move(item));
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first.Less(b.first); });
            items.clear();
            for (auto& entry : keyed)
                items.push_back(std::move(entry.second));
            break;
        }
        case 'C':
            std::stable_sort(items.begin(), items.end(), [](const RebarListItem& a, const RebarListItem& b) {
                // Items without a bar go last, and two of them compare equal, as the sort's strict
                // ordering requires.
                if (!a.bar || !b.bar) return a.bar != nullptr && b.bar == nullptr;
                const int ka = a.bar->Kind(), kb = b.bar->Kind();
                if (ka != kb) return ka < kb;
                const int spec = SpecificationOrder(*a.bar, *b.bar);
                if (spec != 0) return spec < 0;
                return a.cutLength > b.cutLength;
            });
            break;
        default:
            break;
        }
    }
}
