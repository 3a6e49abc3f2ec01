// The member page of the property pane: the current floor's members by kind (category) and
// label (group). Every unnamed member gets a group of its own; named members that share a
// label share a group.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sys {
class ZrRebarOwner;
} // namespace sys

struct MemberGroup {
    std::vector<std::uint64_t> handles;
    std::wstring label;
    int index = 0;             // position in its category after sorting, from 0
    std::uint8_t selected = 0; // highlighted in the tree
};

struct MemberCategory {
    std::vector<std::unique_ptr<MemberGroup>> groups;
    std::wstring name;
    int unnamedCounter = 1; // numbers the next "未命名" group
    int order = 255;
};

using MemberCategories = std::vector<std::unique_ptr<MemberCategory>>;

// The category a member is listed under: its display name ("其它" when it has none); slabs'
// bars are told apart by their class.
std::wstring MemberCategoryName(const sys::ZrRebarOwner& member);
// Columns, walls and beams first, then the slabs' bar kinds, then everything else.
int MemberCategoryOrder(const std::wstring& name);
// Files the member's handle under its category and label (an empty label becomes
// "未命名<n>", a group of its own).
void AddMember(MemberCategories& categories, const std::wstring& category, const std::wstring& label,
               std::uint64_t handle);
// Categories by order code, groups by the natural order of their labels (KL2 before KL10),
// both stable; each group learns its index.
void SortMemberTree(MemberCategories& categories);
// The group's text in the tree: the label, with the member count from two members on.
std::wstring MemberGroupText(const MemberGroup& group);
