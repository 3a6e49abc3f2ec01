// MultiByteToWideChar / WideCharToMultiByte for UTF-8 (our own codec) and code page 936
// (glibc's iconv "GBK", which is Windows' 936 table including 0x80 for the euro sign), the
// lstr* comparisons and GetACP.
#include "platform/kernel/codepage.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"

namespace {

// Turns text into the other width in one pass for both directions: the arguments and flags are
// checked, the whole input is converted into a growing string, and only then is the result
// measured against the caller's buffer. A size query and a real conversion therefore take the same
// path, and a buffer that is too small is left untouched. The GBK helpers share one pair of iconv
// descriptors per thread and must reset a descriptor before they use it, since an earlier call may
// have stopped in the middle. Failures go through SetLastError with an answer of 0.
const iconv_t kNoIconv = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

// iconv descriptors keep conversion state and may not be shared between threads: each
// thread opens its own pair on first use.
struct GbkConverters {
    iconv_t toWide = kNoIconv;
    iconv_t fromWide = kNoIconv;
    GbkConverters() = default;
    GbkConverters(const GbkConverters&) = delete;
    GbkConverters& operator=(const GbkConverters&) = delete;
    ~GbkConverters() {
        if (toWide != kNoIconv) iconv_close(toWide);
        if (fromWide != kNoIconv) iconv_close(fromWide);
    }
};

// The descriptors open at the first GBK conversion of the thread and close when the thread ends.
// One that failed to open stays kNoIconv, so the next call tries again and the converters test for
// it.
GbkConverters& converters() {
    thread_local GbkConverters c;
    if (c.toWide == kNoIconv) c.toWide = iconv_open("WCHAR_T", "GBK");
    if (c.fromWide == kNoIconv) c.fromWide = iconv_open("GBK", "WCHAR_T");
    return c;
}

enum class Page { Utf8, Gbk, Unknown };

// An unlisted page becomes Unknown, which both conversion calls refuse with
// ERROR_INVALID_PARAMETER before they look at the text.
Page pageOf(UINT codePage) {
    switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_GBK:
        return Page::Gbk;
    case CP_UTF8:
        return Page::Utf8;
    default:
        return Page::Unknown;
    }
}

