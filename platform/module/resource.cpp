// FindResourceW, FindResourceExW, LoadResource, LockResource, SizeofResource, FreeResource.
#include "platform/module/resource.h"

#include "platform/kernel/error.h"
#include "platform/module/module_base.h"
#include "platform/module/resource_registry.h"

using namespace platform::module_detail;

namespace {

HRSRC Find(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, int language) {
    ResourceKey type;
    ResourceKey name;
    if (!MakeResourceKey(lpType, type)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    if (!MakeResourceKey(lpName, name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    const void* base = hModule != nullptr ? static_cast<const void*>(hModule) : ExecutableBase();
    DWORD error = ERROR_SUCCESS;
    const PlatformResourceEntry* entry = FindResourceEntry(base, type, name, language, &error);
    if (entry == nullptr) {
        SetLastError(error);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(const_cast<PlatformResourceEntry*>(entry));
}

// The entry behind a resource handle, or null (ERROR_INVALID_HANDLE) when it is none: a
// handle of an unloaded module or a stray pointer is never read through.
const PlatformResourceEntry* EntryOf(HRSRC hResInfo) {
    if (hResInfo == nullptr || !IsRegisteredEntry(hResInfo)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return reinterpret_cast<const PlatformResourceEntry*>(hResInfo);
}

} // namespace

extern "C" {

PLATFORM_API HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
    return Find(hModule, lpType, lpName, kAnyLanguage);
}

PLATFORM_API HRSRC WINAPI FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD wLanguage) {
    return Find(hModule, lpType, lpName, wLanguage == LANG_NEUTRAL ? kAnyLanguage : wLanguage);
}

PLATFORM_API HGLOBAL WINAPI LoadResource(HMODULE, HRSRC hResInfo) {
    const PlatformResourceEntry* entry = EntryOf(hResInfo);
    return entry != nullptr ? const_cast<void*>(entry->data) : nullptr;
}

PLATFORM_API LPVOID WINAPI LockResource(HGLOBAL hResData) {
    return hResData;
}

PLATFORM_API DWORD WINAPI SizeofResource(HMODULE, HRSRC hResInfo) {
    const PlatformResourceEntry* entry = EntryOf(hResInfo);
    return entry != nullptr ? entry->size : 0;
}

PLATFORM_API BOOL WINAPI FreeResource(HGLOBAL) {
    return FALSE;
}
}
