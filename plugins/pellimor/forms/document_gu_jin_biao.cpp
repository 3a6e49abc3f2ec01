/*
 * Answers the grid's questions about a two-column list and passes edits on to `table`, keeping the
 * column widths itself. A right click takes two steps: MenuItems offers command ids according to
 * the height of the click, and RunCommand later gets the chosen id and changes the table.
 */
#include "plugins/pellimor/forms/document_gu_jin_biao.h"

#include <cwchar>
#include <string>

namespace pellimor {

int Document_GuJinBiao::GetColumnWidth(int column) {
    if (column < 0) return 50;
    return column < 2 ? widths[static_cast<std::size_t>(column)] : 0;
}

void Document_GuJinBiao::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < 2) widths[static_cast<std::size_t>(column)] = width;
}

int Document_GuJinBiao::GetCellText(int column, int row, wchar_t* buffer) {
    if (buffer == nullptr) return 0;
    const std::wstring text = table.CellText(column, row);
    // The extra character is the terminator, which the returned length leaves out.
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

bool Document_GuJinBiao::SetCellText(int column, int row, const wchar_t* text, int length) {
    if (text == nullptr) return true;
    // A negative length means that the text runs to its terminator.
    const std::size_t n = length >= 0 ? static_cast<std::size_t>(length) : std::wcslen(text);
    table.SetCellText(column, row, std::wstring(text, n));
    return true;
}

std::vector<Document_GuJinBiao::MenuItem> Document_GuJinBiao::MenuItems(int y) {
    // The header row is 30 high, so a click at y 30 still gets the header's menu and one at 31 the
    // rows' menu.
    if (y > GetRowHeight(-1)) return {{kAddCommand, L"添加"}, {kDeleteCommand, L"删除"}};
    return {{kClearCommand, L"全部删除"}, {kAddCommand, L"添加"}};
}

bool Document_GuJinBiao::RunCommand(int command, int selectedRow) {
    // True says that the id was known, not that an entry changed.
    switch (command) {
    case kAddCommand: table.AddEntry(); return true;
    case kDeleteCommand: table.DeleteEntry(selectedRow); return true;
    case kClearCommand: table.ClearEntries(); return true;
    default: return false;
    }
}

} // namespace pellimor
