/*
 * Shows a roof member's lock flag as a drop-down row and reads the chosen text back; for another
 * row it returns false and leaves the flag untouched.
 */
#include "plugins/korvath/roof/roof_lock_row.h"

#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

void AddRoofLockRow(sys::EntityPropertyList* list, bool locked) {
    sys::AddTextRow(list, sys::kMemberCategory, L"锁定状态", locked ? L"锁定" : L"未锁定", L"下拉选择",
                    L"锁定\n未锁定\n");
}

bool TakeRoofLockRow(const wchar_t* name, const std::wstring& typed, std::uint8_t* locked) {
    if (!sys::RowIs(name, L"锁定状态")) return false;
    *locked = typed == L"锁定" ? 1 : 0;
    return true;
}

} // namespace korvath
