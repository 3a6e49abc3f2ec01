/*
 * Reads and writes a spacing notation with a trailing count, leaving the notation itself to
 * RebarSpacingSpec and handling only the marker and the digits after it.
 */
#include "plugins/nostrel/raft/spacing_spec_with_count.h"

#include <cwchar>
#include <string>

namespace nostrel {

bool ParseSpacingSpecWithCount(const wchar_t* text, sys::RebarSpacingSpec* spec, int* count) {
    if (text == nullptr) return false;
    sys::RebarSpacingSpec read;
    int length = 0;
    const wchar_t* after = read.ParsePrefix(text, &length);
    // The notation must open the text.
    if (after == nullptr || after - length != text || !read.IsValid()) return false;
    *spec = read;
    *count = 1;
    // A marker without digits gives 0. From 100000 on further digits are dropped, so "1234567"
    // gives 123456 and the int cannot overflow.
    if (*after == L'X' || *after == L'x' || *after == L'*') {
        int n = 0;
        for (const wchar_t* p = after + 1; *p >= L'0' && *p <= L'9'; ++p) n = n < 100000 ? n * 10 + (*p - L'0') : n;
        *count = n;
    }
    return true;
}

int FormatSpacingSpecWithCount(wchar_t* buffer, const sys::RebarSpacingSpec& spec, int count) {
    int length = spec.Format(buffer, true);
    if (length <= 0) return length;
    const std::wstring tail = L"*" + std::to_wstring(count);
    std::wmemcpy(buffer + length, tail.c_str(), tail.size() + 1);
    return length + static_cast<int>(tail.size());
}

} // namespace nostrel
