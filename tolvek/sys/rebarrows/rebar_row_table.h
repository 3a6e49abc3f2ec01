// sys::RebarRowTable: the manual rows of one group of a member's rebar list ("*" for rows
// outside any group), with its stored record (format at the top of rebar_row_table.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/rebarrows/rebar_row.h"

namespace sys {

class MemoryStream;

class RebarRowTable {
public:
    // The table owns its rows; their addresses stay fixed while they are in the table.
    std::vector<std::unique_ptr<RebarRow>> rows;
    std::wstring name;

    // Writes the record (the rows' joint-point bits may be cleared, see RebarRow::Write).
    void Write(MemoryStream& stream);
    // Replaces the rows with those of the record; throws "err" when the data runs out or is
    // malformed, keeping the rows read before the failure.
    void Read(MemoryStream& stream);
    // Deletes every row.
    void Clear() { rows.clear(); }
};

} // namespace sys
