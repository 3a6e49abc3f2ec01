// sys::RebarRowMap: the database's manual rebar rows, as named row tables per member
// handle, in ascending order of the handle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_table.h"

namespace sys {

// A member's tables, owned, in the order they were made.
using RebarRowTables = std::vector<std::unique_ptr<RebarRowTable>>;

class RebarRowMap {
public:
    // The member's tables, or null when it has none.
    RebarRowTables* FindRowTables(std::uint64_t member);
    // The member's first table whose name equals name without regard to case; null when
    // there is none or name is null.
    RebarRowTable* FindRowTable(std::uint64_t member, const wchar_t* name);
    // A new row (grade and diameter and count as given, no name, a straight bar drawn 100
    // long with the length 1000) in the member's table of that name, which is made when
    // missing; right after `after` when it is in the table, else at the front. Throws
    // "err" for a null name.
    RebarRow* AddRebarRow(std::uint64_t member, const wchar_t* name, GradeDiameter gradeDiameter,
                          std::int32_t count, const RebarRow* after);
    // Takes the row out of the member's table of that name and deletes it; an emptied
    // table stays. Throws "err" for a null name, a member without tables, no such table
    // or a row that is not in it.
    void RemoveRebarRow(std::uint64_t member, const wchar_t* name, const RebarRow* row);
    // Deletes every row, table and member list.
    void ClearRebarRows() {
        members_.clear();
        unheld_.clear();
    }

    // The members of the list file whose objects the model did not hold when the project
    // opened (a member whose record did not read, a list brought from another project): their
    // rows are not this project's to drop, and every save writes them back as they were.
    std::set<std::uint64_t>& UnheldMembers() { return unheld_; }
    const std::set<std::uint64_t>& UnheldMembers() const { return unheld_; }

    // Every member's tables, in ascending order of the member handle.
    std::map<std::uint64_t, RebarRowTables>& Members() { return members_; }
    const std::map<std::uint64_t, RebarRowTables>& Members() const { return members_; }

private:
    std::map<std::uint64_t, RebarRowTables> members_;
    std::set<std::uint64_t> unheld_;
};

} // namespace sys
