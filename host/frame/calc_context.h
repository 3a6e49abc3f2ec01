// The record the host hands the plug-ins with the calculation codes 10 and 11, the host-wide
// list of members chosen for a calculation, and the command functions that choose them.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class PartitionTask;
class Transaction;
struct PartitionEdge;
} // namespace sys

// Member handles in calculation order.
using MemberIdList = std::vector<std::uint64_t>;

// The members chosen for the next calculation (or print, or statistics). Command functions
// fill it on the command thread; the UI thread reads it when their posted request arrives,
// so the list is never freed and nothing locks it. Empty at start-up.
extern MemberIdList CalcMemberList;

// Passed by address with codes 10 and 11; it lives on the host's stack for one batch, so a
// plug-in keeps no pointer into it after code 11. Four pointers in this order: the
// plug-ins read the fields by position.
struct CalcContext {
    // The batch's transaction; the host commits it after code 11.
    sys::Transaction* transaction = nullptr;
    // The current floor's merged partition boundaries; null when the floor has none.
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr;
    // The floor's partition polygons; only when it has at least two and edges exist.
    sys::PartitionTask* partitions = nullptr;
    // The members of this batch, in the order they are computed.
    MemberIdList* members = nullptr;
};
static_assert(sizeof(CalcContext) == 4 * sizeof(void*), "plug-ins read four pointers");

// Rank of a member family by the first character of its display name: members are
// computed in ascending rank (foundations before columns, walls, beams and slabs). A null
// name (no display name at all) ranks 0, an empty or unknown one 255.
int MemberFamilyRank(const wchar_t* displayName);

// Command functions (command thread): pick the members and post the batch to the main
// frame ("CMainFrame_Ivoke" 2 with lParam 0 for rebar, 1 for formwork).
void SelectComponentsToCalculate();
void SelectComponentsForFormwork();
