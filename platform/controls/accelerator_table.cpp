// Accelerator tables: the process-wide table of them, creation from entries or from an
// RT_ACCELERATOR resource, copies and destruction.
//
// The resource (as quarnel-rc writes it from an ACCELERATORS script) is an array of 8-byte
// entries, all numbers 16-bit little-endian:
//
//   offset  size  field
//   0       2     flags: FVIRTKEY 0x01, FNOINVERT 0x02, FSHIFT 0x04, FCONTROL 0x08, FALT 0x10,
//                 and 0x80 on the last entry of the table
//   2       2     key: a virtual-key code with FVIRTKEY, else a character code
//   4       2     command id
//   6       2     padding (ignored)
//
// The table ends at the entry flagged 0x80. A resource that ends before that entry, or holds
// no whole entry, is not a table.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/controls/accelerator_internal.h"
#include "platform/controls/control_common.h"

namespace platform::controls::accelerators {

namespace {

constexpr std::size_t kEntrySize = 8;
constexpr WORD kLastEntry = 0x80;
constexpr BYTE kKnownFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;

struct Tables {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::vector<ACCEL>> tables;
    std::uintptr_t next = 1;
};

Tables& All() {
    static Tables* t = new Tables; // tables may be destroyed from static destructors
    return *t;
}

HACCEL Add(std::vector<ACCEL> entries) {
    Tables& t = All();
    std::lock_guard guard(t.lock);
    const std::uintptr_t key = 0x41430000u + (t.next++) * 16;
    t.tables.emplace(key, std::move(entries));
    return reinterpret_cast<HACCEL>(key);
}

WORD ReadWord(const unsigned char* p) {
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

bool ParseResource(const unsigned char* data, std::size_t size, std::vector<ACCEL>* out) {
    std::vector<ACCEL> entries;
    for (std::size_t at = 0; at + kEntrySize <= size; at += kEntrySize) {
        const WORD flags = ReadWord(data + at);
        entries.push_back(ACCEL{static_cast<BYTE>(flags & kKnownFlags), ReadWord(data + at + 2),
                                ReadWord(data + at + 4)});
        if (flags & kLastEntry) {
            *out = std::move(entries);
            return true;
        }
    }
    return false;
}

} // namespace

bool Entries(HACCEL table, std::vector<ACCEL>* entries) {
    Tables& t = All();
    std::lock_guard guard(t.lock);
    auto it = t.tables.find(reinterpret_cast<std::uintptr_t>(table));
    if (it == t.tables.end()) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return false;
    }
    *entries = it->second;
    return true;
}

} // namespace platform::controls::accelerators

using namespace platform::controls::accelerators;

extern "C" {

PLATFORM_API HACCEL WINAPI LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR lpTableName) {
    HRSRC found = FindResourceW(hInstance, lpTableName, RT_ACCELERATOR);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(hInstance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return nullptr;
    std::vector<ACCEL> entries;
    if (!ParseResource(static_cast<const unsigned char*>(bytes), SizeofResource(hInstance, found), &entries)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Add(std::move(entries));
}

PLATFORM_API HACCEL WINAPI CreateAcceleratorTableW(LPACCEL paccel, int cAccel) {
    if (!paccel || cAccel <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<ACCEL> entries(paccel, paccel + cAccel);
    for (ACCEL& a : entries)
        a.fVirt &= kKnownFlags;
    return Add(std::move(entries));
}

PLATFORM_API BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel) {
    Tables& t = All();
    std::lock_guard guard(t.lock);
    if (t.tables.erase(reinterpret_cast<std::uintptr_t>(hAccel)) == 0) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return FALSE;
    }
    return TRUE;
}

PLATFORM_API int WINAPI CopyAcceleratorTableW(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries) {
    std::vector<ACCEL> entries;
    if (!Entries(hAccelSrc, &entries)) return 0;
    if (!lpAccelDst) return static_cast<int>(entries.size());
    const int n = std::min(static_cast<int>(entries.size()), std::max(cAccelEntries, 0));
    for (int i = 0; i < n; ++i)
        lpAccelDst[i] = entries[static_cast<std::size_t>(i)];
    return n;
}

} // extern "C"
