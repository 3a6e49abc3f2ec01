// sys::RebarRowMap: finding, adding and removing manual rows.
#include "tolvek/sys/rebarrows/rebar_row_map.h"

#include <algorithm>

#include "platform/kernel/codepage.h"

namespace sys {

namespace {

constexpr std::int64_t kNewRowLength = 1000;
constexpr float kNewRowSketchLength = 100.0f;

} // namespace

RebarRowTables* RebarRowMap::FindRowTables(std::uint64_t member) {
    auto it = members_.find(member);
    return it == members_.end() ? nullptr : &it->second;
}

// Scans in the order the tables were made, so the first match wins. The pointer returned is to the
// heap object, not to the slot in the vector, and so stays good when more tables are added.
RebarRowTable* RebarRowMap::FindRowTable(std::uint64_t member, const wchar_t* name) {
    RebarRowTables* tables = FindRowTables(member);
    if (!tables || !name) return nullptr;
    for (const std::unique_ptr<RebarRowTable>& table : *tables) {
        if (lstrcmpiW(table->name.c_str(), name) == 0) return table.get();
    }
    return nullptr;
}

RebarRow* RebarRowMap::AddRebarRow(std::uint64_t member, const wchar_t* name, GradeDiameter gradeDiameter,
                                   std::int32_t count, const RebarRow* after) {
    if (!name) throw "err";
    // operator[] makes an empty list for a new member, so the null check on name has to come
    // first: a refused call would otherwise leave the member with a list and FindRowTables would
    // no longer return null.
    RebarRowTables& tables = members_[member];
    RebarRowTable* table = FindRowTable(member, name);
    if (!table) {
        tables.push_back(std::make_unique<RebarRowTable>());
        table = tables.back().get();
        // Only a new table takes the caller's spelling; a later call that differs in case keeps
        // the first one.
        table->name = name;
    }

    auto row = std::make_unique<RebarRow>();
    row->gradeDiameter = gradeDiameter;
    row->count = count;
    row->shape.resize(2);
    row->shape[0].length = kNewRowLength;
    row->shape[1].x = kNewRowSketchLength;

    auto& rows = table->rows;
    // Front is the default, so rows added with a null `after` end up newest first: counts 1, 2, 3
    // are stored as 3, 2, 1.
    auto at = rows.begin();
    if (after) {
        auto found = std::find_if(rows.begin(), rows.end(),
                                  [after](const std::unique_ptr<RebarRow>& r) { return r.get() == after; });
        // When `after` is the last row this is end(), and the insert appends.
        if (found != rows.end()) at = found + 1;
    }
    // The table owns the row; the caller's pointer is good until the row is removed or the map is
    // cleared.
    return rows.insert(at, std::move(row))->get();
}

void RebarRowMap::RemoveRebarRow(std::uint64_t member, const wchar_t* name, const RebarRow* row) {
    if (!name || !FindRowTables(member)) throw "err";
    RebarRowTable* table = FindRowTable(member, name);
    if (!table) throw "err";
    auto& rows = table->rows;
    // Matches by address, so a different row with equal values is not found.
    auto found = std::find_if(rows.begin(), rows.end(),
                              [row](const std::unique_ptr<RebarRow>& r) { return r.get() == row; });
    if (found == rows.end()) throw "err";
    // Destroys the row, so the caller's pointer dangles from here on.
    rows.erase(found);
}

} // namespace sys
