#pragma once
// The rows of the printed rebar list, built from the members picked for printing: the print
// filter (families and sub-kinds), the members in print order, groups of identical members
// that count their pieces (件), bars shared by several members (haunch bars "&03C…") pooled
// in groups of their own, and the stirrup-only list. The print form owns one of these and
// rebuilds it when the filter, the partition or the stirrup-only option changes; the table,
// the pages and the exchange document read its rows.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/print/print_category.h"
#include "tolvek/sys/quick/vector_image2.h"

namespace sys {
class HandledObject;
class InDatabase;
class PartitionObj;
class RebarRow;
class ZrRebarBase;
class ZrRebarOwner;
} // namespace sys

namespace host::print {

enum class PrintRowKind : std::int32_t { Bar = 0, MemberHeader = 1, StoredRow = 2, Layout = 3, MergedStirrup = 4 };

struct PrintRow {
    std::int32_t height = 0; // px at 96 dpi, 0 = not measured; the shape length while stirrups are sorted
    PrintRowKind kind = PrintRowKind::Bar;
    std::int32_t pieceCount = 0; // the stirrup kind while stirrups are sorted
    std::int32_t barCount = 0;   // 0 = ask the bar
    std::wstring lengthText;
    std::wstring weightText;
    sys::ZrRebarBase* bar = nullptr;
    sys::ZrRebarOwner* member = nullptr;
    sys::RebarRow* storedRow = nullptr;
    // A layout row's drawing (排布图): a cache that LayoutDrawing fills from the member the
    // first time the row is shown, printed or written, so it may fill on a const row.
    mutable sys::VectorImage2 layout;
};

// The drawing of a layout row, asked of its member (with the category text of the row's bar,
// none when empty) while it is empty; other rows answer their empty drawing.
const sys::VectorImage2& LayoutDrawing(const PrintRow& row);

struct PrintGroupBar {
    sys::ZrRebarBase* bar = nullptr;
    sys::ZrRebarOwner* member = nullptr;
    std::int32_t total = 0; // 0 = ask the bar
};

struct PrintGroup {
    sys::ZrRebarOwner* member = nullptr;
    std::wstring label;
    std::wstring categoryText;
    std::int32_t pieceCount = 1;
    std::vector<PrintGroupBar> bars;
};

// Whether two lists of stored rows describe the same bars, row by row.
bool RebarRowListsEqual(sys::InDatabase& database, std::uint64_t member1, std::uint64_t member2,
                        const std::wstring& name);

class PrintRowSet {
public:
    // Rebuilds the filter and the print order from memberIds, then the rows. Throws "err"
    // without a database, as the form's handlers expect of an internal failure.
    void CollectMembers(sys::InDatabase* database);
    // Rebuilds the rows from the print order, the filter, the partition and the option.
    void BuildRows(sys::InDatabase* database);

    std::vector<std::uint64_t> memberIds;
    std::vector<std::uint64_t> sortedMemberIds;
    std::vector<PrintCategory> categories;
    std::vector<PrintRow> rows;
    const sys::PartitionObj* partition = nullptr;
    bool stirrupOnly = false;
    // Stored bar entities whose category text begins with "&" met by the last build; they
    // are left out and the form reports them (such bars are handed over as objects only).
    std::vector<std::uint64_t> skippedBars;
    // The groups of the last build, in the order of creation.
    std::vector<PrintGroup> groups;

private:
    // groups holds the groups in creation order; these find a label's groups without going
    // through all of them (the indices of groups, in creation order): by label and category
    // text without regard to case with the count and shape keys of the bars (a slab's group,
    // whose bars grow, by label and text alone), and for slabs by the exact label and the class
    // name.
    void ClearGroups();
    // Files the group under its like key (as Flush made it) and its slab key.
    void AddGroup(PrintGroup group, std::wstring likeKey);
    std::unordered_map<std::wstring, std::vector<std::size_t>> likeGroups_;
    std::unordered_map<std::wstring, std::vector<std::size_t>> slabGroups_;

    // What the rows read of one member, taken while the members are walked (its bars with
    // their texts and its label), so that the rows walk these in print order instead of
    // reaching into every member and bar again out of the order they lie in memory.
    struct ListedMember;
    // The members of ids that are alive (with checkedOnly, those of a checked family), in order.
    std::vector<ListedMember> ListMembers(sys::InDatabase& database, const std::vector<std::uint64_t>& ids,
                                          bool checkedOnly) const;
    // The rows of the members taken in the order given (indices of members).
    void BuildRowsOf(sys::InDatabase& database, const std::vector<ListedMember>& members,
                     const std::vector<std::size_t>& order);

    // Two shape records kept for a build's comparisons of bars.
    struct ShapeRecords;
    void Flush(sys::InDatabase& database, sys::ZrRebarOwner* member, const std::wstring& label,
               const std::wstring& text, std::vector<PrintGroupBar>& pending, ShapeRecords& records);
    void AddMergedStirrup(sys::ZrRebarBase* bar, sys::ZrRebarOwner* member, std::int32_t count);
};

} // namespace host::print
