// The resource tables of the loaded modules, filed by module base address.
#pragma once

#include <string>

#include "platform/module/resource_table.h"

namespace platform::module_detail {

// A resource type or name as the caller gave it: a number, or an upper-cased name.
struct ResourceKey {
    bool isNumber = false;
    WORD number = 0;
    std::wstring name;
};

// From a MAKEINTRESOURCEW value, a "#<number>" text or a name; false for null.
bool MakeResourceKey(LPCWSTR value, ResourceKey& key);

// Any language (the neutral one first, else the first listed) or exactly this one.
constexpr int kAnyLanguage = -1;

// The entry of the module based at base; null with *error set to the documented code.
const PlatformResourceEntry* FindResourceEntry(const void* base, const ResourceKey& type,
                                               const ResourceKey& name, int language, DWORD* error);
// Whether entry is an entry of a table that is registered now.
bool IsRegisteredEntry(const void* entry);

} // namespace platform::module_detail
