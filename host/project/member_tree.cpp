/*
 * Builds a two-level list of members, categories holding groups of handles. A caller files each
 * handle with AddMember and calls SortMemberTree once all are in, because only sorting hands out
 * the group indexes; a group added later sits at the end with index 0. Categories and groups are
 * held by unique_ptr, so their addresses survive both vector growth and sorting.
 */
#include "host/project/member_tree.h"

#include <algorithm>
#include <cstring>

#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/natural_key.h"

std::wstring MemberCategoryName(const sys::ZrRebarOwner& member) {
    const wchar_t* shown = member.DisplayName();
    std::wstring name = shown && *shown ? shown : L"其它";
    if (name != L"板") return name;
    const sys::ClassDescriptor* desc = member.GetClassDesc();
    // A missing descriptor or class name becomes an empty string, which strcmp can take and which
    // matches none of the four classes, so the member stays under 板.
    const char* cls = desc && desc->name ? desc->name : "";
    if (std::strcmp(cls, "ZDJSteel") == 0) return L"板底筋";
    if (std::strcmp(cls, "ZGJSteel") == 0) return L"板盖筋";
    if (std::strcmp(cls, "ZFBJSteel") == 0) return L"板分步筋";
    if (std::strcmp(cls, "ZJQJSteel") == 0) return L"板加强筋";
    return name;
}

int MemberCategoryOrder(const std::wstring& name) {
    struct Order {
        const wchar_t* name;
        int code;
    };
    // Only the relative size of the codes matters: 柱 (1) comes before 板底筋 (20), and a name outside
    // the table gets 255 and lands after 板 (24).
    static constexpr Order kOrders[] = {{L"柱", 1},        {L"墙", 2},      {L"梁", 3},
                                        {L"板底筋", 20},   {L"板盖筋", 21}, {L"板分步筋", 22},
                                        {L"板加强筋", 23}, {L"板", 24}};
    for (const Order& o : kOrders)
        if (name == o.name) return o.code;
    return 255;
}

void AddMember(MemberCategories& categories, const std::wstring& category, const std::wstring& label,
               std::uint64_t handle) {
    auto found = std::find_if(categories.begin(), categories.end(),
                              [&](const std::unique_ptr<MemberCategory>& c) { return c->name == category; });
    MemberCategory* target = nullptr;
    if (found != categories.end()) {
        target = found->get();
    } else {
        auto made = std::make_unique<MemberCategory>();
        made->name = category;
        made->order = MemberCategoryOrder(category);
        target = made.get();
        categories.push_back(std::move(made));
    }
    std::wstring key = label;
    // The counter belongs to the category: two unlabelled members of 梁 become 未命名1 and 未命名2, while
    // those of 柱 start again at 1.
    if (key.empty()) key = L"未命名" + std::to_wstring(target->unnamedCounter++);
    auto group = std::find_if(target->groups.begin(), target->groups.end(),
                              [&](const std::unique_ptr<MemberGroup>& g) { return g->label == key; });
    if (group == target->groups.end()) {
        auto made = std::make_unique<MemberGroup>();
        made->label = key;
        target->groups.push_back(std::move(made));
        // push_back may have moved the vector's storage, so the iterator is taken anew before the
        // handle is added through it.
        group = std::prev(target->groups.end());
    }
    (*group)->handles.push_back(handle);
}

void SortMemberTree(MemberCategories& categories) {
    std::stable_sort(categories.begin(), categories.end(),
                     [](const std::unique_ptr<MemberCategory>& a, const std::unique_ptr<MemberCategory>& b) {
                         return a->order < b->order;
                     });
    for (auto& category : categories) {
        std::vector<sys::NaturalKey> keys;
        keys.reserve(category->groups.size());
        // The key carries the group's address, which stays the same while the owning pointers are
        // moved below.
        for (auto& group : category->groups)
            keys.emplace_back(group->label.c_str(), group.get());
        std::stable_sort(keys.begin(), keys.end(),
                         [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
        std::vector<std::unique_ptr<MemberGroup>> sorted;
        sorted.reserve(keys.size());
        for (const sys::NaturalKey& key : keys) {
            auto it =
                std::find_if(category->groups.begin(), category->groups.end(),
                             [&](const std::unique_ptr<MemberGroup>& g) { return g.get() == key.Item(); });
            // The move leaves null in the old slot, which no later key can match, so each group is
            // taken exactly once.
            sorted.push_back(std::move(*it));
        }
        category->groups = std::move(sorted);
        for (std::size_t i = 0; i < category->groups.size(); ++i)
            category->groups[i]->index = static_cast<int>(i);
    }
}

std::wstring MemberGroupText(const MemberGroup& group) {
    // One handle under KL1 gives "KL1", three give "KL1 (3个)".
    if (group.handles.size() < 2) return group.label;
    return group.label + L" (" + std::to_wstring(group.handles.size()) + L"个)";
}
