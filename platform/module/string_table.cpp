// LoadStringW: strings of a module's string-table blocks (layout in resource_table.h).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/kernel/error.h"
#include "platform/module/resource.h"

namespace {

// An id picks block uID / 16 + 1 and the string at uID % 16 in it. Id 100, for example, is string
// 4 of block 7.
constexpr UINT kStringsPerBlock = 16;

// The text and length of string index of a block; false when the block is malformed.
bool StringInBlock(const wchar_t* block, std::size_t units, UINT index, const wchar_t** text,
                   std::size_t* length) {
    std::size_t at = 0;
    for (UINT i = 0;; ++i) {
        // wchar_t is signed on Linux, so a negative length must be refused before the cast below
        // makes it huge.
        if (at >= units || block[at] < 0) return false;
        const auto count = static_cast<std::size_t>(block[at]);
        // at is below units here, so the subtraction cannot wrap, and a count that passes leaves
        // at no greater than units.
        if (count > units - at - 1) return false;
        if (i == index) {
            *text = block + at + 1;
            *length = count;
            return true;
        }
        at += 1 + count;
    }
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
    if (lpBuffer == nullptr || cchBufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Later failures thus leave an empty string. With size 0 the buffer is a pointer slot and
    // stays untouched.
    if (cchBufferMax > 0) lpBuffer[0] = 0;
    if (uID > 0xFFFF) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    HRSRC found = FindResourceW(hInstance, MAKEINTRESOURCEW(uID / kStringsPerBlock + 1), RT_STRING);
    if (found == nullptr) return 0;
    const void* data = LockResource(LoadResource(hInstance, found));
    const DWORD size = SizeofResource(hInstance, found);
    if (data == nullptr || reinterpret_cast<std::uintptr_t>(data) % alignof(wchar_t) != 0) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    const wchar_t* text = nullptr;
    std::size_t length = 0;
    if (!StringInBlock(static_cast<const wchar_t*>(data), size / sizeof(wchar_t), uID % kStringsPerBlock,
                       &text, &length)) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    // Size 0 asks for a pointer into the resource itself. No NUL is added there, so the caller
    // needs the returned length.
    if (cchBufferMax == 0) {
        // lpBuffer is really an LPCWSTR*; it need not be aligned as one.
        std::memcpy(lpBuffer, &text, sizeof text);
        return static_cast<int>(length);
    }
    // The size is at least 1 here. Size 5 and a string of 9 give 4 characters and a NUL, and 4 is
    // returned.
    const std::size_t copied = std::min(length, static_cast<std::size_t>(cchBufferMax) - 1);
    std::copy_n(text, copied, lpBuffer);
    lpBuffer[copied] = 0;
    return static_cast<int>(copied);
}
}
