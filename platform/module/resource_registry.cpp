// The registry of resource tables: filled by the modules' generated constructors, searched
// by FindResource.
#include "platform/module/resource_registry.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/kernel/error.h"
#include "platform/module/module_base.h"
#include "platform/module/resource.h"

namespace platform::module_detail {
namespace {

struct RegisteredTable {
    const void* base;
    const PlatformResourceTable* table;
};

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<RegisteredTable>& Registry() {
    static std::vector<RegisteredTable> tables;
    return tables;
}

wchar_t UpperAscii(wchar_t c) {
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool Matches(const wchar_t* entryName, WORD entryNumber, const ResourceKey& key) {
    if (entryName == nullptr) return key.isNumber && key.number == entryNumber;
    return !key.isNumber && key.name == entryName;
}

} // namespace

bool MakeResourceKey(LPCWSTR value, ResourceKey& key) {
    if (value == nullptr) return false;
    if (IS_INTRESOURCE(value)) {
        key.isNumber = true;
        key.number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(value));
        return true;
    }
    if (value[0] == L'#' && value[1] != 0) {
        std::uint32_t number = 0;
        const wchar_t* p = value + 1;
        for (; *p >= L'0' && *p <= L'9' && number <= 0xFFFF; ++p)
            number = number * 10 + static_cast<std::uint32_t>(*p - L'0');
        if (*p == 0 && number <= 0xFFFF) {
            key.isNumber = true;
            key.number = static_cast<WORD>(number);
            return true;
        }
    }
    key.isNumber = false;
    key.name.clear();
    for (const wchar_t* p = value; *p != 0; ++p)
        key.name += UpperAscii(*p);
    return true;
}

const PlatformResourceEntry* FindResourceEntry(const void* base, const ResourceKey& type,
                                               const ResourceKey& name, int language, DWORD* error) {
    std::lock_guard lock(RegistryMutex());
    bool anyTable = false;
    bool typeSeen = false;
    bool nameSeen = false;
    const PlatformResourceEntry* first = nullptr;
    for (const RegisteredTable& registered : Registry()) {
        if (registered.base != base) continue;
        anyTable = true;
        const PlatformResourceTable& table = *registered.table;
        for (std::size_t i = 0; i < table.count; ++i) {
            const PlatformResourceEntry& entry = table.entries[i];
            if (!Matches(entry.typeName, entry.typeId, type)) continue;
            typeSeen = true;
            if (!Matches(entry.name, entry.id, name)) continue;
            nameSeen = true;
            if (language == kAnyLanguage) {
                if (entry.language == LANG_NEUTRAL) return &entry;
                if (first == nullptr) first = &entry;
            } else if (entry.language == language) {
                return &entry;
            }
        }
    }
    if (first != nullptr) return first;
    *error = !anyTable   ? ERROR_RESOURCE_DATA_NOT_FOUND
             : !typeSeen ? ERROR_RESOURCE_TYPE_NOT_FOUND
             : !nameSeen ? ERROR_RESOURCE_NAME_NOT_FOUND
                         : ERROR_RESOURCE_LANG_NOT_FOUND;
    return nullptr;
}

bool IsRegisteredEntry(const void* entry) {
    const auto address = reinterpret_cast<std::uintptr_t>(entry);
    std::lock_guard lock(RegistryMutex());
    return std::any_of(Registry().begin(), Registry().end(), [address](const RegisteredTable& registered) {
        const auto begin = reinterpret_cast<std::uintptr_t>(registered.table->entries);
        const std::uintptr_t end = begin + registered.table->count * sizeof(PlatformResourceEntry);
        return address >= begin && address < end && (address - begin) % sizeof(PlatformResourceEntry) == 0;
    });
}

} // namespace platform::module_detail

using namespace platform::module_detail;

extern "C" {

PLATFORM_API void WINAPI PlatformRegisterResources(const PlatformResourceTable* table) {
    if (table == nullptr || table->entries == nullptr || table->count == 0) return;
    // Filed under the module whose image holds the table, whoever calls: a table can then
    // only ever be found through its own module's handle.
    const void* base = ModuleBaseOf(table);
    if (base == nullptr) return;
    std::lock_guard lock(RegistryMutex());
    Registry().push_back({base, table});
}

PLATFORM_API void WINAPI PlatformUnregisterResources(const PlatformResourceTable* table) {
    std::lock_guard lock(RegistryMutex());
    std::erase_if(Registry(),
                  [table](const RegisteredTable& registered) { return registered.table == table; });
}
}
