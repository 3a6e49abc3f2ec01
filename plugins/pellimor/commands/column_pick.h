// pellimor::PickColumns: the prompt the column commands open with: the open document's editor
// asks for columns (the host's filter "CZhuGouJian"). The commands differ only in what they
// do after a cancel, so the answer says whether the editor was there and what was picked.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class Database;
class Editor;
class Transaction;
} // namespace sys

namespace pellimor {

struct ColumnPick {
    sys::Editor* editor = nullptr;     // null: no document or no database, nothing was asked
    sys::Database* database = nullptr;
    std::vector<std::uint64_t> ids;    // empty after a cancel

    bool Asked() const { return editor != nullptr; }
};

ColumnPick PickColumns(const wchar_t* prompt = L"选择柱");

// Asks for columns and runs `each` on every one picked, all in one transaction committed at the
// end; nothing without an editor or when no transaction opens.
void EachPickedColumnInOneTransaction(void (*each)(sys::Transaction& transaction, std::uint64_t id));

} // namespace pellimor