bool isGbkLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
// 0x7F is the one gap in the trail range. Trail bytes overlap ASCII letters, so a byte can be
// judged only together with the lead before it.
bool isGbkTrail(unsigned char b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// Code page 936 to wide. An undefined byte or pair becomes U+FFFD (a lead byte with a valid
// trail byte is one pair, anything else one byte), or fails when `strict`.
bool gbkToWide(std::wstring& out, const char* bytes, std::size_t n, bool strict) {
    iconv_t cd = converters().toWide;
    if (cd == kNoIconv) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    wchar_t chunk[256];
    while (i < n) {
        char* in = const_cast<char*>(bytes + i);
        std::size_t inLeft = n - i;
        char* outp = reinterpret_cast<char*>(chunk);
        std::size_t outLeft = sizeof chunk;
        std::size_t r = iconv(cd, &in, &inLeft, &outp, &outLeft);
        // errno is saved at once, because the append below may allocate and change it.
        int err = errno;
        // What was converted before a stop is kept, even when iconv reports an error.
        out.append(chunk, static_cast<std::size_t>(reinterpret_cast<wchar_t*>(outp) - chunk));
        // iconv moved `in` to the first byte it did not take, so i now stands on the bad unit or
        // on the rest of the input.
        i = static_cast<std::size_t>(in - bytes);
        if (r != static_cast<std::size_t>(-1)) break;
        // The chunk is full but the input is good: go round again without a reset.
        if (err == E2BIG) continue;
        // EILSEQ or EINVAL (a lead byte at the end): skip the bad unit.
        if (strict) return false;
        out.push_back(static_cast<wchar_t>(0xFFFD));
        // Examples: 41 FF 42 gives A, U+FFFD, B, as FF is no lead byte. 81 30 gives U+FFFD and
        // then 0, because 30 is no trail byte and must not be swallowed. A lone 81 at the end
        // counts as one byte, and the test of i + 1 keeps the read inside the input.
        i += (isGbkLead(s[i]) && i + 1 < n && isGbkTrail(s[i + 1])) ? 2 : 1;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// Wide to code page 936. A character without a form there becomes `defaultChar` and sets
// *usedDefault.
bool wideToGbk(std::string& out, const wchar_t* text, std::size_t n, const std::string& defaultChar,
               bool& usedDefault) {
    iconv_t cd = converters().fromWide;
    if (cd == kNoIconv) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::size_t i = 0;
    char chunk[512];
    while (i < n) {
        char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text + i));
        // iconv counts bytes on both sides, so the wide length is scaled here and the pointer is
        // turned back into an index below.
        std::size_t inLeft = (n - i) * sizeof(wchar_t);
        char* outp = chunk;
        std::size_t outLeft = sizeof chunk;
        std::size_t r = iconv(cd, &in, &inLeft, &outp, &outLeft);
        int err = errno;
        out.append(chunk, static_cast<std::size_t>(outp - chunk));
        i = static_cast<std::size_t>(reinterpret_cast<wchar_t*>(in) - text);
        if (r != static_cast<std::size_t>(-1)) break;
        if (err == E2BIG) continue;
        out += defaultChar;
        usedDefault = true;
        ++i;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// The default character as the caller gave it: one byte, or one double-byte character.
std::string defaultCharOf(LPCCH given) {
    if (given == nullptr || given[0] == '\0') return "?";
    auto b0 = static_cast<unsigned char>(given[0]);
    auto b1 = static_cast<unsigned char>(given[1]);
    if (isGbkLead(b0) && isGbkTrail(b1)) return std::string(given, 2);
    return std::string(given, 1);
}

// A negative n means NUL-terminated: "AB" with -1 gives 3, with 2 it gives 2. The callers have
// already refused 0 and values below -1.
template <class Char> std::size_t lengthOf(const Char* s, int n) {
    if (n >= 0) return static_cast<std::size_t>(n);
    std::size_t len = 0;
    while (s[len] != 0)
        ++len;
    return len + 1; // the terminating NUL is converted and counted
}

int fail(DWORD error) {
    SetLastError(error);
    return 0;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr,
                                            int cbMultiByte, LPWSTR lpWideCharStr, int cchWideChar) {
    Page page = pageOf(CodePage);
    if (page == Page::Unknown || lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 ||
        cchWideChar < 0 || (lpWideCharStr == nullptr && cchWideChar > 0))
        return fail(ERROR_INVALID_PARAMETER);
    // MB_PRECOMPOSED is accepted for GBK but changes nothing; for UTF-8 it is an invalid flag.
    DWORD allowed = page == Page::Utf8 ? MB_ERR_INVALID_CHARS : (MB_ERR_INVALID_CHARS | MB_PRECOMPOSED);
    if ((dwFlags & ~allowed) != 0) return fail(ERROR_INVALID_FLAGS);
    bool strict = (dwFlags & MB_ERR_INVALID_CHARS) != 0;

    std::size_t n = lengthOf(lpMultiByteStr, cbMultiByte);
    std::wstring wide;
    bool ok = page == Page::Utf8 ? platform::AppendWide(wide, lpMultiByteStr, n, strict)
                                 : gbkToWide(wide, lpMultiByteStr, n, strict);
    if (!ok) return fail(strict ? ERROR_NO_UNICODE_TRANSLATION : ERROR_GEN_FAILURE);
    if (wide.size() > 0x7FFFFFFF) return fail(ERROR_INVALID_PARAMETER);
    int needed = static_cast<int>(wide.size());
    // The size query answers only after a full conversion, so strict mode reports bad input here
    // too.
    if (cchWideChar == 0) return needed;
    if (needed > cchWideChar) return fail(ERROR_INSUFFICIENT_BUFFER);
    // No terminator is added: with an explicit length the output ends in a NUL only if the input
    // did.
    std::memcpy(lpWideCharStr, wide.data(), wide.size() * sizeof(wchar_t));
    return needed;
}

PLATFORM_API int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr,
                                            int cchWideChar, LPSTR lpMultiByteStr, int cbMultiByte,
                                            LPCCH lpDefaultChar, LPBOOL lpUsedDefaultChar) {
    Page page = pageOf(CodePage);
    if (page == Page::Unknown || lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 ||
        cbMultiByte < 0 || (lpMultiByteStr == nullptr && cbMultiByte > 0))
        return fail(ERROR_INVALID_PARAMETER);
    std::string bytes;
    std::size_t n = lengthOf(lpWideCharStr, cchWideChar);
    if (page == Page::Utf8) {
        // UTF-8 can hold every character, so Windows refuses a default character for it.
        if (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr) return fail(ERROR_INVALID_PARAMETER);
        if ((dwFlags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0) return fail(ERROR_INVALID_FLAGS);
        bool strict = (dwFlags & WC_ERR_INVALID_CHARS) != 0;
        if (!platform::AppendUtf8(bytes, lpWideCharStr, n, strict)) return fail(ERROR_NO_UNICODE_TRANSLATION);
    } else {
        if ((dwFlags & ~static_cast<DWORD>(WC_NO_BEST_FIT_CHARS)) != 0) return fail(ERROR_INVALID_FLAGS);
        bool usedDefault = false;
        if (!wideToGbk(bytes, lpWideCharStr, n, defaultCharOf(lpDefaultChar), usedDefault))
            return fail(ERROR_GEN_FAILURE);
        // Set before the size checks, so a size query or a call with too small a buffer also
        // learns whether a character was replaced.
        if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
    }
    if (bytes.size() > 0x7FFFFFFF) return fail(ERROR_INVALID_PARAMETER);
    int needed = static_cast<int>(bytes.size());
    if (cbMultiByte == 0) return needed;
    if (needed > cbMultiByte) return fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(lpMultiByteStr, bytes.data(), bytes.size());
    return needed;
}

PLATFORM_API int WINAPI lstrlenW(LPCWSTR s) {
    if (s == nullptr) return 0;
    std::size_t n = std::wcslen(s);
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

PLATFORM_API int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b) {
    // A null string compares as an empty one.
    if (a == nullptr) a = L"";
    if (b == nullptr) b = L"";
    for (;; ++a, ++b) {
        // Compared as unsigned code points, so the order does not depend on the sign of wchar_t.
        auto ca = static_cast<std::uint32_t>(*a), cb = static_cast<std::uint32_t>(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

// Folds one character at a time and orders by the folded code point, not by dictionary rules. "a"
// against "B" gives -1 here, but 1 in lstrcmpW, where 97 is above 66.
PLATFORM_API int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b) {
    if (a == nullptr) a = L"";
    if (b == nullptr) b = L"";
    for (;; ++a, ++b) {
        auto ca = static_cast<std::uint32_t>(platform::FoldCase(*a));
        auto cb = static_cast<std::uint32_t>(platform::FoldCase(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

PLATFORM_API UINT WINAPI GetACP() {
    return CP_GBK;
}
}
