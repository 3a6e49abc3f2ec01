/*
 * Compares the row with the two labels exactly and copies the text into the matching string; for a
 * null or other row both strings stay as they were.
 */
#include "plugins/pellimor/common/number_name_rows.h"

#include <cwchar>

namespace pellimor {

bool TakeNumberOrName(const wchar_t* row, const std::wstring& text, std::wstring& number, std::wstring& name) {
    if (row == nullptr) return false;
    if (std::wcscmp(row, kNumberRow) == 0) {
        number = text;
        return true;
    }
    if (std::wcscmp(row, kNameRow) == 0) {
        name = text;
        return true;
    }
    return false;
}

} // namespace pellimor
