/*
 * Answers the grid's questions about the joint counts straight from rows and title, keeping no
 * text of its own. Grid row 0 is the title, row 1 the headings, and joint i stands in row i + 2.
 */
#include "host/quantity/query_form_join_table.h"

#include <algorithm>
#include <cwchar>

namespace {

// Writes at most capacity - 1 characters of text, terminated; answers the length.
int Put(wchar_t* buffer, const std::wstring& text, std::size_t capacity) {
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::wmemcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

} // namespace

bool QueryForm::JoinTable::GetMergedRange(int column, int row, ui::DataGridView::Range* out) {
    if (row != 0 || column < 0 || !out) return false;
    *out = ui::DataGridView::Range{0, 1, 0, GetColumnCount()};
    return true;
}

int QueryForm::JoinTable::GetCellText(int column, int row, wchar_t* buffer) {
    if (!buffer) return 0;
    // The caller's buffer must have room for this many characters, terminator included.
    constexpr std::size_t kCapacity = 256;
    if (column < 0) return Put(buffer, std::to_wstring(row + 1), kCapacity);
    if (row < 0) return Put(buffer, std::wstring(1, static_cast<wchar_t>(L'A' + column)), kCapacity);
    if (row == 0) return Put(buffer, title, kCapacity);
    if (row == 1) return Put(buffer, column == 0 ? L"规格" : L"数量", kCapacity);
    // Row 2 is joint 0. A row past the end or a third column gives empty text.
    const std::size_t index = static_cast<std::size_t>(row - 2);
    if (index >= rows.size() || column > 1) return Put(buffer, L"", kCapacity);
    // A capacity of 20 leaves 19 characters of the text and the terminator.
    if (column == 0) return Put(buffer, rows[index].text, kMaxJointText + 1);
    return Put(buffer, std::to_wstring(rows[index].count), kCapacity);
}
