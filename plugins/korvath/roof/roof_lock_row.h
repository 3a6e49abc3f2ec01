// The row "构件"/"锁定状态" of the roof members' property lists: a drop-down of 锁定 and 未锁定.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class EntityPropertyList;
} // namespace sys

namespace korvath {

void AddRoofLockRow(sys::EntityPropertyList* list, bool locked);

// True when `name` is the lock row; then 锁定 locks the member and any other text unlocks it.
bool TakeRoofLockRow(const wchar_t* name, const std::wstring& typed, std::uint8_t* locked);

} // namespace korvath
